// What is left pointing at an object after the scene that held it was unloaded: static
// instances and stored references read as empty, and nothing that was waiting for it (routine,
// delayed call, main-thread post, worker completion, real-time delay, event listener) runs
// against it. Every pending call below touches the object, so a delivery to the freed object
// shows up as a failed count here and as a use after free under the sanitizers.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "EngineFixture.h"
#include "engine/core/Cloner.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Debug.h"
#include "engine/core/Event.h"
#include "engine/core/MainThread.h"
#include "engine/core/SceneManager.h"
#include "engine/core/WorkerTasks.h"

using namespace eng;

namespace {

int g_deliveries = 0;  // calls that reached a victim

class Victim : public Behaviour {
  public:
    static inline Ref<Victim> Instance;
    static inline Event<int> CoinsChanged;  // a static game event
    std::function<void(Victim&)> armInUpdate;
    std::function<void(Victim&)> armOnDestroy;
    bool switchAfterArming = true;
    int touched = 0;

    void Awake() override { Instance = this; }
    void Update() override {
        if (!armInUpdate) return;
        auto arm = std::move(armInUpdate);
        armInUpdate = nullptr;
        arm(*this);
        if (switchAfterArming) SceneManager::LoadScene("New");
    }
    void OnDestroy() override {
        if (armOnDestroy) armOnDestroy(*this);
    }
    void Touch() {
        ++touched;
        ++g_deliveries;
    }
    Routine WaitThenTouch() {
        co_await WaitForSeconds{0.5f};
        Touch();
    }
    Routine WaitForCondition() {
        co_await WaitUntil{[this] {
            Touch();
            return false;
        }};
    }
};

// Uses the old scene's manager without checking it, as code that takes it for granted does.
class Caller : public Behaviour {
  public:
    int updates = 0;
    void Start() override { Victim::Instance->Touch(); }
    void Update() override { ++updates; }
};

class Liveness : public EngineFixture {
  protected:
    void SetUp() override {
        EngineFixture::SetUp();
        ComponentRegistry::Register<Victim>("Victim");
        ComponentRegistry::Register<Caller>("Caller");
        Victim::Instance.reset();
        Victim::CoinsChanged.Clear();
        g_deliveries = 0;
        SceneManager::RegisterSceneJson(
            "Old",
            R"({"scene":"Old","objects":[{"name":"Manager","components":[{"type":"Victim"}]}]})");
        SceneManager::RegisterSceneJson(
            "New",
            R"({"scene":"New","objects":[{"name":"Caller","components":[{"type":"Caller"}]}]})");
    }
    // Lets every kind of pending call come due: workers finish, a second of game and real time
    // passes, the event is raised.
    void LetEverythingComeDue() {
        for (int i = 0; i < 2; ++i) {
            engine().workers().RunPending();
            Victim::CoinsChanged.Raise(10);
            runner().StepSeconds(0.5);
        }
    }
};

TEST_F(Liveness, NothingRunsAgainstAnObjectOfAnUnloadedScene) {
    struct Case {
        const char* name;
        std::function<void(Victim&)> arm;
    };
    const std::vector<Case> cases = {
        {"a routine waiting for seconds", [](Victim& v) { v.StartCoroutine(v.WaitThenTouch()); }},
        {"a routine waiting for a condition",
         [](Victim& v) { v.StartCoroutine(v.WaitForCondition()); }},
        {"a delayed call",
         [](Victim& v) {
             v.Invoke(
                 "Later", [&v] { v.Touch(); }, 0.5f);
         }},
        {"a main-thread post", [](Victim& v) { MainThread::Post(&v, [&v] { v.Touch(); }); }},
        {"a worker task still running",
         [](Victim& v) { WorkerTasks::Run([] {}, [&v] { v.Touch(); }, &v); }},
        {"a worker task whose completion is queued",
         [](Victim& v) {
             WorkerTasks::Run([] {}, [&v] { v.Touch(); }, &v);
             Engine::Current().workers().RunPending();
         }},
        {"a real-time delay", [](Victim& v) { WorkerTasks::Delay(100, &v, [&v] { v.Touch(); }); }},
        {"a listener of a static event",
         [](Victim& v) { Victim::CoinsChanged.Add([&v](int) { v.Touch(); }, &v); }},
    };
    enum class Moment { KeptAlive, ArmedBeforeTheSwitch, ArmedDuringTheUnload };
    const struct {
        const char* name;
        Moment moment;
    } moments[] = {{"the object stays (control)", Moment::KeptAlive},
                   {"armed in the frame that switches scenes", Moment::ArmedBeforeTheSwitch},
                   {"armed by the object's own OnDestroy", Moment::ArmedDuringTheUnload}};

    for (const auto& m : moments) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.name) + ", " + m.name);
            Restart();
            Victim::Instance.reset();
            Victim::CoinsChanged.Clear();
            g_deliveries = 0;
            Debug::ClearRecords();
            ASSERT_TRUE(runner().LoadScene("Old"));
            Step();
            Ref<Victim> stored = Victim::Instance;
            Ref<GameObject> storedObject(&stored->gameObject());
            ASSERT_TRUE(stored);

            switch (m.moment) {
                case Moment::KeptAlive:
                    stored->switchAfterArming = false;
                    stored->armInUpdate = c.arm;
                    break;
                case Moment::ArmedBeforeTheSwitch:
                    stored->armInUpdate = c.arm;
                    break;
                case Moment::ArmedDuringTheUnload:
                    stored->armOnDestroy = c.arm;
                    stored->armInUpdate = [](Victim&) {};
                    break;
            }
            Step();
            LetEverythingComeDue();

            if (m.moment == Moment::KeptAlive) {
                EXPECT_GE(g_deliveries, 1);
                EXPECT_TRUE(Victim::Instance);
                EXPECT_EQ(SceneManager::ActiveSceneName(), "Old");
                continue;
            }
            EXPECT_EQ(SceneManager::ActiveSceneName(), "New");
            EXPECT_EQ(g_deliveries, 0);
            EXPECT_FALSE(Victim::Instance);
            EXPECT_EQ(Victim::Instance.get(), nullptr);
            EXPECT_THROW((void)Victim::Instance->touched, MissingReference);
            EXPECT_FALSE(stored);
            EXPECT_FALSE(storedObject);
            EXPECT_FALSE(Victim::CoinsChanged.HasListeners());
            EXPECT_EQ(engine().scheduler().RoutineCount(), 0u);
            EXPECT_EQ(engine().FindObjectOfType<Victim>(), nullptr);
        }
    }
}

