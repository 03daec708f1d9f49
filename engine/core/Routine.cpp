/*
 * Moves control along chains of routines that await one another. Routine::await_suspend hangs a
 * child below its parent and tells the chain's root which routine now waits; when the child ends,
 * FinalAwaiter resumes the parent, whose await_resume rethrows the child's exception.
 */
#include "engine/core/Routine.h"

#include "engine/core/Time.h"

namespace eng {

RoutinePromise::RoutinePromise() : state(new RoutineState) {
    state->promise = this;
    state->firstFrame = Time::frameCount();
}

RoutinePromise::~RoutinePromise() { delete state; }

void RoutinePromise::unhandled_exception() { state->error = std::current_exception(); }

std::coroutine_handle<> RoutinePromise::FinalAwaiter::await_suspend(
    std::coroutine_handle<RoutinePromise> h) noexcept {
    RoutinePromise& p = h.promise();
    if (!p.awaited) {
        p.ending |= kFinished;
        return std::noop_coroutine();
    }
    RoutinePromise& parent = *p.state->parent;
    RoutinePromise& root = *parent.Root();
    // inChild stays set on the root while the parent is itself a child; then only leaf moves up.
    if (&root == &parent)
        root.inChild = false;
    else
        root.state->leaf = &parent;
    return Routine::Handle::from_promise(parent);
}

void WaitUntil::await_suspend(std::coroutine_handle<RoutinePromise> h) noexcept {
    RoutinePromise& p = h.promise();
    p.kind = WaitKind::Until;
    p.state->until = std::move(condition);
}

// The child has run up to its own first wait, and its chain goes on inside this one's.
void Routine::await_suspend(Handle parent) noexcept {
    RoutinePromise& child = h_.promise();
    RoutinePromise& root = *parent.promise().Root();
    child.awaited = true;
    child.state->parent = &parent.promise();
    root.inChild = true;
    // The child ran as a root until now and may itself wait inside a deeper routine, which
    // Waiting() finds.
    root.state->leaf = &child.Waiting();
}

void Routine::await_resume() {
    if (h_ && h_.promise().state->error) std::rethrow_exception(h_.promise().state->error);
}

}  // namespace eng
