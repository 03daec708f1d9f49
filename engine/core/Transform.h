#pragma once
// Where an object is: local position and scale under its parent, and its children in order.
// Objects never rotate in this game, so world points are position plus scaled offsets.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace eng {

class Transform : public Component {
  public:
    Vec3 localPosition{};
    Vec3 localScale{1, 1, 1};

    Vec3 position() const;
    void SetPosition(Vec3 world);
    Vec3 lossyScale() const;

    Transform* parent() const { return parent_; }
    // Reparents; with worldPositionStays the object keeps its world position and scale.
    void SetParent(Transform* parent, bool worldPositionStays = true);
    int childCount() const { return static_cast<int>(children_.size()); }
    Transform& GetChild(int i) const;  // throws std::out_of_range on a bad index
    const std::vector<Transform*>& children() const { return children_; }
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    bool IsChildOf(const Transform& ancestor) const;
    Transform* Find(std::string_view childName) const;  // direct children, by name

    Vec3 TransformPoint(Vec3 local) const;
    Vec3 InverseTransformPoint(Vec3 world) const;

    void Fields(FieldVisitor& v) override;

    virtual ~Transform();

    // Every object has a transform, made between its other components: from the ordinary heap,
    // transforms leave the component arena's size classes to the behaviours, so that those of one
    // type stay side by side for the frame's dispatch.
    static void* operator new(std::size_t size) { return ::operator new(size); }
    static void operator delete(void* p, std::size_t) noexcept { ::operator delete(p); }

  private:
    friend class GameObject;
    friend class Engine;
    friend class Cloner;
    friend class SceneLoader;
    Transform* parent_ = nullptr;
    std::vector<Transform*> children_;
};

}  // namespace eng
