#pragma once
// Copies of object trees: templates for pools, buttons and effects.
#include <map>

namespace eng {

class GameObject;
class Object;
class Transform;

class Cloner {
  public:
    // A deep copy of `original` and its children, with references into the copied tree pointing
    // to the copies and the others kept. The copy keeps the original's active flag, is added as
    // the last child of `parent` (at the top of the active scene when none) and wakes at once
    // when active.
    static GameObject& Instantiate(const GameObject& original, Transform* parent,
                                   bool worldPositionStays);
};

inline GameObject& Instantiate(const GameObject& original, Transform* parent = nullptr,
                               bool worldPositionStays = false) {
    return Cloner::Instantiate(original, parent, worldPositionStays);
}

}  // namespace eng
