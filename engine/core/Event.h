#pragma once
// A game event with any number of listeners. Raising it works on a snapshot of the listener list,
// so a listener may add or remove listeners without disturbing the call in progress. A listener
// tied to an owner leaves with it.
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Object.h"

namespace eng {

template <class... A>
class Event {
  public:
    using Id = uint64_t;
    using Fn = std::function<void(A...)>;

    Id Add(Fn fn, const Object* owner = nullptr) {
        Id id = nextId_++;
        listeners_.push_back({id, std::make_shared<Fn>(std::move(fn)),
                              owner ? owner->Token() : nullptr, owner != nullptr});
        return id;
    }
    // Removing a listener that is not there does nothing.
    void Remove(Id id) {
        std::erase_if(listeners_, [id](const Listener& l) { return l.id == id; });
    }
    // Removes every listener tied to `owner`.
    void RemoveOwner(const Object* owner) {
        if (!owner) return;
        auto t = owner->Token();
        std::erase_if(listeners_, [&](const Listener& l) { return l.owner == t; });
    }
    void Clear() { listeners_.clear(); }
    bool HasListeners() {
        Prune();
        return !listeners_.empty();
    }
    size_t Count() {
        Prune();
        return listeners_.size();
    }
    void operator()(A... args) { Raise(args...); }
    void Raise(A... args) {
        Prune();
        auto snapshot = listeners_;
        for (auto& l : snapshot) {
            if (l.owned && !(l.owner && l.owner->alive)) continue;
            (*l.fn)(args...);
        }
    }

  private:
    struct Listener {
        Id id;
        std::shared_ptr<Fn> fn;
        std::shared_ptr<LifeToken> owner;
        bool owned;
    };
    void Prune() {
        std::erase_if(listeners_,
                      [](const Listener& l) { return l.owned && !(l.owner && l.owner->alive); });
    }
    std::vector<Listener> listeners_;
    Id nextId_ = 1;
};

}  // namespace eng
