#pragma once
// A part of a scene object. Its editor-set fields are named once, in Fields, which serves scene
// loading, cloning and debug dumps alike.
#include <string>
#include <type_traits>

#include "engine/core/ComponentArena.h"
#include "engine/core/ComponentType.h"
#include "engine/core/Object.h"

namespace eng {

class GameObject;
class Transform;
class FieldVisitor;

class Component : public Object {
  public:
    GameObject& gameObject() const { return *gameObject_; }
    Transform& transform() const;
    template <class T>
    T* GetComponent() const;

    // The name this component type is registered under (scene files use it).
    std::string TypeName() const;
    // What its class can be used as (only while it is alive).
    const ComponentType& type() const {
        if (!type_) type_ = &ComponentType::Of(*this);
        return *type_;
    }
    virtual void Fields(FieldVisitor&) {}

    static void* operator new(std::size_t size) { return ComponentArena::Allocate(size); }
    static void operator delete(void* p, std::size_t size) noexcept {
        ComponentArena::Free(p, size);
    }

  protected:
    friend class GameObject;
    friend class Engine;
    virtual void OnAttached() {}  // the object pointer is set; used by engine-side components
    GameObject* gameObject_ = nullptr;

  private:
    mutable const ComponentType* type_ = nullptr;  // found on first use
};

// `c` as a T when it is one, else null. Component types are answered by the class's table;
// interfaces are cast, once the table says the class has them. `c` must not be in the middle of
// being destroyed (a dead component still answers: it dies before it is freed).
template <class T>
T* ComponentCast(Component* c) {
    using U = std::remove_cv_t<T>;
    if (!c || !c->type().template Is<U>(*c)) return nullptr;
    if constexpr (std::is_base_of_v<Component, U>)
        return static_cast<U*>(c);
    else
        return dynamic_cast<U*>(c);
}
template <class T>
const T* ComponentCast(const Component* c) {
    return ComponentCast<T>(const_cast<Component*>(c));
}

}  // namespace eng
