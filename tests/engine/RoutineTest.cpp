/*
 * Starts coroutines, delayed calls and worker tasks on behaviours, steps the engine by hand and
 * checks in which frame things happen. Runner supplies routines that write to a log, often with
 * the frame number, while Looper counts the steps of endless routines and the destruction of their
 * frames. The tests pin down the order within a frame and what ends pending work: finishing,
 * stopping, an exception, deactivation or the death of the owner. Frame numbers count from the
 * fixture's start, so adding or removing a Step shifts the expected logs.
 */
#include <gtest/gtest.h>

#include "EngineFixture.h"
#include "engine/core/Debug.h"
#include "engine/platform/Clock.h"

using namespace eng;

namespace {

class Runner : public Behaviour {
  public:
    std::vector<std::string> log;
    bool flag = false;
    int frames = 0;

    // Logs "begin" before any wait, so a caller sees it as soon as StartCoroutine returns. A wait
    // of 0 still takes one frame per step.
    Routine Counting(int steps, float wait) {
        log.push_back("begin");
        for (int i = 0; i < steps; ++i) {
            co_await WaitForSeconds{wait};
            log.push_back("tick@" + std::to_string(Time::frameCount()));
        }
        log.push_back("end");
    }
    Routine Child() {
        log.push_back("child begin");
        co_await NextFrame{};
        log.push_back("child end");
    }
    // Awaiting Child runs it up to its own first wait within the same step, and Parent goes on in
    // the step in which Child ends.
    Routine Parent() {
        log.push_back("parent begin");
        co_await Child();
        log.push_back("parent end");
    }
    Routine Waiting() {
        co_await WaitUntil{[this] { return flag; }};
        log.push_back("flag seen@" + std::to_string(Time::frameCount()));
    }
    Routine Throwing() {
        co_await NextFrame{};
        throw std::runtime_error("routine failed");
    }
    // Tags a line with the current frame, so a log shows both the order and the frame of each
    // step.
    std::string At(const char* what) {
        std::string line = what;
        line += '@';
        line += std::to_string(Time::frameCount());
        return line;
    }
    Routine Grandchild() {
        log.push_back(At("grandchild"));
        co_await NextFrame{};
        log.push_back(At("grandchild end"));
    }
    Routine Middle() {
        co_await Grandchild();
        co_await WaitForSeconds{0.04f};
        log.push_back(At("middle end"));
    }
    // Passes through three kinds of wait at different depths: next frame in Grandchild, a time in
    // Middle and a condition here.
    Routine Outer() {
        co_await Middle();
        co_await WaitUntil{[this] { return flag; }};
        log.push_back(At("outer end"));
    }
    // The name is taken by value because a coroutine copies its parameters into its frame; a
    // reference to the caller's temporary string would dangle after the first wait.
    Routine Tagged(std::string name, int kind) {
        if (kind == 0) co_await NextFrame{};
        if (kind == 1) co_await WaitForSeconds{0};
        if (kind == 2) co_await WaitUntil{[] { return true; }};
        log.push_back(name);
    }
    Routine SelfDeactivating() {
        log.push_back("before");
        gameObject().SetActive(false);
        log.push_back("after deactivation, same step");
        co_await NextFrame{};
        log.push_back("never");
    }
};

// Counts its routine frames as they go, and the steps its routines take.
class Looper : public Behaviour {
  public:
    // A local of this type is destroyed with the coroutine frame that holds it. The loops never
    // return, so in these tests the count rises only when the engine destroys a suspended frame.
    struct FrameEnd {
        int* ended;
        ~FrameEnd() { ++*ended; }
    };
    int ticks = 0;
    Routine Loop(int* ended) {
        FrameEnd end{ended};
        for (;;) {
            co_await NextFrame{};
            ++ticks;
        }
    }
    // Keeps two frames alive, its own and that of the Loop it awaits, so ending it adds two to the
    // count.
    Routine Nested(int* ended) {
        FrameEnd end{ended};
        co_await Loop(ended);
    }
};

class Routines : public EngineFixture {
  protected:
    // Makes the object on first use. The pointer is not cleared when a test destroys the object,
    // so r() must not be called after that.
    Runner& r() {
        if (!runner_) runner_ = &GameObject::Create("r").AddComponent<Runner>();
        return *runner_;
    }
    Runner* runner_ = nullptr;
    // Routine frames still alive at the end of a test end with the engine in TearDown, so what
    // they count into must outlive the test body.
    int ended = 0;
};

TEST_F(Routines, RunsAtOnceToItsFirstWaitThenOnLaterFrames) {
    r().StartCoroutine(r().Counting(2, 0));
    EXPECT_EQ(r().log, (std::vector<std::string>{"begin"}));
    Step(2);
    EXPECT_EQ(r().log, (std::vector<std::string>{"begin", "tick@1", "tick@2", "end"}));
}

TEST_F(Routines, TimedWaitResumesOnTheFirstFrameAtOrAfterItsTime) {
    r().StartCoroutine(r().Counting(1, 0.5f));
    // 0.3 s is short of the 0.5 s wait, and the second step, at 0.6 s, is the first frame past it.
    runner().StepFrame(0.3f);
    EXPECT_EQ(r().log.size(), 1u);
    runner().StepFrame(0.3f);  // t = 0.6
    EXPECT_EQ(r().log.back(), "end");
}

TEST_F(Routines, NestedRoutineResumesItsParentWhenItEnds) {
    r().StartCoroutine(r().Parent());
    EXPECT_EQ(r().log, (std::vector<std::string>{"parent begin", "child begin"}));
    Step();
    EXPECT_EQ(r().log,
              (std::vector<std::string>{"parent begin", "child begin", "child end", "parent end"}));
}

// Each routine of a chain waits in its own way in turn: the chain resumes where its innermost
// routine waits, and goes on in its parent when that one ends.
TEST_F(Routines, AChainOfRoutinesWaitsWhereverItsInnermostRoutineWaits) {
    r().StartCoroutine(r().Outer());
    Step(6);  // the grandchild ends in frame 1, the timed wait of 0.04 s in frame 4
    EXPECT_EQ(r().log,
              (std::vector<std::string>{"grandchild@0", "grandchild end@1", "middle end@4"}));
    // Six frames have passed with the flag down, so the condition is first met in the seventh.
    r().flag = true;
    Step();
    EXPECT_EQ(r().log.back(), "outer end@7");
    EXPECT_EQ(engine().scheduler().RoutineCount(), 0u);
}

// Whatever they wait for, routines due in one frame resume in the order they were started, and
// one started in a frame's Update waits for the next frame's routine phase.
class LateStarter : public Behaviour {
  public:
    Runner* runner = nullptr;
    void Update() override {
        // Frame 2 ends with nothing new in the log, which shows that a routine started in Update
        // is not resumed by its own frame; it logs in frame 3.
        if (Time::frameCount() == 2) runner->StartCoroutine(runner->Tagged("started in Update", 0));
    }
};

TEST_F(Routines, RoutinesDueInOneFrameResumeInTheOrderTheyStarted) {
    r().StartCoroutine(r().Tagged("seconds", 1));
    r().StartCoroutine(r().Tagged("until", 2));
    r().StartCoroutine(r().Tagged("next frame", 0));
    GameObject::Create("starter").AddComponent<LateStarter>().runner = &r();
    Step();
    EXPECT_EQ(r().log, (std::vector<std::string>{"seconds", "until", "next frame"}));
    Step();
    EXPECT_EQ(r().log.size(), 3u);
    Step();
    EXPECT_EQ(r().log.back(), "started in Update");
}

TEST_F(Routines, WaitUntilTestsOncePerFrame) {
    r().StartCoroutine(r().Waiting());
    Step(3);
    EXPECT_TRUE(r().log.empty());
    // Setting the flag between frames wakes nothing by itself; the routine sees it when the fourth
    // frame tests the condition.
    r().flag = true;
    Step();
    EXPECT_EQ(r().log, (std::vector<std::string>{"flag seen@4"}));
}

TEST_F(Routines, DeactivationEndsRoutinesAndReactivationDoesNotResumeThem) {
    r().StartCoroutine(r().Counting(5, 0));
    Step();
    // Both calls come with no frame between them. The routine must therefore end inside
    // SetActive(false), since a check made in the next frame would find the object active again.
    r().gameObject().SetActive(false);
    r().gameObject().SetActive(true);
    Step(5);
    EXPECT_EQ(r().log, (std::vector<std::string>{"begin", "tick@1"}));
    EXPECT_EQ(engine().scheduler().RoutineCount(), 0u);
}

TEST_F(Routines, AStepThatDeactivatesItsObjectFinishesItsSynchronousPart) {
    // The routine switches off its own object while it is still running. A coroutine frame may be
    // destroyed only while suspended, so the step goes on to its next co_await before the routine
    // can end.
    r().StartCoroutine(r().SelfDeactivating());
    Step(2);
    EXPECT_EQ(r().log, (std::vector<std::string>{"before", "after deactivation, same step"}));
}

TEST_F(Routines, ADyingObjectEndsItsOwnRoutinesAtOnceAndNoOthers) {
    std::vector<Looper*> loopers;
    for (int i = 0; i < 200; ++i) {
        auto& l = GameObject::Create("looper").AddComponent<Looper>();
        l.StartCoroutine(l.Loop(&ended));
        l.StartCoroutine(l.Nested(&ended));
        loopers.push_back(&l);
    }
    Step();
    // Takes the even loopers, so the later loops start at 1 and touch only survivors.
    for (size_t i = 0; i < loopers.size(); i += 2) Destroy(&loopers[i]->gameObject());
    // Checked before any Step: the frames are gone by the time Destroy returns. RoutineCount
    // counts started routines and not the awaited ones, so 100 survivors give 200 and not 300.
    EXPECT_EQ(ended, 100 * 3);  // a loop, and a routine awaiting another, for each
    EXPECT_EQ(engine().scheduler().RoutineCount(), 200u);
    Step();
    int survivorTicks = 0;
    for (size_t i = 1; i < loopers.size(); i += 2) survivorTicks += loopers[i]->ticks;
    EXPECT_EQ(survivorTicks, 100 * 4);  // two frames of two loops each

    Looper& resting = *loopers[1];
    resting.gameObject().SetActive(false);
    EXPECT_EQ(ended, 100 * 3 + 3);
    EXPECT_EQ(engine().scheduler().RoutineCount(), 198u);
    resting.gameObject().SetActive(true);
    Step();
    // The resting looper keeps its four ticks from two frames, while its neighbour has run a third
    // frame with two loops.
    EXPECT_EQ(resting.ticks, 4);
    EXPECT_EQ(loopers[3]->ticks, 6);
}

TEST_F(Routines, StopCoroutineAndDestroyEndThem) {
    Coroutine c = r().StartCoroutine(r().Counting(5, 0));
    // The handle follows the routine's state, so it can be asked, or stopped again, after the
    // routine has ended.
    EXPECT_TRUE(c.IsRunning());
    r().StopCoroutine(c);
    EXPECT_FALSE(c.IsRunning());
    r().StopCoroutine(c);  // stopping twice does nothing
    r().StartCoroutine(r().Counting(5, 0));
    Destroy(&r().gameObject());
    Step(3);
    EXPECT_EQ(engine().scheduler().RoutineCount(), 0u);
}

TEST_F(Routines, ExceptionInAStepIsLoggedAndEndsOnlyThatRoutine) {
    // The failing routine is started first and so resumes first; the counting one must still get
    // its turn in that frame and reach its end.
    r().StartCoroutine(r().Throwing());
    r().StartCoroutine(r().Counting(2, 0));
    Step(3);
    EXPECT_TRUE(Debug::Contains(LogLevel::Error, "routine failed"));
    EXPECT_EQ(r().log.back(), "end");
}

TEST_F(Routines, StartOnAnInactiveObjectIsRefused) {
    r().gameObject().SetActive(false);
    Coroutine c = r().StartCoroutine(r().Counting(1, 0));
    EXPECT_FALSE(c.IsRunning());
    EXPECT_TRUE(Debug::Contains(LogLevel::Error, "inactive"));
}

TEST_F(Routines, InvokeFiresEachRequestOnceAndEndsWithItsBehaviour) {
    int calls = 0;
    // Two requests under one name stay separate. The first fires at 0.3 s, the second is still
    // waiting for 0.5 s, and CancelInvoke by name removes it before the long step that would have
    // fired it.
    r().Invoke(
        "Tick", [&] { ++calls; }, 0.25f);
    r().Invoke(
        "Tick", [&] { ++calls; }, 0.5f);
    runner().StepFrame(0.2f);
    EXPECT_EQ(calls, 0);
    runner().StepFrame(0.1f);
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(r().IsInvoking("Tick"));
    r().CancelInvoke("Tick");
    runner().StepFrame(1.0f);
    EXPECT_EQ(calls, 1);
    r().Invoke(
        "Later", [&] { ++calls; }, 0.1f);
    r().gameObject().SetActive(false);  // delayed calls outlive deactivation
    runner().StepFrame(0.2f);
    EXPECT_EQ(calls, 2);
    r().gameObject().SetActive(true);
    // The object is destroyed before 0.1 s has passed, so this call is dropped and the count stays
    // at 2.
    r().Invoke(
        "Gone", [&] { ++calls; }, 0.1f);
    Destroy(&r().gameObject());
    runner().StepFrame(0.2f);
    runner().StepFrame(0.2f);
    EXPECT_EQ(calls, 2);
}

TEST_F(Routines, DelayedCallsDueInAFrameRunBeforeTheRoutinesDueInIt) {
    r().StartCoroutine(r().Counting(1, 0.5f));
    // Both are due at 0.5 s and the routine was started first, so the log's order comes from the
    // phases of the frame and not from the order of the requests.
    r().Invoke(
        "Ring", [this] { r().log.push_back("invoke@" + std::to_string(Time::frameCount())); },
        0.5f);
    runner().StepFrame(0.6f);
    EXPECT_EQ(r().log, (std::vector<std::string>{"begin", "invoke@1", "tick@1", "end"}));
}

TEST_F(Routines, MainThreadPostsNeverArriveInsideTheCallThatMadeThem) {
    bool delivered = false;
    MainThread::Post(&r(), [&] { delivered = true; });
    EXPECT_FALSE(delivered);
    Step();
    EXPECT_TRUE(delivered);
    // Starts as true and only the callback clears it, so it stays true if the post dies with its
    // owner.
    bool dropped = true;
    MainThread::Post(&r(), [&] { dropped = false; });
    Destroy(&r().gameObject());
    Step();
    EXPECT_TRUE(dropped);
}

TEST_F(Routines, WorkerCompletionComesBackOnALaterFrame) {
    int result = 0;
    bool done = false;
    WorkerTasks::Run([&] { result = 42; }, [&] { done = true; }, &r());
    EXPECT_EQ(engine().workers().PendingCount(), 1u);
    // The work runs in this call, but its completion waits for the next frame: result is set while
    // done is still false.
    engine().workers().RunPending();
    EXPECT_EQ(result, 42);
    EXPECT_FALSE(done);
    Step();
    EXPECT_TRUE(done);
}

TEST_F(Routines, RealtimeDelayRunsWhilePausedAndIsDroppedWithItsOwner) {
    int calls = 0;
    WorkerTasks::Delay(100, &r(), [&] { ++calls; });
    engine().Pause();
    // The delay is 100 ms of real time. 50 ms is too little, and 110 ms in total is enough
    // although the game is paused throughout.
    runner().StepFrame(0.05f);
    EXPECT_EQ(calls, 0);
    runner().StepFrame(0.06f);
    EXPECT_EQ(calls, 1);
    WorkerTasks::Delay(100, &r(), [&] { ++calls; });
    Destroy(&r().gameObject());
    runner().StepFrame(0.2f);
    runner().StepFrame(0.2f);
    EXPECT_EQ(calls, 1);
}

TEST_F(Routines, TheWallClockMovesWithTheFrames) {
    DateTime before = Clock::UtcNow();
    runner().StepSeconds(2.0);
    EXPECT_NEAR((Clock::UtcNow() - before).TotalSeconds(), 2.0, 0.02);
    runner().JumpClock(3600);
    // Measured from the same start, so the two seconds of frames and the jump add up to 3602.
    EXPECT_NEAR((Clock::UtcNow() - before).TotalSeconds(), 3602.0, 0.02);
}

}  // namespace
