// A headless run as the command line makes it, which must repeat on every machine: a worker task
// started in a frame is done before the next frame begins and is delivered in that frame's
// main-thread phase, real-time waits follow the headless clock, and no request leaves the
// machine.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "LoopbackHttpServer.h"
#include "TempFolder.h"
#include "engine/backend/headless/HeadlessRunner.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/WorkerTasks.h"
#include "engine/platform/Application.h"
#include "engine/platform/Http.h"
#include "engine/setup/EngineState.h"

using namespace eng;

namespace {

std::vector<std::string>& Journal() {
    static std::vector<std::string> j;
    return j;
}

void Note(const std::string& what) {
    Journal().push_back(what + "@" + std::to_string(Time::frameCount()));
}

// Starts one worker task in its first Update, and notes every Update after it.
class TaskStarter : public Behaviour {
  public:
    void Update() override {
        Note("update");
        if (started_) return;
        started_ = true;
        WorkerTasks::Run([] { Note("work"); }, [] { Note("delivered"); }, this);
        Note("started");
    }

  private:
    bool started_ = false;
};

class RepeatableRun : public ::testing::Test {
  protected:
    void SetUp() override {
        Journal().clear();
        HeadlessOptions o;  // the command line's run
        o.dataDir = folder_.path().string();
        runner_ = std::make_unique<HeadlessRunner>(o);
    }
    void TearDown() override {
        runner_.reset();
        EngineState::Reset();
    }
    testsupport::TempFolder folder_;
    std::unique_ptr<HeadlessRunner> runner_;
};

TEST_F(RepeatableRun, AWorkerTaskEndsWithItsFrameAndIsDeliveredInTheNext) {
    GameObject::Create("Starter").AddComponent<TaskStarter>();
    runner_->Step();
    // Nothing ran inside the call that started it; it ran once the frame was over.
    EXPECT_EQ(Journal(), (std::vector<std::string>{"update@1", "started@1", "work@1"}));
    runner_->Step();
    EXPECT_EQ(Journal(), (std::vector<std::string>{"update@1", "started@1", "work@1", "delivered@2",
                                                   "update@2"}));
}

TEST_F(RepeatableRun, RealTimeWaitsFollowTheHeadlessClockAndItsJumps) {
    GameObject& owner = GameObject::Create("Owner");
    WorkerTasks::Delay(500, &owner, [] { Note("half a second"); });
    runner_->Step(29);
    EXPECT_TRUE(Journal().empty());
    runner_->Step();
    EXPECT_EQ(Journal(), std::vector<std::string>{"half a second@30"});

    // A real-time wait also ends while the game is paused, when the phone's clock has moved on.
    WorkerTasks::Delay(60000, &owner, [] { Note("a minute"); });
    runner_->engine().Pause();
    runner_->JumpClock(60);
    runner_->Step();
    EXPECT_EQ(Journal().back(), "a minute@31");
}

TEST_F(RepeatableRun, NoRequestLeavesTheMachine) {
    testsupport::LoopbackHttpServer server([](const std::string&) {
        return testsupport::LoopbackHttpServer::Reply{200, "{}"};
    });
    EXPECT_EQ(Application::internetReachability(), NetworkReachability::NotReachable);
    auto request = Http::Get(server.Url("/time"));
    EXPECT_FALSE(request->isDone());
    runner_->Step(2);
    ASSERT_TRUE(request->isDone());
    EXPECT_FALSE(request->response.ok);
    EXPECT_EQ(request->response.error, Http::kOfflineError);
    EXPECT_EQ(server.requestCount(), 0);
}

}  // namespace
