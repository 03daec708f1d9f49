#pragma once
// An interface event (a click, a value change): the calls bound in the scene file run first, in
// their order, then the listeners added in code, in the order they were added. Invoking works on
// a snapshot, so a listener may add or remove listeners without disturbing the call in progress;
// the change counts from the next invoke. An exception in one listener is logged and the next
// one still runs.
//
// In scene files an event is a list of calls:
//   "onClick": [{"target": {"ref": "shop"}, "component": "Shop", "method": "Buy", "argument":
//   "dish_01"}]
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/FieldVisitor.h"
#include "engine/ui/PersistentCall.h"

namespace eng {

template <class... A>
class UiEvent {
  public:
    using Fn = std::function<void(A...)>;
    using Id = uint64_t;

    std::vector<PersistentCall> persistentCalls;

    // Names the component that owns the event, for the log when a listener fails.
    void BindOwner(const Object* owner, const char* what) {
        owner_ = owner;
        what_ = what;
    }
    Id AddListener(Fn fn) {
        Id id = nextId_++;
        listeners_.push_back({id, std::make_shared<Fn>(std::move(fn))});
        return id;
    }
    // Removing a listener that is not there does nothing.
    void RemoveListener(Id id) {
        std::erase_if(listeners_, [id](const Listener& l) { return l.id == id; });
    }
    // Runtime listeners only; the calls bound in the scene stay.
    void RemoveAllListeners() { listeners_.clear(); }
    size_t listenerCount() const { return listeners_.size(); }
    void AddPersistentCall(GameObject& target, std::string component, std::string method,
                           std::string arg = {}) {
        persistentCalls.push_back(
            {Ref<GameObject>(&target), std::move(component), std::move(method), std::move(arg)});
    }

    // Bound calls get their text argument; the event's own arguments go to code listeners.
    void Invoke(A... args) {
        auto calls = persistentCalls;
        auto listeners = listeners_;
        for (const PersistentCall& c : calls) c.Invoke(what_);
        for (const Listener& l : listeners) {
            auto call = [&] { (*l.fn)(args...); };
            if (Engine* e = Engine::TryCurrent())
                e->Guard(owner_, what_, call);
            else
                call();
        }
    }

  private:
    struct Listener {
        Id id;
        std::shared_ptr<Fn> fn;
    };
    std::vector<Listener> listeners_;
    Id nextId_ = 1;
    const Object* owner_ = nullptr;
    const char* what_ = "interface event";
};

template <class... A>
void Visit(FieldVisitor& v, UiEvent<A...>& e) {
    Visit(v, e.persistentCalls);
}

}  // namespace eng
