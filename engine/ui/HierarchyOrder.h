#pragma once
// Hierarchy order of every live object: roots in scene order, each followed by its children
// depth first. Drawing and picking break ties with it, so a later sibling is drawn (and picked)
// in front of an earlier one and a child in front of its parent.
#include <unordered_map>

namespace eng {

class Engine;
class GameObject;

class HierarchyOrder {
  public:
    explicit HierarchyOrder(const Engine& engine);
    // -1 for an object that is not (or no longer) in the hierarchy.
    int IndexOf(const GameObject& go) const;

  private:
    void Add(const GameObject& go);
    std::unordered_map<const GameObject*, int> index_;
};

}  // namespace eng
