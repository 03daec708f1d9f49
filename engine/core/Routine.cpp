#include "engine/core/Routine.h"

#include "engine/core/Time.h"

namespace eng {

void RoutinePromise::unhandled_exception() { error = std::current_exception(); }

namespace {
void Record(std::coroutine_handle<RoutinePromise> h, WaitKind kind, double deadline,
            std::function<bool()> until) {
    WaitState& w = h.promise().Root()->wait;
    w.kind = kind;
    w.deadline = deadline;
    w.suspendFrame = Time::frameCount();
    w.until = std::move(until);
    w.leaf = h;
}
}  // namespace

void NextFrame::await_suspend(std::coroutine_handle<RoutinePromise> h) noexcept {
    Record(h, WaitKind::NextFrame, 0, nullptr);
}

void WaitForSeconds::await_suspend(std::coroutine_handle<RoutinePromise> h) noexcept {
    double s = seconds > 0 ? seconds : 0;  // NaN and negative waits last one frame
    Record(h, WaitKind::Seconds, Time::timeAsDouble() + s, nullptr);
}

void WaitUntil::await_suspend(std::coroutine_handle<RoutinePromise> h) noexcept {
    Record(h, WaitKind::Until, 0, std::move(condition));
}

void Routine::await_suspend(Handle parent) noexcept {
    RoutinePromise& child = h_.promise();
    child.parent = &parent.promise();
    child.continuation = parent;
    parent.promise().Root()->wait = std::move(child.wait);
}

void Routine::await_resume() {
    if (h_ && h_.promise().error) std::rethrow_exception(h_.promise().error);
}

}  // namespace eng
