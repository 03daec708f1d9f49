/*
 * Posts are queued under a mutex and run in posting order by Drain. Each carries its owner's
 * token, not the owner, so a dead owner can be detected.
 */
#include "engine/core/MainThread.h"

#include "engine/core/Engine.h"

namespace eng {

void MainThread::Post(const Object* owner, std::function<void()> fn) {
    if (Engine* e = Engine::TryCurrent())
        e->mainThread().Post(owner ? owner->Token() : nullptr, owner != nullptr, std::move(fn));
}

void MainThreadQueue::Post(std::shared_ptr<LifeToken> owner, bool owned, std::function<void()> fn) {
    std::lock_guard lock(mutex_);
    items_.push_back({std::move(owner), owned, std::move(fn)});
}

void MainThreadQueue::Drain() {
    std::vector<Item> items;
    {
        // The lock covers only the swap: a callback that posts would otherwise block on the mutex
        // its own thread holds.
        std::lock_guard lock(mutex_);
        items.swap(items_);
    }
    Engine* e = Engine::TryCurrent();
    for (auto& it : items) {
        // Checked just before each call, so a callback that destroys an owner also cancels that
        // owner's later calls in the batch.
        if (it.owned && !(it.owner && it.owner->alive)) continue;
        if (e)
            e->Guard(it.owner ? it.owner->object : nullptr, "main-thread post", it.fn);
        else
            it.fn();
    }
}

size_t MainThreadQueue::Pending() {
    std::lock_guard lock(mutex_);
    return items_.size();
}

void MainThreadQueue::Clear() {
    std::lock_guard lock(mutex_);
    items_.clear();
}

}  // namespace eng
