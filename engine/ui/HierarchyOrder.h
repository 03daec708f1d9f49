#pragma once
// Hierarchy order of every live object: roots in scene order, each followed by its children
// depth first. Drawing and picking break ties with it, so a later sibling is drawn (and picked)
// in front of an earlier one and a child in front of its parent. The engine keeps the order and
// lists it again only when objects or the hierarchy change.
namespace eng {

class Engine;
class GameObject;

class HierarchyOrder {
  public:
    explicit HierarchyOrder(const Engine& engine) : engine_(&engine) {}
    // -1 for an object that is not (or no longer) in the hierarchy.
    int IndexOf(const GameObject& go) const;

  private:
    const Engine* engine_;
};

}  // namespace eng
