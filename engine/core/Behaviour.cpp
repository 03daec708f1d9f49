/*
 * Turns a behaviour's switches and requests into engine and scheduler calls. Callbacks for
 * enabling and disabling run only while the owning object is active and fully built; otherwise
 * just the flag changes. Delayed calls and unfinished routines are handed to the scheduler.
 */
#include "engine/core/Behaviour.h"

#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"

namespace eng {

void Behaviour::SetEnabled(bool on) {
    if (enabled_ == on) return;
    enabled_ = on;
    if (!gameObject_ || !gameObject_->activeInHierarchy() || gameObject_->building_) return;
    Engine& e = Engine::Current();
    if (on) {
        if (!awoken_) {
            // Set before the call, so an Awake that switches this behaviour off and on again does
            // not run a second time.
            awoken_ = true;
            e.Guard(this, "Awake", [this] { Awake(); });
        }
        e.EnableBehaviour(*this);
    } else {
        e.DisableBehaviour(*this);
    }
}

bool Behaviour::isActiveAndEnabled() const {
    return enabled_ && gameObject_ && gameObject_->activeInHierarchy() && IsAlive();
}

Coroutine Behaviour::StartCoroutine(Routine routine) {
    if (routine.Done()) {
        // It ended within this call; one that failed there is reported like any failed step.
        Routine::Handle h = routine.Release();
        if (h && h.promise().state->error)
            Engine::Current().ReportException(this, "routine", h.promise().state->error);
        // Release made this function the owner of the handle, and the error sits behind the
        // promise, so the frame is destroyed only after the report.
        if (h) h.destroy();
        return {};
    }
    // The enabled flag plays no part: a disabled behaviour on an active object may still start a
    // routine.
    if (!gameObject_ || !gameObject_->activeInHierarchy() || !IsAlive()) {
        Debug::LogError("Coroutine couldn't be started because the game object '" +
                        (gameObject_ ? gameObject_->name : std::string("?")) + "' is inactive");
        return {};  // the routine is destroyed with `routine`
    }
    return Engine::Current().scheduler().Adopt(*this, std::move(routine));
}

void Behaviour::StopCoroutine(Coroutine c) {
    if (c.Id() && routines_) Engine::Current().scheduler().Stop(*this, c.Id());
}

void Behaviour::Invoke(std::string name, std::function<void()> fn, float delaySeconds) {
    Engine::Current().scheduler().AddInvoke(*this, std::move(name), std::move(fn), delaySeconds);
}

void Behaviour::CancelInvoke(std::string_view name) {
    // The count spares a scheduler lookup when nothing is pending.
    if (invokeCount_ > 0) Engine::Current().scheduler().CancelInvoke(*this, name);
}

bool Behaviour::IsInvoking(std::string_view name) const {
    return invokeCount_ > 0 && Engine::Current().scheduler().IsInvoking(*this, name);
}

}  // namespace eng
