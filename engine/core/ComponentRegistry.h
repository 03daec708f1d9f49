#pragma once
// Component types by name, for scene files, and the public handlers that buttons may name.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>

#include "engine/core/Behaviour.h"
#include "engine/core/Component.h"

namespace eng {

class ComponentRegistry {
  public:
    using Factory = std::function<std::unique_ptr<Component>()>;

    template <class T>
    static void Register(std::string name) {
        auto& r = Types();
        r[name] = {[]() -> std::unique_ptr<Component> { return MakeComponent<T>(); },
                   [](Component* c) { return dynamic_cast<T*>(c) != nullptr; }};
        Names()[std::type_index(typeid(T))] = std::move(name);
    }
    static std::unique_ptr<Component> Create(std::string_view name);
    static bool Known(std::string_view name);
    // True when `c` is of the named type or derives from it.
    static bool IsA(const Component* c, std::string_view name);
    static std::string NameOf(const Component& c);

    // A handler a button can call: no argument, or one text argument set in the editor.
    template <class T>
    static void RegisterHandler(std::string type, std::string method, void (T::*fn)()) {
        Handlers()[type + "." + method] = [fn](Component* c, const std::string&) {
            (static_cast<T*>(c)->*fn)();
        };
    }
    template <class T>
    static void RegisterHandler(std::string type, std::string method, void (T::*fn)(std::string)) {
        Handlers()[type + "." + method] = [fn](Component* c, const std::string& arg) {
            (static_cast<T*>(c)->*fn)(arg);
        };
    }
    using Handler = std::function<void(Component*, const std::string&)>;
    static const Handler* FindHandler(std::string_view type, std::string_view method);

  private:
    struct Entry {
        Factory make;
        std::function<bool(Component*)> is;
    };
    static std::map<std::string, Entry, std::less<>>& Types();
    static std::map<std::type_index, std::string>& Names();
    static std::map<std::string, Handler, std::less<>>& Handlers();
};

}  // namespace eng
