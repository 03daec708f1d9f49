/*
 * Resolves the stored names anew on each call: first the target object, then its component, then
 * the registered handler. A step that fails is logged and ends the call.
 */
#include "engine/ui/PersistentCall.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/FieldVisitor.h"

namespace eng {

void PersistentCall::Invoke(const char* what) const {
    // Names the handler in the logs and for Guard: "Door" and "Open" give "Door.Open".
    std::string name = component + "." + method;
    GameObject* go = target.get();
    if (!go) {
        Debug::LogWarning(std::string(what) + ": the target of " + name + " is missing");
        return;
    }
    Component* comp = nullptr;
    // When several components match, the first live one in the object's list takes the call.
    for (auto& c : go->Components())
        if (c->IsAlive() && ComponentRegistry::IsA(c.get(), component)) {
            comp = c.get();
            break;
        }
    if (!comp) {
        Debug::LogError(std::string(what) + ": '" + go->name + "' has no component " + component +
                        " for " + name);
        return;
    }
    // Looked up under the stored type name, not the actual type of comp, which may be derived.
    const ComponentRegistry::Handler* handler = ComponentRegistry::FindHandler(component, method);
    if (!handler) {
        Debug::LogError(std::string(what) + ": no handler " + name + " is registered");
        return;
    }
    auto call = [&] { (*handler)(comp, argument); };
    if (Engine* e = Engine::TryCurrent())
        e->Guard(comp, name.c_str(), call);
    else
        call();
}

void PersistentCall::Fields(FieldVisitor& v) {
    v.Field("target", target);
    v.Field("component", component);
    v.Field("method", method);
    v.Field("argument", argument);
}

}  // namespace eng
