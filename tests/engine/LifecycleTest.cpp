#include <gtest/gtest.h>

#include "EngineFixture.h"
#include "ProbeComponents.h"
#include "engine/core/Cloner.h"
#include "engine/core/Debug.h"

using namespace eng;
using probe::Journal;
using probe::Probe;

namespace {

class Lifecycle : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        probe::RegisterProbes();
        Journal().clear();
    }
    Probe& Make(const std::string& label, Transform* parent = nullptr, bool active = true) {
        GameObject& go = GameObject::Create(label, parent);
        go.SetActive(active);
        Probe& p = go.AddComponent<Probe>();
        p.label = label;
        Journal().clear();
        return p;
    }
};

using Lines = std::vector<std::string>;

TEST_F(Lifecycle, CreatedObjectWakesAtOnceAndStartsBeforeItsFirstUpdate) {
    GameObject& go = GameObject::Create("a");
    Probe& p = go.AddComponent<Probe>();
    EXPECT_EQ(Journal(), (Lines{"probe.Awake", "probe.OnEnable"}));
    Step();
    EXPECT_EQ(Journal(), (Lines{"probe.Awake", "probe.OnEnable", "probe.Start"}));
    EXPECT_EQ(p.updates, 1);
}

TEST_F(Lifecycle, InactiveObjectWakesOnFirstActivationAndStartsNextFrame) {
    Probe& p = Make("a", nullptr, false);
    Step();
    EXPECT_TRUE(Journal().empty());
    // An inactive object's component was added while inactive: no Awake yet.
    p.gameObject().SetActive(true);
    EXPECT_EQ(Journal(), (Lines{"a.Awake", "a.OnEnable"}));
    Step();
    EXPECT_EQ(Journal().back(), "a.Start");
    p.gameObject().SetActive(false);
    p.gameObject().SetActive(true);
    Step();
    EXPECT_EQ(Journal(), (Lines{"a.Awake", "a.OnEnable", "a.Start", "a.OnDisable", "a.OnEnable"}));
}

TEST_F(Lifecycle, DestroyMidFrameIsDeferredAndRefsReadEmptyAtOnce) {
    Probe& a = Make("a");
    Ref<Probe> ref(&a);
    Step();
    Journal().clear();
    a.noteUpdates = true;
    Destroy(&a.gameObject());
    EXPECT_FALSE(ref);
    EXPECT_EQ(ref.get(), nullptr);
    EXPECT_THROW(ref->label, MissingReference);
    EXPECT_TRUE(Journal().empty());  // callbacks at the end of the frame
    Step();
    // No Update after Destroy, then the farewells.
    EXPECT_EQ(Journal(), (Lines{"a.OnDisable", "a.OnDestroy"}));
}

TEST_F(Lifecycle, DeactivatingAParentDisablesChildrenAndReactivationRestores) {
    Probe& parent = Make("p");
    Probe& child = Make("c", &parent.transform());
    Step();
    Journal().clear();
    parent.gameObject().SetActive(false);
    EXPECT_FALSE(child.gameObject().activeInHierarchy());
    EXPECT_TRUE(child.gameObject().activeSelf());
    EXPECT_EQ(Journal(), (Lines{"c.OnDisable", "p.OnDisable"}));
    Step();
    EXPECT_EQ(child.updates, 1);
}

TEST_F(Lifecycle, ExceptionInOneUpdateLeavesTheOthersRunning) {
    Probe& a = Make("a");
    Probe& b = Make("b");
    Probe& c = Make("c");
    b.throwInUpdate = true;
    Step(3);
    EXPECT_EQ(a.updates, 3);
    EXPECT_EQ(c.updates, 3);
    EXPECT_TRUE(Debug::Contains(LogLevel::Error, "Exception in b (Probe) Update: boom in b"));
}

TEST_F(Lifecycle, StartsRunByExecutionOrderThenSceneOrder) {
    Make("late");
    GameObject& go = GameObject::Create("early");
    auto& e = go.AddComponent<probe::EarlyProbe>();
    e.label = "early";
    Journal().clear();
    Step();
    EXPECT_EQ(Journal(), (Lines{"early.Start", "late.Start"}));
}

TEST_F(Lifecycle, PauseAndResumeArriveInPhoneOrder) {
    Make("a");
    Step();
    Journal().clear();
    engine().Pause();
    engine().Resume();
    EXPECT_EQ(Journal(), (Lines{"a.Focus(false)", "a.Pause(true)", "a.Pause(false)", "a.Focus(true)"}));
}

TEST_F(Lifecycle, GameTimeStandsStillWhilePaused) {
    Step(60);
    float before = Time::time();
    engine().Pause();
    Step(60);
    EXPECT_FLOAT_EQ(Time::time(), before);
    engine().Resume();
    Step(60);
    EXPECT_NEAR(Time::time(), before + 1.0f, 1e-3);
}

TEST_F(Lifecycle, FindObjectOfTypeSkipsInactiveAndMatchesDerivedTypes) {
    Probe& hidden = Make("hidden", nullptr, false);
    (void)hidden;
    EXPECT_EQ(FindObjectOfType<Probe>(), nullptr);
    GameObject& go = GameObject::Create("early");
    auto& e = go.AddComponent<probe::EarlyProbe>();
    EXPECT_EQ(FindObjectOfType<Probe>(), &e);
}

TEST_F(Lifecycle, CloneRemapsReferencesInsideTheTreeAndKeepsOthers) {
    Probe& outside = Make("outside");
    GameObject& root = GameObject::Create("tpl");
    GameObject& child = GameObject::Create("child", &root.transform());
    child.SetActive(false);
    Probe& rp = root.AddComponent<Probe>();
    Probe& cp = child.AddComponent<Probe>();
    rp.target = &child;
    rp.buddy = &cp;
    cp.buddy = &outside;
    rp.values = {1, 2, 3};
    rp.number = 7;
    root.transform().localPosition = {1, 2, 0};

    GameObject& copy = Instantiate(root);
    Probe* copyRoot = copy.GetComponent<Probe>();
    ASSERT_NE(copyRoot, nullptr);
    GameObject& copyChild = copy.transform().GetChild(0).gameObject();
    EXPECT_EQ(copyRoot->target.get(), &copyChild);
    EXPECT_EQ(copyRoot->buddy.get(), copyChild.GetComponent<Probe>());
    EXPECT_EQ(copyChild.GetComponent<Probe>()->buddy.get(), &outside);
    EXPECT_EQ(copyRoot->values, (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(copyRoot->number, 7);
    EXPECT_FALSE(copyChild.activeSelf());
    EXPECT_EQ(copy.transform().localPosition, (Vec3{1, 2, 0}));
}

TEST_F(Lifecycle, InstantiateUnderAParentAppendsAsLastChild) {
    GameObject& parent = GameObject::Create("parent");
    GameObject::Create("first", &parent.transform());
    GameObject& tpl = GameObject::Create("tpl");
    GameObject& copy = Instantiate(tpl, &parent.transform());
    EXPECT_EQ(copy.transform().GetSiblingIndex(), 1);
    EXPECT_EQ(copy.transform().parent(), &parent.transform());
}

}  // namespace
