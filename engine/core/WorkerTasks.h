#pragma once
// Work off the main thread (the save read, HTTP) whose completion is posted back to the main
// thread. The window runs it on real threads. Between frames (headless and offscreen runs) a task
// started in a frame runs to its end before the next frame begins and is delivered in that
// frame's main-thread phase, so a run repeats exactly on every machine. In manual mode nothing
// runs until the test says so, so tests decide when a worker finishes.
#include <atomic>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "engine/core/Object.h"

namespace eng {

class WorkerTasks {
  public:
    enum class Mode { Threads, BetweenFrames, Manual };
    // `work` runs on a worker; its exceptions are caught and logged. Then `onMain` runs on the
    // main thread (dropped if `owner` is gone).
    static void Run(std::function<void()> work, std::function<void()> onMain, const Object* owner);
    // A real-time wait (runs while paused too); `onMain` is called on the main thread after it.
    static void Delay(int milliseconds, const Object* owner, std::function<void()> onMain);

    explicit WorkerTasks(Mode mode) : mode_(mode) {}
    ~WorkerTasks();
    void SetMode(Mode m) { mode_ = m; }
    Mode mode() const { return mode_; }
    // Manual mode: runs the queued work items now (on this thread) and posts their completions.
    int RunPending();
    // Between frames: the same, called by the frame driver; nothing in the other modes.
    void FinishBetweenFrames() {
        if (mode_ == Mode::BetweenFrames) RunPending();
    }
    size_t PendingCount();
    void JoinAll();

  private:
    friend class Engine;
    struct Job {
        std::function<void()> work;
        std::function<void()> onMain;
        std::shared_ptr<LifeToken> owner;
        bool owned;
    };
    void Execute(Job job);
    Mode mode_;
    std::mutex mutex_;
    std::deque<Job> pending_;
    struct Worker {
        std::thread thread;
        std::shared_ptr<std::atomic<bool>> done;
    };
    void JoinFinished();
    std::vector<Worker> threads_;
};

}  // namespace eng
