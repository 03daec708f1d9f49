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
#include <utility>

namespace eng {

class RoutineScheduler;

enum class WaitKind { None, NextFrame, Seconds, Until };

struct RoutinePromise;

// What the top-most routine of a chain is waiting for; nested routines record their waits here.
struct WaitState {
    WaitKind kind = WaitKind::None;
    double deadline = 0;   // game time, for Seconds
    int suspendFrame = 0;  // resumes only in a later frame
    std::function<bool()> until;
    std::coroutine_handle<> leaf;  // the innermost suspended routine
};

struct RoutinePromise {
    RoutinePromise* parent = nullptr;
    std::coroutine_handle<> continuation;
    WaitState wait;  // used on the root only
    std::exception_ptr error;

    RoutinePromise* Root() {
        RoutinePromise* p = this;
        while (p->parent) p = p->parent;
        return p;
    }
    class Routine get_return_object();
    std::suspend_never initial_suspend() noexcept { return {}; }
    struct FinalAwaiter {
        bool await_ready() noexcept { return false; }
        std::coroutine_handle<> await_suspend(std::coroutine_handle<RoutinePromise> h) noexcept {
            auto c = h.promise().continuation;
            return c ? c : std::noop_coroutine();
        }
        void await_resume() noexcept {}
    };
    FinalAwaiter final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception();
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

// Resumes in the routine phase of the next frame.
struct NextFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<RoutinePromise> h) noexcept;
    void await_resume() const noexcept {}
};

// Resumes on the first frame whose game time is at or after now + seconds (at the earliest the
// next frame; game time does not move while the application is paused).
struct WaitForSeconds {
    float seconds;
    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<RoutinePromise> h) noexcept;
    void await_resume() const noexcept {}
};

// Tests the condition once per frame, from the next frame on.
struct WaitUntil {
    std::function<bool()> condition;
    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<RoutinePromise> h) noexcept;
    void await_resume() const noexcept {}
};

// A handle to a started routine, for StopCoroutine.
class Coroutine {
  public:
    Coroutine() = default;
    explicit Coroutine(uint64_t id) : id_(id) {}
    uint64_t Id() const { return id_; }
    bool IsRunning() const;
    explicit operator bool() const { return IsRunning(); }
    friend bool operator==(Coroutine, Coroutine) = default;

  private:
    uint64_t id_ = 0;
};

}  // namespace eng
