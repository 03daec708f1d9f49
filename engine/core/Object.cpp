/*
 * Gives each object a unique id and a shared token that can outlive it.
 */
#include "engine/core/Object.h"

#include <atomic>

namespace eng {

namespace {
std::atomic<uint64_t> g_nextId{1};
}

Object::Object() : id_(g_nextId++), token_(std::make_shared<LifeToken>()) { token_->object = this; }

Object::~Object() {
    token_->alive = false;
    token_->object = nullptr;
}

}  // namespace eng
