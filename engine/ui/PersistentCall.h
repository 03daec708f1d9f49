#pragma once
// A handler bound to an interface event in the scene file: a method registered under a component
// type, called on the target object's component of that type, with an optional text argument.
#include <string>

#include "engine/core/Object.h"

namespace eng {

class FieldVisitor;
class GameObject;

struct PersistentCall {
    Ref<GameObject> target;
    std::string component;  // registered type name; derived components match
    std::string method;     // registered handler name
    std::string argument;   // passed to handlers that take a text

    // Calls it; a missing target, component or handler is logged, and an exception in the
    // handler is reported with `what` and does not reach the caller.
    void Invoke(const char* what) const;
    void Fields(FieldVisitor& v);
};

}  // namespace eng
