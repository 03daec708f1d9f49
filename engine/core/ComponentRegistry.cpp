/*
 * Keeps three tables: component factories by name, names by C++ type, and handlers by type and
 * method. Lookups report an unknown name with null or false, so callers decide whether that is an
 * error.
 */
#include "engine/core/ComponentRegistry.h"

#include <typeinfo>

namespace eng {

std::map<std::string, ComponentRegistry::Entry, std::less<>>& ComponentRegistry::Types() {
    // Built on the first call, so registration from another file's static initialiser finds a
    // ready table.
    static std::map<std::string, Entry, std::less<>> types;
    return types;
}

std::map<std::type_index, std::string>& ComponentRegistry::Names() {
    static std::map<std::type_index, std::string> names;
    return names;
}

std::map<std::string, ComponentRegistry::Handler, std::less<>>& ComponentRegistry::Handlers() {
    static std::map<std::string, Handler, std::less<>> handlers;
    return handlers;
}

std::unique_ptr<Component> ComponentRegistry::Create(std::string_view name) {
    auto it = Types().find(name);
    return it == Types().end() ? nullptr : it->second.make();
}

bool ComponentRegistry::Known(std::string_view name) { return Types().find(name) != Types().end(); }

bool ComponentRegistry::IsA(const Component* c, std::string_view name) {
    auto it = Types().find(name);
    return c && it != Types().end() && it->second.is(const_cast<Component*>(c));
}

std::string ComponentRegistry::NameOf(const Component& c) {
    auto it = Names().find(std::type_index(typeid(c)));
    // An unregistered type yields its raw typeid name, good enough for a log message.
    return it == Names().end() ? std::string(typeid(c).name()) : it->second;
}

const ComponentRegistry::Handler* ComponentRegistry::FindHandler(std::string_view type,
                                                                 std::string_view method) {
    // Type "Door" and method "Open" look up "Door.Open". The returned pointer stays valid while
    // other handlers are added, since map entries do not move.
    std::string key = std::string(type) + "." + std::string(method);
    auto it = Handlers().find(key);
    return it == Handlers().end() ? nullptr : &it->second;
}

}  // namespace eng
