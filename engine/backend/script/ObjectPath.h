#pragma once
// The path by which a script (or Engine::FindByPath) finds an object again: names from the root
// down, with "#i" where an earlier sibling has the same name. Messages name objects this way, so
// a path can be copied from them into a script.
#include <string>

namespace eng {

class GameObject;

class ObjectPath {
  public:
    static std::string Of(const GameObject& go);
};

}  // namespace eng