TEST_F(Liveness, AnUncheckedCallThroughADeadInstanceEndsOnlyThatCallback) {
    ASSERT_TRUE(runner().LoadScene("Old"));
    Step();
    SceneManager::LoadScene("New");
    Step();  // the switch; the caller starts in the next frame
    Step(2);
    EXPECT_EQ(g_deliveries, 0);
    EXPECT_TRUE(Debug::Contains(LogLevel::Error, "Exception in Caller (Caller) Start:"));
    EXPECT_TRUE(Debug::Contains(LogLevel::Error, "has been destroyed or was never set"));
    auto* caller = engine().FindObjectOfType<Caller>();
    ASSERT_NE(caller, nullptr);
    EXPECT_EQ(caller->updates, 2);  // its Start failed, its frames go on
}

TEST_F(Liveness, EventRaiseWorksOnASnapshotOfItsListeners) {
    GameObject& owner = GameObject::Create("Owner");
    auto& v = owner.AddComponent<Victim>();
    Event<int> changed;
    std::vector<std::string> heard;
    Event<int>::Id second = 0;
    changed.Add([&](int n) {
        heard.push_back("first " + std::to_string(n));
        changed.Remove(second);  // removed during the raise: still hears this one
        changed.Add([&](int m) { heard.push_back("late " + std::to_string(m)); });
    });
    second = changed.Add([&](int n) { heard.push_back("second " + std::to_string(n)); });
    changed.Add([&](int n) { heard.push_back("owned " + std::to_string(n)); }, &v);
    changed.Remove(9999);  // not there: nothing happens

    changed.Raise(1);
    EXPECT_EQ(heard, (std::vector<std::string>{"first 1", "second 1", "owned 1"}));
    heard.clear();
    Destroy(&owner);  // its listener leaves at once, before the end of the frame
    changed.Raise(2);
    EXPECT_EQ(heard, (std::vector<std::string>{"first 2", "late 2"}));
}

}  // namespace

namespace {

TEST_F(Liveness, ChildrenGivenToADoomedParentGoWithIt) {
    GameObject& parent = GameObject::Create("Parent");
    GameObject& tpl = GameObject::Create("Tpl");
    tpl.AddComponent<Victim>();
    Step();
    Destroy(&parent);
    GameObject& made = GameObject::Create("Made", &parent.transform());
    made.AddComponent<Victim>();
    GameObject& copy = Instantiate(tpl, &parent.transform());
    GameObject& moved = GameObject::Create("Moved");
    moved.AddComponent<Victim>();
    moved.transform().SetParent(&parent.transform());
    Ref<Victim> added = &parent.AddComponent<Victim>();
    Ref<GameObject> refs[] = {&made, &copy, &moved};
    Step(3);
    for (auto& r : refs) EXPECT_FALSE(r);
    EXPECT_FALSE(added);
    EXPECT_EQ(engine().FindObjectsOfType<Victim>().size(), 1u);  // the template's
}

}  // namespace

namespace {

// Leaves a puff of smoke under its own object when it goes.
class Smoker : public Behaviour {
  public:
    bool destroyIt = false;
    void OnDestroy() override {
        GameObject& puff = GameObject::Create("Puff", &transform());
        puff.AddComponent<Victim>();
        if (destroyIt) Destroy(&puff);
    }
};

TEST_F(Liveness, ObjectsMadeUnderADyingObjectByItsFarewellGoWithIt) {
    for (bool destroyIt : {false, true}) {
        SCOPED_TRACE(destroyIt ? "and destroyed at once" : "left alone");
        Restart();
        GameObject& box = GameObject::Create("Box");
        box.AddComponent<Smoker>().destroyIt = destroyIt;
        Step();
        Destroy(&box);
        Step(3);
        EXPECT_EQ(engine().FindObjectsOfType<Victim>().size(), 0u);
        EXPECT_EQ(engine().FindByPath("Box/Puff"), nullptr);
    }
}

}  // namespace

namespace {

// Drops a leftover at the top of the scene when it goes, as an effect spawned on removal does.
class Spiller : public Behaviour {
  public:
    void OnDisable() override { GameObject::Create("Leftover").AddComponent<Victim>(); }
};

TEST_F(Liveness, ObjectsMadeByFarewellsDuringASceneSwitchLeaveWithTheOldScene) {
    ComponentRegistry::Register<Spiller>("Spiller");
    SceneManager::RegisterSceneJson(
        "Spill", R"({"scene":"Spill","objects":[{"name":"S","components":[{"type":"Spiller"}]}]})");
    ASSERT_TRUE(runner().LoadScene("Spill"));
    Step();
    SceneManager::LoadScene("New");
    Step(2);
    EXPECT_EQ(SceneManager::ActiveSceneName(), "New");
    EXPECT_EQ(engine().FindByPath("Leftover"), nullptr);
    EXPECT_EQ(engine().FindObjectOfType<Victim>(), nullptr);
    EXPECT_FALSE(Victim::Instance);
}

}  // namespace
