#pragma once
// What runs later, and when: routines (resumed once their wait is over), delayed calls (due by
// game time) and real-time delays (due by real time, also while paused). The engine calls each
// phase at its point of the frame; behaviours ask for work through their own calls.
//
// A routine belongs to the behaviour that started it, and each behaviour keeps its routines in a
// list of its own: ending them, when it is deactivated or destroyed, costs the routines it owns,
// not every routine of the game. The run list holds routines in the order they were started, which
// is the order they resume in.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Routine.h"

namespace eng {

class Behaviour;
class Engine;

class Scheduler {
  public:
    explicit Scheduler(Engine& engine) : engine_(engine) {}
    ~Scheduler();
    Scheduler(const Scheduler&) = delete;
    Scheduler& operator=(const Scheduler&) = delete;

    // Routines. `r` has run up to its first wait.
    Coroutine Adopt(Behaviour& owner, Routine r);
    void Stop(Behaviour& owner, uint64_t id);
    void StopAll(Behaviour& owner);
    static bool Owns(const Behaviour& owner, uint64_t id);
    size_t RoutineCount() const { return running_; }

    // Delayed calls; those of a destroyed behaviour are dropped when they come up.
    void AddInvoke(Behaviour& owner, std::string name, std::function<void()> fn, float delay);
    void CancelInvoke(Behaviour& owner, std::string_view name);
    bool IsInvoking(const Behaviour& owner, std::string_view name) const;

    // A call after `seconds` of real time; with an owner, dropped when the owner is gone.
    void AddRealtimeDelay(double seconds, const Object* owner, std::function<void()> fn);

    // The phases of the frame.
    void RunRealtimeDelays();
    void RunInvokes();
    void RunRoutines();

    // Destroys every routine frame and forgets every call (the engine is going away).
    void Clear();

  private:
    struct InvokeEntry {
        Behaviour* owner;
        std::shared_ptr<LifeToken> token;
        std::string name;
        std::function<void()> fn;
        double due;
        bool cancelled = false;
    };
    struct DelayEntry {
        std::shared_ptr<LifeToken> owner;
        bool owned;
        double due;
        std::function<void()> fn;
    };

    bool StepIfDue(RoutinePromise& p, double now);
    enum class Condition { Holds, Waits, Ended };  // Ended: the routine is gone
    Condition TestCondition(RoutinePromise& p, RoutinePromise& w);
    bool Finish(RoutinePromise& p);
    void MoveTo(RoutinePromise& p, size_t at);
    void End(RoutinePromise& p);  // off both lists, frame destroyed (or marked, if it is running)
    static void Link(Behaviour& owner, RoutinePromise& p);
    static void Unlink(RoutinePromise& p);
    bool Matches(const InvokeEntry& e, const Behaviour& owner, std::string_view name) const;

    Engine& engine_;
    std::vector<RoutinePromise*> routines_;  // in start order; blank where one ended
    size_t settled_ = 0;  // routines_ before this were in the list at the end of the last pass
    RoutinePromise* stepping_ = nullptr;  // the routine whose step is running
    size_t running_ = 0;
    uint64_t nextRoutineId_ = 1;
    std::vector<InvokeEntry> invokes_;
    std::vector<DelayEntry> delays_;
};

}  // namespace eng
