// Callbacks that change the world under the pass that called them: an object destroyed at once
// from Update or Start, a deferred destroy overtaken by an immediate one, a handler that keeps
// re-arming itself, an OnDisable that adds a component, a routine that fails before its first
// wait. A mistake here shows up as a wrong count and as a use after free under the sanitizers.
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>

#include "EngineFixture.h"
#include "ProbeComponents.h"
#include "engine/core/Debug.h"

using namespace eng;
using probe::Journal;
using probe::Probe;

namespace {

// Runs whatever the test arms, once, from the named callback.
class Actor : public Behaviour {
  public:
    std::function<void()> onUpdate, onStart, onDisable;
    int updates = 0;
    void Start() override { Fire(onStart); }
    void Update() override {
        ++updates;
        Fire(onUpdate);
    }
    void OnDisable() override { Fire(onDisable); }

  private:
    static void Fire(std::function<void()>& f) {
        if (!f) return;
        auto once = std::move(f);
        f = nullptr;
        once();
    }
};

class CallbackSafety : public EngineFixture {
  protected:
    void SetUp() override {
        EngineFixture::SetUp();
        probe::RegisterProbes();
        Journal().clear();
    }
    Actor& MakeActor(const std::string& name) {
        return GameObject::Create(name).AddComponent<Actor>();
    }
};

TEST_F(CallbackSafety, DestroyImmediateFromUpdateLeavesEveryOtherUpdateOncePerFrame) {
    Actor& killer = MakeActor("killer");
    Actor& victim = MakeActor("victim");
    Actor& after = MakeActor("after");
    Step();
    ASSERT_EQ(after.updates, 1);
    killer.onUpdate = [&victim] { DestroyImmediate(&victim.gameObject()); };
    Step();
    EXPECT_EQ(killer.updates, 2);
    EXPECT_EQ(after.updates, 2);
    Step();
    EXPECT_EQ(after.updates, 3);
    EXPECT_EQ(engine().FindObjectsOfType<Actor>().size(), 2u);
}

TEST_F(CallbackSafety, DestroyImmediateOfAParentTakesAChildAlreadyQueuedForDestroy) {
    GameObject& parent = GameObject::Create("parent");
    parent.AddComponent<Probe>().label = "parent";
    GameObject& child = GameObject::Create("child", &parent.transform());
    child.AddComponent<Probe>().label = "child";
    Journal().clear();
    Destroy(&child);
    DestroyImmediate(&parent);
    EXPECT_EQ(Journal(), (std::vector<std::string>{"parent.OnDisable", "parent.OnDestroy",
                                                   "child.OnDisable", "child.OnDestroy"}));
    Step(2);  // the end-of-frame flush must not see the freed child again
    EXPECT_EQ(Journal().size(), 4u);
    EXPECT_EQ(engine().FindByPath("parent"), nullptr);
}

TEST_F(CallbackSafety, AStartThatDestroysALaterOneAtOnceSkipsItsStart) {
    Actor& first = MakeActor("first");
    GameObject& later = GameObject::Create("later");
    later.AddComponent<Probe>().label = "later";
    first.onStart = [&later] { DestroyImmediate(&later); };
    Journal().clear();
    Step();
    EXPECT_EQ(Journal(), (std::vector<std::string>{"later.OnDisable", "later.OnDestroy"}));
    EXPECT_EQ(first.updates, 1);
}

TEST_F(CallbackSafety, AFailingHandlerThatReArmsItselfIsNamedInTheLog) {
    Actor& a = MakeActor("a");
    a.Invoke(
        "SpawnWave",
        [&a] {
            // Enough new requests to move the list of delayed calls.
            for (int i = 0; i < 64; ++i)
                a.Invoke(
                    "SpawnWave", [] {}, 10);
            throw std::runtime_error("wave failed");
        },
        0);
    Step();
    EXPECT_TRUE(Debug::Contains(LogLevel::Error, "SpawnWave: wave failed"));
    EXPECT_TRUE(a.IsInvoking("SpawnWave"));
}

TEST_F(CallbackSafety, AnOnDisableThatAddsAComponentStillDisablesTheRest) {
    GameObject& go = GameObject::Create("go");
    Actor& first = go.AddComponent<Actor>();
    go.AddComponent<Probe>().label = "second";
    first.onDisable = [&go] {
        for (int i = 0; i < 8; ++i) go.AddComponent<Probe>().label = "added";
    };
    Step();
    Journal().clear();
    go.SetActive(false);
    EXPECT_EQ(Journal(), (std::vector<std::string>{"second.OnDisable"}));
    go.SetActive(true);
    EXPECT_EQ(Journal().size(), 1u + 8 * 2 + 1);  // the added ones wake with the object
}

class Failing : public Behaviour {
  public:
    Routine FailAtOnce() {
        throw std::runtime_error("failed before waiting");
        co_return;
    }
};

TEST_F(CallbackSafety, ARoutineThatFailsBeforeItsFirstWaitIsReported) {
    Failing& f = GameObject::Create("f").AddComponent<Failing>();
    Coroutine c = f.StartCoroutine(f.FailAtOnce());
    EXPECT_FALSE(c.IsRunning());
    EXPECT_TRUE(Debug::Contains(LogLevel::Error, "failed before waiting"));
    EXPECT_EQ(engine().scheduler().RoutineCount(), 0u);
}

}  // namespace
