/*
 * Runs work away from the main thread and sends its completion back through the engine's
 * main-thread queue. Execute starts one thread per job in Threads mode and otherwise parks the job
 * in pending_, which RunPending drains on the calling thread. Both routes post the completion
 * after the work, even when the work threw. The mutex guards pending_ and threads_, and it is
 * released before a parked job runs or a thread is joined.
 */
#include "engine/core/WorkerTasks.h"

#include <algorithm>
#include <iterator>

#include "engine/core/Debug.h"
#include "engine/core/Engine.h"

namespace eng {

void WorkerTasks::Run(std::function<void()> work, std::function<void()> onMain,
                      const Object* owner) {
    // The last flag records that an owner was given, so an ownerless job is told apart without
    // reading the token.
    Engine::Current().workers().Execute(
        {std::move(work), std::move(onMain), owner ? owner->Token() : nullptr, owner != nullptr});
}

void WorkerTasks::Delay(int milliseconds, const Object* owner, std::function<void()> onMain) {
    // Dividing by a double keeps fractions: 250 ms becomes 0.25 s, not 0.
    Engine::Current().scheduler().AddRealtimeDelay(milliseconds / 1000.0, owner, std::move(onMain));
}

namespace {
// Nothing escapes a worker: a failure is logged and the completion still goes back.
void RunWork(const std::function<void()>& work) {
    try {
        work();
    } catch (const std::exception& e) {
        Debug::LogError(std::string("Worker task failed: ") + e.what());
    } catch (...) {
        Debug::LogError("Worker task failed");
    }
}
}  // namespace

WorkerTasks::~WorkerTasks() { JoinAll(); }

void WorkerTasks::Execute(Job job) {
    if (mode_ != Mode::Threads) {
        std::lock_guard lock(mutex_);
        pending_.push_back(std::move(job));
        return;
    }
    MainThreadQueue* queue = &Engine::Current().mainThread();
    JoinFinished();
    auto done = std::make_shared<std::atomic<bool>>(false);
    std::lock_guard lock(mutex_);
    std::thread t([queue, done, job = std::move(job)]() mutable {
        RunWork(job.work);
        if (job.onMain) queue->Post(job.owner, job.owned, std::move(job.onMain));
        // Set last, so a thread that JoinFinished picks has only to return and the join hardly
        // waits.
        done->store(true);
    });
    threads_.push_back({std::move(t), std::move(done)});
}

int WorkerTasks::RunPending() {
    int n = 0;
    for (;;) {
        Job job;
        {
            std::lock_guard lock(mutex_);
            if (pending_.empty()) break;
            // Taken out under the lock but run after it, so work may call Execute without
            // deadlocking; a job it parks is run by this same loop.
            job = std::move(pending_.front());
            pending_.pop_front();
        }
        RunWork(job.work);
        if (job.onMain)
            Engine::Current().mainThread().Post(job.owner, job.owned, std::move(job.onMain));
        ++n;
    }
    return n;
}

size_t WorkerTasks::PendingCount() {
    std::lock_guard lock(mutex_);
    return pending_.size();
}

void WorkerTasks::JoinAll() {
    std::vector<Worker> threads;
    {
        std::lock_guard lock(mutex_);
        // Emptying the list first lets the joins wait without the lock.
        threads.swap(threads_);
    }
    for (auto& w : threads)
        if (w.thread.joinable()) w.thread.join();
}

// Finished workers are joined as new ones start, so a long session keeps no idle threads.
void WorkerTasks::JoinFinished() {
    std::vector<Worker> finished;
    {
        std::lock_guard lock(mutex_);
        auto split = std::partition(threads_.begin(), threads_.end(),
                                    [](const Worker& w) { return !w.done->load(); });
        std::move(split, threads_.end(), std::back_inserter(finished));
        threads_.erase(split, threads_.end());
    }
    for (auto& w : finished)
        if (w.thread.joinable()) w.thread.join();
}

}  // namespace eng
