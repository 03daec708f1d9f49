#include "engine/core/Scheduler.h"

#include <algorithm>

#include "engine/core/Behaviour.h"
#include "engine/core/Engine.h"
#include "engine/core/Time.h"

namespace eng {

namespace {
Routine::Handle HandleOf(RoutinePromise& p) { return Routine::Handle::from_promise(p); }
}  // namespace

Coroutine::Coroutine(Behaviour* owner, uint64_t id) : owner_(owner), id_(id) {}

bool Coroutine::IsRunning() const {
    const Behaviour* owner = owner_.get();
    return owner && id_ && Scheduler::Owns(*owner, id_);
}

Scheduler::~Scheduler() { Clear(); }

void Scheduler::Clear() {
    // Every owner is gone by now (the engine destroys its objects first), so the frames go
    // without touching their owners' lists.
    for (RoutinePromise* p : routines_)
        if (p && p != stepping_) HandleOf(*p).destroy();
    routines_.clear();
    settled_ = 0;
    running_ = 0;
    invokes_.clear();
    delays_.clear();
}

// ---------------------------------------------------------------------------------------------
// Routines.

Coroutine Scheduler::Adopt(Behaviour& owner, Routine r) {
    RoutinePromise& p = r.Release().promise();
    p.state->id = nextRoutineId_++;
    p.state->index = static_cast<uint32_t>(routines_.size());
    routines_.push_back(&p);
    Link(owner, p);
    ++running_;
    return Coroutine(&owner, p.state->id);
}

void Scheduler::Link(Behaviour& owner, RoutinePromise& p) {
    RoutineState& s = *p.state;
    s.owner = &owner;
    s.next = nullptr;
    RoutinePromise* first = owner.routines_;
    if (!first) {
        s.prev = &p;
        owner.routines_ = &p;
        return;
    }
    RoutinePromise* last = first->state->prev;
    last->state->next = &p;
    s.prev = last;
    first->state->prev = &p;
}

void Scheduler::Unlink(RoutinePromise& p) {
    RoutineState& s = *p.state;
    Behaviour& owner = *s.owner;
    RoutinePromise* first = owner.routines_;
    RoutinePromise* next = s.next;
    if (&p == first) {
        owner.routines_ = next;
        if (next) next->state->prev = s.prev;
    } else {
        s.prev->state->next = next;
        (next ? next : first)->state->prev = s.prev;
    }
    s.owner = nullptr;
    s.prev = s.next = nullptr;
}

void Scheduler::End(RoutinePromise& p) {
    Unlink(p);
    routines_[p.state->index] = nullptr;
    --running_;
    if (&p == stepping_)
        p.ending |= RoutinePromise::kStopped;  // its own step stopped it: the frame goes after it
    else
        HandleOf(p).destroy();
}

void Scheduler::Stop(Behaviour& owner, uint64_t id) {
    for (RoutinePromise* p = owner.routines_; p; p = p->state->next)
        if (p->state->id == id) {
            End(*p);
            return;
        }
}

void Scheduler::StopAll(Behaviour& owner) {
    // One at a time from the front: a frame's farewell may stop another routine of the owner.
    while (RoutinePromise* p = owner.routines_) End(*p);
}

bool Scheduler::Owns(const Behaviour& owner, uint64_t id) {
    for (const RoutinePromise* p = owner.routines_; p; p = p->state->next)
        if (p->state->id == id) return true;
    return false;
}

// Steps the routine `p` when the wait of `w`, the routine of its chain that waits, is over. False
// when the routine ended (finished, failed or stopped itself in its step); it then stays the one
// stepping until the next one steps or the pass ends.
inline bool Scheduler::StepIfDue(RoutinePromise& p, double now) {
    RoutinePromise& w = p.Waiting();
    switch (w.kind) {
        case WaitKind::NextFrame:
            break;
        case WaitKind::Seconds:
            if (now < w.deadline) return true;
            break;
        case WaitKind::Until:
            switch (TestCondition(p, w)) {
                case Condition::Holds:
                    break;
                case Condition::Waits:
                    return true;
                case Condition::Ended:
                    return false;
            }
            w.state->until.reset();
            break;
        case WaitKind::None:
            return true;
    }
    stepping_ = &p;
    HandleOf(w).resume();
    return p.ending == RoutinePromise::kRunning || Finish(p);
}

bool Scheduler::Finish(RoutinePromise& p) {
    stepping_ = nullptr;
    if (p.ending & RoutinePromise::kStopped) {
        HandleOf(p).destroy();
        return false;
    }
    Behaviour* owner = p.state->owner;
    std::exception_ptr error = p.state->error;
    End(p);
    if (error) engine_.ReportException(owner, "routine", error);
    return false;
}

void Scheduler::MoveTo(RoutinePromise& p, size_t at) {
    routines_[at] = &p;
    p.state->index = static_cast<uint32_t>(at);
}

void Scheduler::RunRoutines() {
    const int frame = Time::frameCount();
    const double now = Time::timeAsDouble();
    const size_t settled = settled_, n = routines_.size();
    size_t i = 0, kept = 0;
    // Each one that stays keeps its place, closing up behind those that ended (the only time its
    // index is written).
    for (; i < settled; ++i) {
        RoutinePromise* p = routines_[i];
        if (!p || !StepIfDue(*p, now)) continue;
        if (kept != i) MoveTo(*p, kept);
        ++kept;
    }
    // Those that joined after the last pass may have begun in this very frame, and then wait at
    // least until the next one.
    for (; i < n; ++i) {
        RoutinePromise* p = routines_[i];
        if (!p || (p->state->firstFrame < frame && !StepIfDue(*p, now))) continue;
        if (kept != i) MoveTo(*p, kept);
        ++kept;
    }
    // Routines started during this pass resume from the next frame, behind the others.
    for (; i < routines_.size(); ++i)
        if (RoutinePromise* p = routines_[i]) {
            if (kept != i) MoveTo(*p, kept);
            ++kept;
        }
    stepping_ = nullptr;
    routines_.resize(kept);
    settled_ = kept;
}

Scheduler::Condition Scheduler::TestCondition(RoutinePromise& p, RoutinePromise& w) {
    Behaviour* owner = p.state->owner;
    bool holds = false;
    std::exception_ptr failure;
    // The condition belongs to the routine: while it runs, stopping the routine only marks it.
    stepping_ = &p;
    try {
        holds = (*w.state->until)();
    } catch (...) {
        failure = std::current_exception();
    }
    stepping_ = nullptr;
    if (p.ending & RoutinePromise::kStopped) {
        HandleOf(p).destroy();
        return Condition::Ended;
    }
    if (failure) {
        End(p);
        engine_.ReportException(owner, "routine condition", failure);
        return Condition::Ended;
    }
    return holds ? Condition::Holds : Condition::Waits;
}

// ---------------------------------------------------------------------------------------------
// Delayed calls.

bool Scheduler::Matches(const InvokeEntry& e, const Behaviour& owner, std::string_view name) const {
    // By the owner's token, not its address: a new behaviour may live where a destroyed one did.
    return !e.cancelled && e.token == owner.Token() && e.token->alive &&
           (name.empty() || e.name == name);
}

void Scheduler::AddInvoke(Behaviour& owner, std::string name, std::function<void()> fn,
                          float delay) {
    double d = delay > 0 ? delay : 0;
    invokes_.push_back(
        {&owner, owner.Token(), std::move(name), std::move(fn), Time::timeAsDouble() + d});
    ++owner.invokeCount_;
}

void Scheduler::CancelInvoke(Behaviour& owner, std::string_view name) {
    for (auto& e : invokes_)
        if (Matches(e, owner, name)) {
            e.cancelled = true;
            --owner.invokeCount_;
        }
}

bool Scheduler::IsInvoking(const Behaviour& owner, std::string_view name) const {
    return std::any_of(invokes_.begin(), invokes_.end(),
                       [&](const InvokeEntry& e) { return Matches(e, owner, name); });
}

void Scheduler::RunInvokes() {
    const double now = Time::timeAsDouble();
    size_t n = invokes_.size();
    for (size_t i = 0; i < n; ++i) {
        if (invokes_[i].cancelled || !invokes_[i].token->alive || now < invokes_[i].due) continue;
        invokes_[i].cancelled = true;
        Behaviour* owner = invokes_[i].owner;
        --owner->invokeCount_;
        // Both leave the entry: the handler may invoke again and so move the list.
        auto fn = std::move(invokes_[i].fn);
        std::string name = invokes_[i].name;
        engine_.Guard(owner, name.c_str(), fn);
    }
    std::erase_if(invokes_, [](const InvokeEntry& e) { return e.cancelled || !e.token->alive; });
}

// ---------------------------------------------------------------------------------------------
// Real-time delays.

void Scheduler::AddRealtimeDelay(double seconds, const Object* owner, std::function<void()> fn) {
    delays_.push_back({owner ? owner->Token() : nullptr, owner != nullptr,
                       Time::realtimeSinceStartup() + std::max(0.0, seconds), std::move(fn)});
}

void Scheduler::RunRealtimeDelays() {
    if (delays_.empty()) return;
    const double now = Time::realtimeSinceStartup();
    std::vector<DelayEntry> due;
    std::vector<DelayEntry> keep;
    for (auto& d : delays_) (now >= d.due ? due : keep).push_back(std::move(d));
    delays_ = std::move(keep);
    for (auto& d : due) {
        if (d.owned && !(d.owner && d.owner->alive)) continue;
        engine_.Guard(d.owner ? d.owner->object : nullptr, "real-time delay", d.fn);
    }
}

}  // namespace eng
