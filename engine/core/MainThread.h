#pragma once
// The queue through which workers and services hand results back to the game. It is drained once
// per frame, so a result never arrives inside the call that asked for it; results for an owner
// that is gone are dropped.
#include <functional>
#include <memory>
#include <mutex>
#include <vector>

#include "engine/core/Object.h"

namespace eng {

class MainThread {
  public:
    // Safe from any thread. With an owner, the call is dropped when the owner is destroyed.
    static void Post(const Object* owner, std::function<void()> fn);
    static void Post(std::function<void()> fn) { Post(nullptr, std::move(fn)); }
};

class MainThreadQueue {
  public:
    void Post(std::shared_ptr<LifeToken> owner, bool owned, std::function<void()> fn);
    // Runs what was posted before this call; posts made while running wait for the next drain.
    void Drain();
    size_t Pending();
    void Clear();

  private:
    struct Item {
        std::shared_ptr<LifeToken> owner;
        bool owned;
        std::function<void()> fn;
    };
    std::mutex mutex_;
    std::vector<Item> items_;
};

}  // namespace eng
