#include "engine/core/Routine.h"

#include "engine/core/Time.h"

namespace eng {

void RoutinePromise::unhandled_exception() { error = std::current_exception(); }

void WaitUntil::await_suspend(std::coroutine_handle<RoutinePromise> h) noexcept {
    RoutinePromise& root = *h.promise().Root();
    root.wait.kind = WaitKind::Until;
    root.wait.suspendFrame = Time::frameCount();
    root.wait.leaf = h;
    root.until = std::move(condition);
}

void Routine::await_suspend(Handle parent) noexcept {
    RoutinePromise& child = h_.promise();
    child.continuation = parent;
    RoutinePromise& root = *parent.promise().Root();
    root.wait = child.wait;
    root.until = std::move(child.until);
}

void Routine::await_resume() {
    if (h_ && h_.promise().error) std::rethrow_exception(h_.promise().error);
}

}  // namespace eng
