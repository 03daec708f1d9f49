#pragma once
// Timed routines as C++20 coroutines. A routine runs at once, inside the call that starts it, up
// to its first wait; the engine then resumes it in the routine phase of later frames. It belongs
// to the behaviour that started it and ends when that object is deactivated or destroyed.
//
//   Routine Countdown() { while (left > 0) { co_await WaitForSeconds{1}; --left; } }
//   StartCoroutine(Countdown());
//
// Never make a capturing lambda a coroutine, and take parameters by value.
#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <utility>

#include "engine/core/ComponentArena.h"
#include "engine/core/Object.h"
#include "engine/core/Time.h"

namespace eng {

class Behaviour;

enum class WaitKind : uint8_t { None, NextFrame, Seconds, Until };

struct RoutinePromise;

// What the top-most routine of a chain is waiting for; nested routines record their waits here.
// Suspending writes it and every frame's routine phase reads it, so it stays small and first.
struct WaitState {
    std::coroutine_handle<> leaf;  // the innermost suspended routine
    double deadline = 0;           // game time, for Seconds
    int suspendFrame = 0;          // resumes only in a later frame
    WaitKind kind = WaitKind::None;
};

// How the scheduler holds a routine it runs (set on the root of a chain only): its place in the
// run list, and its link in the list of routines of the behaviour that owns it.
struct RoutineSlot {
    uint32_t index = 0;      // in the run list
    bool cancelled = false;  // stopped during its own step: destroyed once the step returns
    Behaviour* owner = nullptr;
    RoutinePromise* prev = nullptr;  // the owner's list is circular backwards: the first's prev is
    RoutinePromise* next = nullptr;  // its last, so adding at the end takes no walk
    uint64_t id = 0;
};

struct RoutinePromise {
    std::coroutine_handle<RoutinePromise> continuation;  // the routine awaiting this one
    WaitState wait;                                      // used on the root only
    RoutineSlot slot;
    std::unique_ptr<std::function<bool()>> until;  // the condition of a WaitUntil, on the root
    std::exception_ptr error;

    RoutinePromise* Root() {
        RoutinePromise* p = this;
        while (p->continuation) p = &p->continuation.promise();
        return p;
    }
    class Routine get_return_object();
    std::suspend_never initial_suspend() noexcept { return {}; }
    struct FinalAwaiter {
        bool await_ready() noexcept { return false; }
        std::coroutine_handle<> await_suspend(std::coroutine_handle<RoutinePromise> h) noexcept {
            if (auto c = h.promise().continuation) return c;
            return std::noop_coroutine();
        }
        void await_resume() noexcept {}
    };
    FinalAwaiter final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception();

    // Frames of one routine function have one size, so the component arena keeps them side by
    // side, and resuming them all walks memory in order.
    static void* operator new(std::size_t size) { return ComponentArena::Allocate(size); }
    static void operator delete(void* p, std::size_t size) noexcept {
        ComponentArena::Free(p, size);
    }
};

class Routine {
  public:
    using promise_type = RoutinePromise;
    using Handle = std::coroutine_handle<RoutinePromise>;

    Routine() = default;
    explicit Routine(Handle h) : h_(h) {}
    Routine(Routine&& o) noexcept : h_(std::exchange(o.h_, {})) {}
    Routine& operator=(Routine&& o) noexcept {
        if (this != &o) {
            Reset();
            h_ = std::exchange(o.h_, {});
        }
        return *this;
    }
    ~Routine() { Reset(); }

    bool Done() const { return !h_ || h_.done(); }
    Handle Release() { return std::exchange(h_, {}); }

    // Awaiting another routine: the parent goes on when the child ends.
    bool await_ready() const noexcept { return Done(); }
    void await_suspend(Handle parent) noexcept;
    void await_resume();

  private:
    void Reset() {
        if (h_) h_.destroy();
        h_ = {};
    }
    Handle h_;
};

inline Routine RoutinePromise::get_return_object() {
    return Routine(Routine::Handle::from_promise(*this));
}

// Resumes in the routine phase of the next frame. The most common wait: suspending records a
// pointer and a frame number, inline.
struct NextFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<RoutinePromise> h) noexcept {
        WaitState& w = h.promise().Root()->wait;
        w.kind = WaitKind::NextFrame;
        w.suspendFrame = Time::frameCount();
        w.leaf = h;
    }
    void await_resume() const noexcept {}
};

// Resumes on the first frame whose game time is at or after now + seconds (at the earliest the
// next frame; game time does not move while the application is paused).
struct WaitForSeconds {
    float seconds;
    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<RoutinePromise> h) noexcept {
        WaitState& w = h.promise().Root()->wait;
        w.kind = WaitKind::Seconds;
        w.suspendFrame = Time::frameCount();
        w.deadline = Time::timeAsDouble() + (seconds > 0 ? seconds : 0);  // NaN, negative: a frame
        w.leaf = h;
    }
    void await_resume() const noexcept {}
};

// Tests the condition once per frame, from the next frame on. The condition waits outside the
// routine's frame, which every routine would otherwise carry.
struct WaitUntil {
    template <class F>
    explicit WaitUntil(F condition)
        : condition(std::make_unique<std::function<bool()>>(std::move(condition))) {}
    std::unique_ptr<std::function<bool()>> condition;
    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<RoutinePromise> h) noexcept;
    void await_resume() const noexcept {}
};

// A handle to a started routine, for StopCoroutine. It asks the routine's owner, so it reads as
// not running once the routine ended or its owner is gone.
class Coroutine {
  public:
    Coroutine() = default;
    Coroutine(Behaviour* owner, uint64_t id);
    uint64_t Id() const { return id_; }
    bool IsRunning() const;
    explicit operator bool() const { return IsRunning(); }
    friend bool operator==(const Coroutine& a, const Coroutine& b) { return a.id_ == b.id_; }

  private:
    friend class Behaviour;
    Ref<Behaviour> owner_;
    uint64_t id_ = 0;
};

}  // namespace eng
