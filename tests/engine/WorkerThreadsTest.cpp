// Workers on real threads, as the desktop runs them: the work happens off the main thread and
// its results reach the game only through the main-thread queue. These run under
// ThreadSanitizer too.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "LoopbackHttpServer.h"
#include "engine/core/Engine.h"
#include "engine/core/MainThread.h"
#include "engine/core/WorkerTasks.h"
#include "engine/platform/Http.h"

namespace {

constexpr int kFrameLimit = 20000;  // with a short sleep each, a generous bound

class WorkerThreads : public ::testing::Test {
  protected:
    eng::Engine engine{{.workers = eng::WorkerTasks::Mode::Threads}};
    const std::thread::id main = std::this_thread::get_id();

    // Runs frames until `done` holds, sleeping a little between them as a real frame would.
    template <class Done>
    bool RunFramesUntil(Done done) {
        for (int i = 0; i < kFrameLimit && !done(); ++i) {
            engine.Tick(0.02f);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return done();
    }
};

TEST_F(WorkerThreads, ManyWorkersHandTheirResultsBackOnTheMainThread) {
    constexpr int kJobs = 24;
    std::vector<int> results(kJobs, 0);  // each worker writes its own slot
    std::atomic<int> offMain{0};
    int delivered = 0;
    bool allOnMain = true;
    for (int i = 0; i < kJobs; ++i) {
        eng::WorkerTasks::Run(
            [&, i] {
                if (std::this_thread::get_id() != main) ++offMain;
                results[static_cast<size_t>(i)] = i * i;
            },
            [&, i] {
                allOnMain = allOnMain && std::this_thread::get_id() == main;
                delivered += results[static_cast<size_t>(i)] == i * i ? 1 : 0;
            },
            nullptr);
    }
    EXPECT_EQ(delivered, 0);  // never inside the call that started the work
    ASSERT_TRUE(RunFramesUntil([&] { return delivered == kJobs; }));
    EXPECT_EQ(offMain.load(), kJobs);
    EXPECT_TRUE(allOnMain);
}

TEST_F(WorkerThreads, PostsFromOtherThreadsArriveWholeAndInTheirOrderWhileFramesRun) {
    constexpr int kThreads = 4;
    constexpr int kPosts = 300;
    std::vector<std::vector<int>> seen(kThreads);
    std::vector<std::thread> posters;
    for (int t = 0; t < kThreads; ++t)
        posters.emplace_back([&seen, t] {
            for (int n = 0; n < kPosts; ++n)
                eng::MainThread::Post([&seen, t, n] { seen[static_cast<size_t>(t)].push_back(n); });
        });
    auto all = [&] {
        size_t total = 0;
        for (const auto& s : seen) total += s.size();
        return total == static_cast<size_t>(kThreads * kPosts);
    };
    // Frames drain the queue while the posters are still filling it.
    const bool arrived = RunFramesUntil(all);
    for (auto& p : posters) p.join();
    ASSERT_TRUE(arrived);
    for (const auto& s : seen) {
        ASSERT_EQ(s.size(), static_cast<size_t>(kPosts));
        for (int n = 0; n < kPosts; ++n) ASSERT_EQ(s[static_cast<size_t>(n)], n);
    }
}

TEST_F(WorkerThreads, AnHttpReplyFetchedOnAWorkerIsHandedOverInAFrame) {
    testsupport::LoopbackHttpServer server([](const std::string& path) {
        return testsupport::LoopbackHttpServer::Reply{200, "served " + path};
    });
    int calls = 0;
    auto request = eng::Http::Get(server.Url("/menu"), {}, [&](const eng::HttpRequestState& s) {
        ++calls;
        EXPECT_EQ(s.response.body, "served /menu");
    });
    EXPECT_FALSE(request->isDone());
    ASSERT_TRUE(RunFramesUntil([&] { return request->isDone(); }));
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(request->response.ok);
    EXPECT_EQ(request->response.status, 200);
}

}  // namespace
