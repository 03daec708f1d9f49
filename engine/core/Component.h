#pragma once
// A part of a scene object. Its editor-set fields are named once, in Fields, which serves scene
// loading, cloning and debug dumps alike.
#include <string>

#include "engine/core/ComponentArena.h"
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
};

}  // namespace eng
