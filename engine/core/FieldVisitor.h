#pragma once
// The one description of a component's editor-set fields. A component names each field once:
//
//   void Fields(FieldVisitor& v) override {
//       v.Field("speed", speed);            // numbers, booleans, texts, vectors, colours
//       v.Field("kind", kind);              // enums with an EnumNames(Kind) overload
//       v.Field("dishes", dishes);          // lists; records with their own Fields(FieldVisitor&)
//       v.Field("target", target);          // Ref<GameObject> or Ref<SomeComponent>
//       v.Field("icon", icon);              // Sprite* / AudioClip* assets by name
//   }
//
// Scene loading, cloning and debug dumps are visitors over the same function.
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace eng {

class GameObject;
class Component;
struct Sprite;
struct AudioClip;

// Type-erased access to one Ref field, so visitors can read and set it.
class ReferenceSlot {
  public:
    virtual ~ReferenceSlot() = default;
    virtual Object* Get() const = 0;
    // Sets the reference from an object or component; a GameObject given to a component
    // reference resolves to its first component of that type. False when the type does not fit.
    virtual bool Set(Object* target) = 0;
    virtual const char* TypeName() const = 0;
};

template <class T>
class RefSlot final : public ReferenceSlot {
  public:
    explicit RefSlot(Ref<T>& r) : ref_(r) {}
    Object* Get() const override { return ref_.get(); }
    bool Set(Object* target) override;
    const char* TypeName() const override { return typeid(T).name(); }

  private:
    Ref<T>& ref_;
};

class FieldVisitor {
  public:
    virtual ~FieldVisitor() = default;

    // Structure. BeginField returns false when the field is to be skipped (absent in a file).
    virtual bool BeginField(std::string_view name) = 0;
    virtual void EndField() = 0;
    virtual bool BeginRecord() = 0;
    virtual void EndRecord() = 0;
    // On reading, `size` is set from the data; on writing it is the list's size.
    virtual bool BeginList(size_t& size) = 0;
    virtual void BeginElement(size_t index) = 0;
    virtual void EndElement() = 0;
    virtual void EndList() = 0;

    // Values.
    virtual void Value(bool& v) = 0;
    virtual void Value(int& v) = 0;
    virtual void Value(int64_t& v) = 0;
    virtual void Value(float& v) = 0;
    virtual void Value(double& v) = 0;
    virtual void Value(std::string& v) = 0;
    virtual void Value(Vec2& v) = 0;
    virtual void Value(Vec3& v) = 0;
    virtual void Value(Color& v) = 0;
    virtual void Enum(int& v, std::span<const std::string_view> names) = 0;
    virtual void Reference(ReferenceSlot& slot) = 0;
    virtual void Asset(const Sprite*& sprite) = 0;
    virtual void Asset(const AudioClip*& clip) = 0;

    // Visitors that set values rebuild a list they visit from default elements, so a list in a
    // file (or in a prefab override) replaces the one there was as a whole.
    virtual bool SetsValues() const { return false; }
    // Unless the list just begun is changed element by element: then it keeps its size and its
    // elements, and only those ElementChanged names are visited (and changed).
    virtual bool ChangesElements() const { return false; }
    virtual bool ElementChanged(size_t) const { return true; }

    template <class T>
    void Field(std::string_view name, T& v);
};

// Visit overloads: values, enums, lists, records, references, assets.
inline void Visit(FieldVisitor& v, bool& x) { v.Value(x); }
inline void Visit(FieldVisitor& v, int& x) { v.Value(x); }
inline void Visit(FieldVisitor& v, int64_t& x) { v.Value(x); }
inline void Visit(FieldVisitor& v, float& x) { v.Value(x); }
inline void Visit(FieldVisitor& v, double& x) { v.Value(x); }
inline void Visit(FieldVisitor& v, std::string& x) { v.Value(x); }
inline void Visit(FieldVisitor& v, Vec2& x) { v.Value(x); }
inline void Visit(FieldVisitor& v, Vec3& x) { v.Value(x); }
inline void Visit(FieldVisitor& v, Color& x) { v.Value(x); }
inline void Visit(FieldVisitor& v, const Sprite*& x) { v.Asset(x); }
inline void Visit(FieldVisitor& v, const AudioClip*& x) { v.Asset(x); }

template <class T>
void Visit(FieldVisitor& v, Ref<T>& r) {
    RefSlot<T> slot(r);
    v.Reference(slot);
}

// Enums need `std::span<const std::string_view> EnumNames(T)` found by argument lookup.
template <class E>
requires std::is_enum_v<E>
void Visit(FieldVisitor& v, E& e) {
    int i = static_cast<int>(e);
    v.Enum(i, EnumNames(E{}));
    e = static_cast<E>(i);
}

template <class R>
concept FieldRecord = requires(R r, FieldVisitor& v) {
    r.Fields(v);
};

template <FieldRecord R>
requires(!std::is_base_of_v<Object, R>) void Visit(FieldVisitor& v, R& r) {
    if (v.BeginRecord()) {
        r.Fields(v);
        v.EndRecord();
    }
}

template <class T>
void Visit(FieldVisitor& v, std::vector<T>& list) {
    size_t n = list.size();
    if (!v.BeginList(n)) return;
    const bool some = v.ChangesElements();
    if (v.SetsValues() && !some) list.clear();
    if (n != list.size()) list.resize(n);
    for (size_t i = 0; i < n; ++i) {
        if (some && !v.ElementChanged(i)) continue;
        v.BeginElement(i);
        if constexpr (std::is_same_v<T, bool>) {
            bool b = list[i];
            Visit(v, b);
            list[i] = b;
        } else {
            Visit(v, list[i]);
        }
        v.EndElement();
    }
    v.EndList();
}

template <class T>
void FieldVisitor::Field(std::string_view name, T& value) {
    if (!BeginField(name)) return;
    Visit(*this, value);
    EndField();
}

}  // namespace eng

#include "engine/core/GameObject.h"

template <class T>
bool eng::RefSlot<T>::Set(Object* target) {
    if (!target) {
        ref_ = Ref<T>();
        return true;
    }
    if (auto* t = dynamic_cast<T*>(target)) {
        ref_ = Ref<T>(t);
        return true;
    }
    if constexpr (!std::is_same_v<T, GameObject>) {
        if (auto* go = dynamic_cast<GameObject*>(target)) {
            if (T* c = go->template GetComponent<T>()) {
                ref_ = Ref<T>(c);
                return true;
            }
        }
    }
    return false;
}
