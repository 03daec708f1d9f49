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

// What a routine keeps apart from its frame: read when it starts, ends, nests inside another,
// fails or waits on a condition, never when it is simply resumed.
struct RoutineState {
    RoutinePromise* promise = nullptr;
    RoutinePromise* parent = nullptr;  // the routine awaiting this one
    RoutinePromise* leaf = nullptr;    // on a root running inside a child: the innermost routine
    int firstFrame = 0;                // the frame its body began in, up to its first wait
    // How the scheduler holds a root it runs: its place in the run list, and its link in the list
    // of routines of the behaviour that owns it.
    uint32_t index = 0;
    Behaviour* owner = nullptr;
    RoutinePromise* prev = nullptr;  // the owner's list is circular backwards: the first's prev is
    RoutinePromise* next = nullptr;  // its last, so adding at the end takes no walk
    uint64_t id = 0;
    std::unique_ptr<std::function<bool()>> until;  // the condition of a WaitUntil
    std::exception_ptr error;

    static void* operator new(std::size_t size) { return ComponentArena::Allocate(size); }
    static void operator delete(void* p, std::size_t size) noexcept {
        ComponentArena::Free(p, size);
    }
};

// The promise holds only what suspending writes and the routine phase reads every frame, so that
// a routine's frame, with the compiler's own bookkeeping, fits one cache line. A routine records
// its wait on itself; the root of a chain (one routine awaiting another) knows the innermost
// routine of the chain, which is the one that waits and resumes.
struct RoutinePromise {
    RoutineState* state;
    double deadline = 0;  // game time, for Seconds
    WaitKind kind = WaitKind::None;
    bool awaited = false;  // another routine awaits this one (state->parent)
    bool inChild = false;  // a child runs inside this one: state->leaf is what waits
    // Set when a root reaches its end, or is stopped during its own step (it is destroyed once
    // the step returns): the one thing the routine phase checks after each step.
    enum Ending : uint8_t { kRunning = 0, kFinished = 1, kStopped = 2 };
    uint8_t ending = kRunning;

    RoutinePromise();
    ~RoutinePromise();
    RoutinePromise(const RoutinePromise&) = delete;
    RoutinePromise& operator=(const RoutinePromise&) = delete;

    RoutinePromise* Root() {
        RoutinePromise* p = this;
        while (p->awaited) p = p->state->parent;
        return p;
    }
    // The routine that waits for this chain: the innermost one when this is a root.
    RoutinePromise& Waiting() { return inChild ? *state->leaf : *this; }

    class Routine get_return_object();
    std::suspend_never initial_suspend() noexcept { return {}; }
    struct FinalAwaiter {
        bool await_ready() noexcept { return false; }
        // An awaited routine that ends hands its chain back to its parent.
        std::coroutine_handle<> await_suspend(std::coroutine_handle<RoutinePromise> h) noexcept;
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
static_assert(sizeof(RoutinePromise) <= 24, "a routine's frame should fit one cache line");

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

// Resumes in the routine phase of the next frame. The most common wait: suspending records its
// kind, inline.
struct NextFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<RoutinePromise> h) noexcept {
        h.promise().kind = WaitKind::NextFrame;
    }
    void await_resume() const noexcept {}
};

// Resumes on the first frame whose game time is at or after now + seconds (at the earliest the
// next frame; game time does not move while the application is paused).
struct WaitForSeconds {
    float seconds;
    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<RoutinePromise> h) noexcept {
        RoutinePromise& p = h.promise();
        p.kind = WaitKind::Seconds;
        p.deadline = Time::timeAsDouble() + (seconds > 0 ? seconds : 0);  // NaN, negative: a frame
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
