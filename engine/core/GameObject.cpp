/*
 * Builds game objects, attaches their components and keeps each object's cached activeInHierarchy_
 * in step with its own flag and its parent's. Creating an object, or changing its own flag, ends
 * in RefreshActiveInHierarchy, which walks down the tree and reports changes to the engine. While
 * building_ is set, flags are still updated but no callbacks are sent.
 */
#include "engine/core/GameObject.h"

#include "engine/core/Behaviour.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"

namespace eng {

namespace {
// While this is null, an object asked for with rect gets a plain Transform.
GameObject::TransformFactory g_rectFactory = nullptr;
}

void GameObject::SetRectTransformFactory(TransformFactory f) { g_rectFactory = f; }

GameObject::GameObject(std::string n, bool rect)
    : GameObject(std::move(n),
                 rect && g_rectFactory ? g_rectFactory() : std::make_unique<Transform>()) {}

GameObject::GameObject(std::string n, std::unique_ptr<Transform> t) {
    name = std::move(n);
    if (!t) t = std::make_unique<Transform>();
    transform_ = t.get();
    t->gameObject_ = this;
    components_.push_back(std::move(t));
}

GameObject::~GameObject() = default;

GameObject& GameObject::Create(std::string name, Transform* parent, bool rect) {
    Engine& e = Engine::Current();
    auto* go = new GameObject(std::move(name), rect);
    go->scene_ = parent ? parent->gameObject().scene_ : &e.activeScene();
    e.Register(*go);
    if (parent) {
        // Linked before the refresh below, which reads parent_: under an inactive parent the
        // object comes out inactive whatever its own flag says.
        go->transform_->parent_ = parent;
        parent->children_.push_back(go->transform_);
        e.ObjectsChanged();
    }
    go->RefreshActiveInHierarchy();
    return *go;
}

void GameObject::Attach(std::unique_ptr<Component> c) {
    c->gameObject_ = this;
    Component* raw = c.get();
    components_.push_back(std::move(c));
    if (Engine* e = Engine::TryCurrent()) e->ObjectsChanged();
    raw->OnAttached();
    if (auto* b = ComponentCast<Behaviour>(raw)) {
        Engine& e = Engine::Current();
        e.RegisterBehaviour(*b);
        if (!building_ && activeInHierarchy_) {
            // Created on a live, active object: it wakes at once, like any new object.
            b->awoken_ = true;
            e.Guard(b, "Awake", [b] { b->Awake(); });
            // Awake may have disabled or destroyed the behaviour or deactivated its object, so all
            // three are tested again. An exception in Awake is caught by Guard and does not
            // prevent enabling.
            if (b->enabled_ && b->IsAlive() && activeInHierarchy_) e.EnableBehaviour(*b);
        }
    }
}

// Returns null for a type name the registry cannot create. On a live, active object a behaviour's
// Awake has already run by the time this returns.
Component* GameObject::AddComponent(std::string_view typeName) {
    auto c = ComponentRegistry::Create(typeName);
    if (!c) return nullptr;
    Component* raw = c.get();
    Attach(std::move(c));
    return raw;
}

void GameObject::SetActive(bool active) {
    if (activeSelf_ == active) return;
    activeSelf_ = active;
    RefreshActiveInHierarchy();
}

void GameObject::RefreshActiveInHierarchy() {
    Transform* p = transform_->parent_;
    bool now = activeSelf_ && (!p || p->gameObject().activeInHierarchy_);
    // An unchanged object ends the walk, since its children depend on it only through this flag. A
    // child switched off by itself thus shields its whole subtree.
    if (now == activeInHierarchy_) return;
    // Must be set before the children are visited, because each reads its parent's flag.
    activeInHierarchy_ = now;
    Engine* e = Engine::TryCurrent();
    if (e) e->ObjectsChanged();
    if (building_) {
        for (Transform* c : transform_->children_) c->gameObject().RefreshActiveInHierarchy();
        return;
    }
    if (now) {
        if (e) e->OnBecameActive(*this);
        // Walks a copy, as callbacks run on the way down may add or remove children.
        for (Transform* c : std::vector<Transform*>(transform_->children_))
            c->gameObject().RefreshActiveInHierarchy();
    } else {
        // Children go first, so a parent's OnDisable still sees its children as they were.
        for (Transform* c : std::vector<Transform*>(transform_->children_))
            c->gameObject().RefreshActiveInHierarchy();
        if (e) e->OnBecameInactive(*this);
    }
}

// Prepends each ancestor's name, giving "Body/Arm/Hand" for Hand. Siblings with the same name get
// the same path, as no "#i" is added.
std::string GameObject::Path() const {
    std::string p = name;
    for (Transform* t = transform_->parent_; t; t = t->parent_) p = t->gameObject().name + "/" + p;
    return p;
}

}  // namespace eng
