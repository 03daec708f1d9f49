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
    running_ = 0;
    invokes_.clear();
    delays_.clear();
}

// ---------------------------------------------------------------------------------------------
// Routines.

Coroutine Scheduler::Adopt(Behaviour& owner, Routine r) {
    RoutinePromise& p = r.Release().promise();
    p.slot.id = nextRoutineId_++;
    p.slot.index = static_cast<uint32_t>(routines_.size());
    routines_.push_back(&p);
    Link(owner, p);
    ++running_;
    return Coroutine(&owner, p.slot.id);
}

void Scheduler::Link(Behaviour& owner, RoutinePromise& p) {
    p.slot.owner = &owner;
    p.slot.next = nullptr;
    RoutinePromise* first = owner.routines_;
    if (!first) {
        p.slot.prev = &p;
        owner.routines_ = &p;
        return;
    }
    RoutinePromise* last = first->slot.prev;
    last->slot.next = &p;
    p.slot.prev = last;
    first->slot.prev = &p;
}

void Scheduler::Unlink(RoutinePromise& p) {
    Behaviour& owner = *p.slot.owner;
    RoutinePromise* first = owner.routines_;
    RoutinePromise* next = p.slot.next;
    if (&p == first) {
        owner.routines_ = next;
        if (next) next->slot.prev = p.slot.prev;
    } else {
        p.slot.prev->slot.next = next;
        (next ? next : first)->slot.prev = p.slot.prev;
    }
    p.slot.owner = nullptr;
    p.slot.prev = p.slot.next = nullptr;
}

void Scheduler::End(RoutinePromise& p) {
    Unlink(p);
    routines_[p.slot.index] = nullptr;
    --running_;
    if (&p == stepping_)
        p.slot.cancelled = true;  // its own step stopped it: the frame goes once the step returns
    else
        HandleOf(p).destroy();
}

void Scheduler::Stop(Behaviour& owner, uint64_t id) {
    for (RoutinePromise* p = owner.routines_; p; p = p->slot.next)
        if (p->slot.id == id) {
            End(*p);
            return;
        }
}

void Scheduler::StopAll(Behaviour& owner) {
    // One at a time from the front: a frame's farewell may stop another routine of the owner.
    while (RoutinePromise* p = owner.routines_) End(*p);
}

bool Scheduler::Owns(const Behaviour& owner, uint64_t id) {
    for (const RoutinePromise* p = owner.routines_; p; p = p->slot.next)
        if (p->slot.id == id) return true;
    return false;
}

inline void Scheduler::Resume(RoutinePromise& p) {
    WaitState& w = p.wait;
    std::coroutine_handle<> leaf = w.leaf;
    if (w.kind == WaitKind::Until) p.until.reset();
    w.kind = WaitKind::None;
    stepping_ = &p;
    leaf.resume();
    stepping_ = nullptr;
    if (p.slot.cancelled) {
        HandleOf(p).destroy();
        return;
    }
    if (HandleOf(p).done()) {
        Behaviour* owner = p.slot.owner;
        std::exception_ptr error = p.error;
        End(p);
        if (error) engine_.ReportException(owner, "routine", error);
    }
}

void Scheduler::Keep(RoutinePromise& p, size_t at) {
    if (p.slot.index == at) return;  // nothing before it ended: it stays where it is
    routines_[at] = &p;
    p.slot.index = static_cast<uint32_t>(at);
}

void Scheduler::RunRoutines() {
    const int frame = Time::frameCount();
    const double now = Time::timeAsDouble();
    const size_t n = routines_.size();
    size_t kept = 0;
    for (size_t i = 0; i < n; ++i) {
        RoutinePromise* p = routines_[i];
        if (!p) continue;
        if (frame > p->wait.suspendFrame && IsDue(p->wait, now) &&
            (p->wait.kind != WaitKind::Until || ConditionHolds(*p))) {
            Resume(*p);
        }
        if (routines_[i] == p) Keep(*p, kept++);  // not ended by its condition or its step
    }
    // Routines started during this pass resume from the next frame, behind the others.
    for (size_t i = n; i < routines_.size(); ++i)
        if (RoutinePromise* p = routines_[i]) Keep(*p, kept++);
    routines_.resize(kept);
}

bool Scheduler::IsDue(const WaitState& w, double now) {
    switch (w.kind) {
        case WaitKind::NextFrame:
        case WaitKind::Until:  // tested by ConditionHolds
            return true;
        case WaitKind::Seconds:
            return now >= w.deadline;
        case WaitKind::None:
            break;
    }
    return false;
}

bool Scheduler::ConditionHolds(RoutinePromise& p) {
    Behaviour* owner = p.slot.owner;
    bool holds = false;
    std::exception_ptr failure;
    // The condition lives in the frame: while it runs, stopping the routine only marks it.
    stepping_ = &p;
    try {
        holds = (*p.until)();
    } catch (...) {
        failure = std::current_exception();
    }
    stepping_ = nullptr;
    if (p.slot.cancelled) {
        HandleOf(p).destroy();
        return false;
    }
    if (failure) {
        End(p);
        engine_.ReportException(owner, "routine condition", failure);
        return false;
    }
    return holds;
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
