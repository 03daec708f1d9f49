// Per-frame processing is opt-in: Update and LateUpdate reach only the behaviours whose class
// overrides them, and only while they are enabled on an active object. A behaviour that leaves
// and comes back takes its old place in the order, and the lists stay right when the callbacks
// change them during the pass.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "EngineFixture.h"
#include "ProbeComponents.h"

using namespace eng;
using probe::Journal;

namespace {

using Lines = std::vector<std::string>;

class UpdateOnly : public Behaviour {
  public:
    int updates = 0;
    void Update() override { ++updates; }
};

class LateOnly : public Behaviour {
  public:
    int lateUpdates = 0;
    void LateUpdate() override { ++lateUpdates; }
};

class NoFrameCallbacks : public Behaviour {
  public:
    bool started = false;
    void Start() override { started = true; }
};

// A station-like base and a class derived from it, each calling the base first.
class Walker : public Behaviour {
  public:
    int steps = 0;
    int lateSteps = 0;
    void Update() override {
        Behaviour::Update();
        ++steps;
    }
    void LateUpdate() override {
        Behaviour::LateUpdate();
        ++lateSteps;
    }
};

class GuidedWalker : public Walker {
  public:
    int hints = 0;
    void Update() override {
        Walker::Update();
        ++hints;
    }
};

// Overrides the frame callbacks where only the engine's virtual call reaches them.
class PrivateUpdater : public Behaviour {
  public:
    int updates = 0;
    int lateUpdates = 0;

  private:
    void Update() override { ++updates; }
    void LateUpdate() override { ++lateUpdates; }
};

// Notes its Update in the journal and runs what the test gives it, each frame.
class Noted : public Behaviour {
  public:
    std::string label;
    std::function<void()> onUpdate;
    void Update() override {
        Journal().push_back(label);
        if (onUpdate) onUpdate();
    }
};

class EarlyNoted : public Noted {
  public:
    int ExecutionOrder() const override { return -10; }
};

class UpdateLists : public EngineFixture {
  protected:
    void SetUp() override {
        EngineFixture::SetUp();
        Journal().clear();
    }
    template <class T = Noted>
    T& MakeNoted(const std::string& label) {
        T& n = GameObject::Create(label).AddComponent<T>();
        n.label = label;
        return n;
    }
    // The journal of one frame, as "a b c".
    std::string Frame() {
        Journal().clear();
        Step();
        std::string out;
        for (const std::string& line : Journal()) out += (out.empty() ? "" : " ") + line;
        return out;
    }
};

TEST_F(UpdateLists, OnlyOverridingBehavioursOfActiveObjectsAreCalled) {
    Step();
    const size_t engineUpdates = engine().UpdateCount();
    const size_t engineLateUpdates = engine().LateUpdateCount();
    auto& updater = GameObject::Create("updater").AddComponent<UpdateOnly>();
    auto& late = GameObject::Create("late").AddComponent<LateOnly>();
    auto& plain = GameObject::Create("plain").AddComponent<NoFrameCallbacks>();
    GameObject& hiddenObject = GameObject::Create("hidden");
    hiddenObject.SetActive(false);
    auto& hidden = hiddenObject.AddComponent<UpdateOnly>();
    auto& off = GameObject::Create("off").AddComponent<UpdateOnly>();
    off.SetEnabled(false);
    Step(3);
    EXPECT_EQ(updater.updates, 3);
    EXPECT_EQ(late.lateUpdates, 3);
    EXPECT_TRUE(plain.started);
    EXPECT_EQ(hidden.updates, 0);
    EXPECT_EQ(off.updates, 0);
    EXPECT_EQ(engine().UpdateCount(), engineUpdates + 1);
    EXPECT_EQ(engine().LateUpdateCount(), engineLateUpdates + 1);

    hiddenObject.SetActive(true);
    off.SetEnabled(true);
    Step();
    EXPECT_EQ(hidden.updates, 1);
    EXPECT_EQ(off.updates, 1);
    EXPECT_EQ(engine().UpdateCount(), engineUpdates + 3);

    updater.SetEnabled(false);
    Destroy(&late.gameObject());
    hiddenObject.SetActive(false);
    Step();
    EXPECT_EQ(updater.updates, 4);
    EXPECT_EQ(hidden.updates, 1);
    EXPECT_EQ(engine().UpdateCount(), engineUpdates + 1);
    EXPECT_EQ(engine().LateUpdateCount(), engineLateUpdates);
}

TEST_F(UpdateLists, AnOverrideRunsWhetherItCallsTheBaseOrIsPrivate) {
    auto& walker = GameObject::Create("walker").AddComponent<Walker>();
    auto& guided = GameObject::Create("guided").AddComponent<GuidedWalker>();
    auto& hidden = GameObject::Create("hidden").AddComponent<PrivateUpdater>();
    Step(5);
    EXPECT_EQ(hidden.updates, 5);
    EXPECT_EQ(hidden.lateUpdates, 5);
    EXPECT_EQ(walker.steps, 5);
    EXPECT_EQ(walker.lateSteps, 5);
    EXPECT_EQ(guided.steps, 5);
    EXPECT_EQ(guided.hints, 5);
    EXPECT_EQ(guided.lateSteps, 5);
}

TEST_F(UpdateLists, ABehaviourThatComesBackKeepsItsPlaceInTheOrder) {
    Noted& a = MakeNoted("a");
    MakeNoted("b");
    MakeNoted("c");
    EarlyNoted& early = MakeNoted<EarlyNoted>("early");  // created last, runs first
    EXPECT_EQ(Frame(), "early a b c");
    a.SetEnabled(false);
    early.gameObject().SetActive(false);
    EXPECT_EQ(Frame(), "b c");
    early.gameObject().SetActive(true);
    EXPECT_EQ(Frame(), "early b c");
    a.SetEnabled(true);
    EXPECT_EQ(Frame(), "early a b c");
}

TEST_F(UpdateLists, ChangesDuringThePassReachEachBehaviourOncePerFrame) {
    Noted& a = MakeNoted("a");
    Noted& b = MakeNoted("b");
    Noted& c = MakeNoted("c");
    Noted& d = MakeNoted("d");
    Step();
    // Within one pass: a leaves and takes c with it, b brings both back. a is behind the pass
    // and waits for the next frame, c is ahead of it and runs in this one; d leaves before its
    // turn.
    a.onUpdate = [&] {
        a.SetEnabled(false);
        c.SetEnabled(false);
    };
    b.onUpdate = [&] {
        a.SetEnabled(true);
        c.SetEnabled(true);
        d.gameObject().SetActive(false);
    };
    EXPECT_EQ(Frame(), "a b c");
    // Over frames: b sends a away after its turn, and in the next frame brings it back behind
    // the pass, and d ahead of it.
    a.onUpdate = nullptr;
    b.onUpdate = [&] { a.SetEnabled(false); };
    EXPECT_EQ(Frame(), "a b c");
    b.onUpdate = [&] {
        a.SetEnabled(true);
        d.gameObject().SetActive(true);
    };
    EXPECT_EQ(Frame(), "b c d");
    b.onUpdate = nullptr;
    EXPECT_EQ(Frame(), "a b c d");
}

}  // namespace
