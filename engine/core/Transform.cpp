/*
 * Places objects in a tree where just the local position and scale are stored; world values are
 * worked out on each call by walking up the parents, with no rotation involved. The parent link
 * and the parent's child list mirror each other, so SetParent changes both. The walks end only
 * because SetParent refuses cycles. Changes to the tree are reported to the engine, if one runs.
 */
#include "engine/core/Transform.h"

#include <algorithm>
#include <stdexcept>

#include "engine/core/Engine.h"
#include "engine/core/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"

namespace eng {

Transform::~Transform() = default;

Vec3 Transform::lossyScale() const {
    Vec3 s = localScale;
    for (Transform* p = parent_; p; p = p->parent_)
        s = {s.x * p->localScale.x, s.y * p->localScale.y, s.z * p->localScale.z};
    return s;
}

Vec3 Transform::TransformPoint(Vec3 local) const {
    // Scale first, then offset: with this at 10 and scale 2, local 3 gives 10 + 3 * 2 = 16.
    // position() calls back into the parent's TransformPoint, one level up each time, until a root
    // ends it.
    Vec3 s = lossyScale();
    Vec3 origin = position();
    return {origin.x + local.x * s.x, origin.y + local.y * s.y, origin.z + local.z * s.z};
}

Vec3 Transform::InverseTransformPoint(Vec3 world) const {
    Vec3 s = lossyScale();
    Vec3 origin = position();
    // An axis scaled to zero has no inverse; it yields 0 rather than infinity or NaN.
    auto div = [](float a, float b) { return b == 0.0f ? 0.0f : a / b; };
    return {div(world.x - origin.x, s.x), div(world.y - origin.y, s.y),
            div(world.z - origin.z, s.z)};
}

Vec3 Transform::position() const {
    return parent_ ? parent_->TransformPoint(localPosition) : localPosition;
}

void Transform::SetPosition(Vec3 world) {
    localPosition = parent_ ? parent_->InverseTransformPoint(world) : world;
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
    if (parent == parent_) return;
    // Checked before anything changes, so a throw leaves the tree as it was. A null parent skips
    // the loop and detaches.
    for (Transform* p = parent; p; p = p->parent_)
        if (p == this)
            throw std::invalid_argument("An object cannot become a child of its own child");
    // Both must be read while the old parent is still linked, as they are computed through it.
    Vec3 worldPos = position();
    Vec3 worldScale = lossyScale();
    if (parent_) std::erase(parent_->children_, this);
    parent_ = parent;
    if (parent_) parent_->children_.push_back(this);
    if (auto* e = Engine::TryCurrent()) e->ObjectsChanged();
    if (worldPositionStays) {
        SetPosition(worldPos);
        Vec3 ps = parent_ ? parent_->lossyScale() : Vec3{1, 1, 1};
        // Under a parent scale of 0 the old world scale becomes the local one. Otherwise world 6
        // under parent 2 gives local 3.
        auto div = [](float a, float b) { return b == 0.0f ? a : a / b; };
        localScale = {div(worldScale.x, ps.x), div(worldScale.y, ps.y), div(worldScale.z, ps.z)};
    }
    GameObject& go = gameObject();
    // A child follows its parent's scene; a detached object joins the active scene.
    if (parent_) {
        go.scene_ = parent_->gameObject().scene_;
    } else if (auto* e = Engine::TryCurrent(); e && go.scene_ && go.scene_->persistent == false) {
        // Objects of a persistent scene stay in it when detached.
        go.scene_ = &e->activeScene();
    }
    go.RefreshActiveInHierarchy();
}

Transform& Transform::GetChild(int i) const {
    if (i < 0 || i >= childCount())
        throw std::out_of_range("Transform child out of bounds: " + std::to_string(i) + " of " +
                                std::to_string(childCount()) + " under " + gameObject().Path());
    return *children_[static_cast<size_t>(i)];
}

int Transform::GetSiblingIndex() const {
    if (!parent_) {
        // Root objects: their place among the scene's roots.
        int idx = 0;
        // Counts the roots of the same scene that come earlier in the engine's object list.
        if (auto* e = Engine::TryCurrent())
            for (GameObject* go : e->Objects()) {
                if (&go->transform() == this) return idx;
                if (!go->transform().parent_ && go->scene() == gameObject().scene()) ++idx;
            }
        return 0;
    }
    auto& c = parent_->children_;
    return static_cast<int>(std::find(c.begin(), c.end(), this) - c.begin());
}

void Transform::SetSiblingIndex(int index) {
    if (!parent_) return;
    auto& c = parent_->children_;
    // Taken out first, so index is the final place: in A, B, C, moving A to 1 gives B, A, C.
    // Values out of range go to the nearest end.
    std::erase(c, this);
    index = std::clamp(index, 0, static_cast<int>(c.size()));
    c.insert(c.begin() + index, this);
    if (auto* e = Engine::TryCurrent()) e->ObjectsChanged();
}

bool Transform::IsChildOf(const Transform& ancestor) const {
    // The walk starts at this, so a transform counts as its own child.
    for (const Transform* p = this; p; p = p->parent_)
        if (p == &ancestor) return true;
    return false;
}

// Searches direct children only and returns the first with exactly that name.
Transform* Transform::Find(std::string_view childName) const {
    for (Transform* c : children_)
        if (c->gameObject().name == childName) return c;
    return nullptr;
}

void Transform::Fields(FieldVisitor& v) {
    v.Field("localPosition", localPosition);
    v.Field("localScale", localScale);
}

}  // namespace eng
