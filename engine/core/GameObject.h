#pragma once
// A scene object: a name, a tag, an active flag, a Transform and its components.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace eng {

class Transform;
class Scene;

class GameObject final : public Object {
  public:
    // A new active object in the active scene (under `parent` when given). With `rect` it carries
    // a RectTransform for the interface.
    static GameObject& Create(std::string name, Transform* parent = nullptr, bool rect = false);
    ~GameObject() override;

    Transform& transform() const { return *transform_; }
    std::string name;
    std::string tag = "Untagged";
    int layer = 0;
    bool CompareTag(std::string_view t) const { return tag == t; }

    void SetActive(bool active);
    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const { return activeInHierarchy_; }
    Scene* scene() const { return scene_; }

    template <class T, class... A>
    T& AddComponent(A&&... args) {
        auto c = MakeComponent<T>(std::forward<A>(args)...);
        T& ref = *c;
        Attach(std::move(c));
        return ref;
    }
    // Adds a component by its registered type name; nullptr when the name is unknown.
    Component* AddComponent(std::string_view typeName);

    template <class T>
    T* GetComponent() const {
        for (auto& c : components_)
            if (c->IsAlive())
                if (T* t = ComponentCast<T>(c.get())) return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> out;
        for (auto& c : components_)
            if (c->IsAlive())
                if (T* t = ComponentCast<T>(c.get())) out.push_back(t);
        return out;
    }
    // Self first, then children depth first; inactive ones only with includeInactive.
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    const std::vector<std::unique_ptr<Component>>& Components() const { return components_; }

    // The interface module supplies the RectTransform for objects created with `rect`.
    using TransformFactory = std::unique_ptr<Transform> (*)();
    static void SetRectTransformFactory(TransformFactory f);

    // "Root/Child/Leaf" from the scene root, for logs and scripted taps.
    std::string Path() const;

  private:
    friend class Engine;
    friend class Transform;
    friend class Behaviour;
    friend class SceneLoader;
    friend class Cloner;
    GameObject(std::string name, bool rect);
    GameObject(std::string name, std::unique_ptr<Transform> t);
    void Attach(std::unique_ptr<Component> c);
    void RefreshActiveInHierarchy();

    Transform* transform_ = nullptr;
    std::vector<std::unique_ptr<Component>> components_;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = false;
    bool building_ = false;  // being loaded or cloned: callbacks wait for the wake pass
    Scene* scene_ = nullptr;
    uint64_t seq_ = 0;                      // creation order, which is scene order
    mutable int hierarchyIndex_ = -1;       // the engine's hierarchy order, as of
    mutable uint64_t hierarchyListed_ = 0;  // this objects version
};

template <class T>
T* Component::GetComponent() const {
    return gameObject_->GetComponent<T>();
}

}  // namespace eng

#include "engine/core/Transform.h"

template <class T>
T* eng::GameObject::GetComponentInChildren(bool includeInactive) const {
    if (!includeInactive && !activeInHierarchy_) return nullptr;
    if (auto* t = GetComponent<T>()) return t;
    for (Transform* child : transform_->children())
        if (auto* t = child->gameObject().template GetComponentInChildren<T>(includeInactive))
            return t;
    return nullptr;
}
