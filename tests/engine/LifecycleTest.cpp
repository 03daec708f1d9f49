/*
 * Checks when components receive their callbacks and what the scene shows after objects are
 * created, moved, cloned, switched off or destroyed. Components write lines into one shared
 * journal, and the tests compare it with the exact expected order. Most tests build objects by
 * hand and step frames; the last one loads small scenes from JSON and lets a driver component act
 * in the middle of a chosen frame. The journal has to be cleared after the setup, or the setup's
 * own callbacks would show up in the comparison.
 */
#include <gtest/gtest.h>

#include <functional>
#include <map>

#include "EngineFixture.h"
#include "ProbeComponents.h"
#include "engine/core/Cloner.h"
#include "engine/core/Debug.h"
#include "engine/core/SceneManager.h"

using namespace eng;
using probe::Journal;
using probe::Probe;

namespace {

class Lifecycle : public EngineFixture {
  protected:
    // The journal outlives a single test, so lines left by an earlier one are dropped here.
    void SetUp() override {
        EngineFixture::SetUp();
        probe::RegisterProbes();
        Journal().clear();
    }
    // Activity is set before the component is added, so with active false the probe has not woken
    // when this returns. The label is set only after AddComponent, so an active probe logs its
    // Awake under the default label; clearing the journal removes those lines.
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
    // No label was set, so the lines carry the default "probe".
    EXPECT_EQ(Journal(), (Lines{"probe.Awake", "probe.OnEnable"}));
    Step();
    EXPECT_EQ(Journal(), (Lines{"probe.Awake", "probe.OnEnable", "probe.Start"}));
    // The update is counted although the journal has no line for it; a probe notes its updates
    // only when noteUpdates is set.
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
    // Switching off and on again repeats OnDisable and OnEnable, but Start does not come a second
    // time.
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
    // Makes an Update that wrongly ran after Destroy visible in the journal.
    a.noteUpdates = true;
    Destroy(&a.gameObject());
    EXPECT_FALSE(ref);
    EXPECT_EQ(ref.get(), nullptr);
    // get() gives null for a destroyed object, while access through the arrow throws.
    EXPECT_THROW((void)ref->label, MissingReference);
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
    // Children are disabled before their parent. Destroying a tree goes the other way, parent
    // first, as the callback table further down shows.
    EXPECT_EQ(Journal(), (Lines{"c.OnDisable", "p.OnDisable"}));
    Step();
    // Still 1, from the frame before the parent was switched off.
    EXPECT_EQ(child.updates, 1);
}

TEST_F(Lifecycle, ExceptionInOneUpdateLeavesTheOthersRunning) {
    Probe& a = Make("a");
    Probe& b = Make("b");
    Probe& c = Make("c");
    b.throwInUpdate = true;
    // The throwing probe sits between the other two, so a count of 3 on both sides shows that
    // neither the rest of a frame nor the following frames are lost.
    Step(3);
    EXPECT_EQ(a.updates, 3);
    EXPECT_EQ(c.updates, 3);
    EXPECT_TRUE(Debug::Contains(LogLevel::Error, "Exception in b (Probe) Update: boom in b"));
}

TEST_F(Lifecycle, StartsRunByExecutionOrderThenSceneOrder) {
    // Created first and therefore first in the scene, yet it must start second because the other
    // probe's execution order goes before it.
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
    EXPECT_EQ(Journal(),
              (Lines{"a.Focus(false)", "a.Pause(true)", "a.Pause(false)", "a.Focus(true)"}));
}

TEST_F(Lifecycle, GameTimeStandsStillWhilePaused) {
    Step(60);
    float before = Time::time();
    engine().Pause();
    Step(60);
    EXPECT_FLOAT_EQ(Time::time(), before);
    engine().Resume();
    Step(60);
    // Sixty steps make one second of game time. The frames stepped while paused must not be caught
    // up after resuming, which would give about two.
    EXPECT_NEAR(Time::time(), before + 1.0f, 1e-3);
}

TEST_F(Lifecycle, FindObjectOfTypeSkipsInactiveAndMatchesDerivedTypes) {
    Probe& hidden = Make("hidden", nullptr, false);
    (void)hidden;
    EXPECT_EQ(FindObjectOfType<Probe>(), nullptr);
    GameObject& go = GameObject::Create("early");
    auto& e = go.AddComponent<probe::EarlyProbe>();
    // A lookup by the base type finds the derived probe and passes over the inactive one, although
    // that was created earlier.
    EXPECT_EQ(FindObjectOfType<Probe>(), &e);
}

// Lookups are kept from one change to the next: every change that could alter an answer shows
// in the very next one.
TEST_F(Lifecycle, LookupsFollowEveryChangeOfObjectsComponentsActivityAndHierarchy) {
    // Created before "late" but given its probe after it, so the lookups below prove that results
    // follow scene order and not the order in which components were added.
    GameObject& holder = GameObject::Create("holder");
    Probe& late = Make("late");
    EXPECT_EQ(FindObjectOfType<Probe>(), &late);
    Probe& first = holder.AddComponent<Probe>();
    EXPECT_EQ(FindObjectOfType<Probe>(), &first);
    holder.SetActive(false);
    EXPECT_EQ(FindObjectOfType<Probe>(), &late);
    holder.SetActive(true);
    EXPECT_EQ(engine().FindObjectsOfType<Probe>(), (std::vector<Probe*>{&first, &late}));

    GameObject& shelf = GameObject::Create("shelf");
    late.transform().SetParent(&shelf.transform());
    GameObject& next = GameObject::Create("next", &shelf.transform());
    EXPECT_LT(engine().HierarchyIndexOf(late.gameObject()), engine().HierarchyIndexOf(next));
    next.transform().SetSiblingIndex(0);
    EXPECT_LT(engine().HierarchyIndexOf(next), engine().HierarchyIndexOf(late.gameObject()));
    // The probe's own object stays active; an inactive ancestor is enough to hide it from lookups.
    shelf.SetActive(false);
    EXPECT_EQ(engine().FindObjectsOfType<Probe>(), (std::vector<Probe*>{&first}));

    Destroy(&holder);  // freed at the end of the frame, but no longer found at once
    EXPECT_EQ(FindObjectOfType<Probe>(), nullptr);
    // The reference is still usable here because no frame has ended since Destroy.
    EXPECT_EQ(engine().HierarchyIndexOf(holder), -1);
    shelf.SetActive(true);
    EXPECT_EQ(FindObjectOfType<Probe>(), &late);
}

TEST_F(Lifecycle, CloneRemapsReferencesInsideTheTreeAndKeepsOthers) {
    Probe& outside = Make("outside");
    GameObject& root = GameObject::Create("tpl");
    GameObject& child = GameObject::Create("child", &root.transform());
    child.SetActive(false);
    Probe& rp = root.AddComponent<Probe>();
    Probe& cp = child.AddComponent<Probe>();
    // The root's two references point inside the tree and must lead to the copied child. The
    // child's buddy lies outside it and must stay the same object in the copy.
    rp.target = &child;
    rp.buddy = &cp;
    cp.buddy = &outside;
    rp.values = {1, 2, 3};
    rp.number = 7;
    root.transform().localPosition = {1, 2, 0};

    GameObject& copy = Instantiate(root);
    Probe* copyRoot = copy.GetComponent<Probe>();
    ASSERT_NE(copyRoot, nullptr);
    // Reached through the copy's own hierarchy, so the comparisons below fail if a reference still
    // leads to the original child.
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
    // "first" holds index 0, so the copy lands at 1.
    EXPECT_EQ(copy.transform().GetSiblingIndex(), 1);
    EXPECT_EQ(copy.transform().parent(), &parent.transform());
}

// Writes every frame callback into the journal, Update and LateUpdate included.
class Tracer : public Behaviour {
  public:
    std::string label = "tracer";
    // Exposes the label to scene JSON and to cloning. It is filled in before Awake, which is why a
    // loaded or cloned tracer already logs its first line under its own label.
    void Fields(FieldVisitor& v) override { v.Field("label", label); }
    void Note(const char* what) { Journal().push_back(label + "." + what); }
    void Awake() override { Note("Awake"); }
    void OnEnable() override { Note("OnEnable"); }
    void Start() override { Note("Start"); }
    void Update() override { Note("Update"); }
    void LateUpdate() override { Note("LateUpdate"); }
    void OnDisable() override { Note("OnDisable"); }
    void OnDestroy() override { Note("OnDestroy"); }
};

// Runs a test's action from its Update in a chosen frame, before every other Update.
class Driver : public Behaviour {
  public:
    // Keyed by frame number, where 1 is the first step after the scene is loaded. The test fills
    // the map after loading, since it is not among the fields a scene can set.
    std::map<int, std::function<void()>> actions;
    int ExecutionOrder() const override { return -100; }
    void Update() override {
        // Frames without an entry pass without doing anything.
        auto it = actions.find(Time::frameCount());
        if (it != actions.end()) it->second();
    }
};

TEST_F(Lifecycle, CallbackOrderByHowAnObjectComesAndGoes) {
    // The scenes below name these components by type, so both must be registered before a scene is
    // loaded.
    ComponentRegistry::Register<Tracer>("Tracer");
    ComponentRegistry::Register<Driver>("Driver");
    auto note = [](const char* what) { Journal().push_back(what); };
    auto find = [this](const char* path) { return engine().FindByPath(path); };
    struct Case {
        const char* name;
        // A list of JSON objects without the enclosing brackets. It must not be empty, because the
        // text put in front of it ends with a comma.
        const char* objects;  // besides the driver
        std::map<int, std::function<void()>> actions;
        int frames;
        // What stands before the first bar was logged by the load itself.
        const char* expected;  // "|" starts a frame
    };
    const std::vector<Case> cases = {
        {"created at scene load: all wake, then all start in the first frame",
         R"({"name":"A","components":[{"type":"Tracer","fields":{"label":"a"}}],
             "children":[{"name":"B","components":[{"type":"Tracer","fields":{"label":"b"}}]}]},
            {"name":"C","active":false,"components":[{"type":"Tracer","fields":{"label":"c"}}]})",
         {},
         2,
         "a.Awake a.OnEnable b.Awake b.OnEnable"
         " | a.Start b.Start a.Update b.Update a.LateUpdate b.LateUpdate"
         " | a.Update b.Update a.LateUpdate b.LateUpdate"},
        {"instantiated mid-frame: wakes inside the call, starts next frame",
         R"({"name":"A","components":[{"type":"Tracer","fields":{"label":"a"}}]},
            {"name":"Holder","active":false,"children":[
               {"name":"Tpl","components":[{"type":"Tracer","fields":{"label":"t"}}]}]})",
         {{1,
           [&] {
               // The two markers enclose the call, so "spawn t.Awake t.OnEnable spawned" proves
               // that the copy wakes before Instantiate returns. Its Start and first Update come
               // in the next frame.
               note("spawn");
               Instantiate(*find("Holder/Tpl"));
               note("spawned");
           }}},
         2,
         "a.Awake a.OnEnable"
         " | a.Start spawn t.Awake t.OnEnable spawned a.Update a.LateUpdate"
         " | t.Start a.Update t.Update a.LateUpdate t.LateUpdate"},
        {"instantiated and destroyed in the same frame: never starts",
         R"({"name":"Holder","active":false,"children":[
               {"name":"Tpl","components":[{"type":"Tracer","fields":{"label":"t"}}]}]})",
         {{1, [&] { Destroy(&Instantiate(*find("Holder/Tpl"))); }}},
         2,
         "| t.Awake t.OnEnable t.OnDisable t.OnDestroy |"},
        {"activated later: wakes inside SetActive, starts next frame, once",
         R"({"name":"A","components":[{"type":"Tracer","fields":{"label":"a"}}]},
            {"name":"L","active":false,"components":[{"type":"Tracer","fields":{"label":"l"}}]})",
         {{2,
           [&] {
               note("activate");
               // Runs in frame 2, so L wakes between the markers but gets no Update in that frame.
               find("L")->SetActive(true);
               note("activated");
           }},
          {3,
           [&] {
               // L has already started by the time the driver acts in frame 3, so the toggle adds
               // OnDisable and OnEnable without another Start, and L still updates in that frame.
               find("L")->SetActive(false);
               find("L")->SetActive(true);
           }}},
         3,
         "a.Awake a.OnEnable"
         " | a.Start a.Update a.LateUpdate"
         " | activate l.Awake l.OnEnable activated a.Update a.LateUpdate"
         " | l.Start l.OnDisable l.OnEnable a.Update l.Update a.LateUpdate l.LateUpdate"},
        {"destroyed mid-frame: no more frame calls, farewells at the end of the frame",
         R"({"name":"A","components":[{"type":"Tracer","fields":{"label":"a"}}],
             "children":[{"name":"B","components":[{"type":"Tracer","fields":{"label":"b"}}]}]},
            {"name":"C","components":[{"type":"Tracer","fields":{"label":"c"}}]})",
         {{2,
           [&] {
               note("destroy");
               // The driver runs before A and B have had their Update in frame 2, so both miss it.
               // Their OnDisable and OnDestroy follow only after C's LateUpdate.
               Destroy(find("A"));
               note("destroyed");
           }}},
         3,
         "a.Awake a.OnEnable b.Awake b.OnEnable c.Awake c.OnEnable"
         " | a.Start b.Start c.Start a.Update b.Update c.Update a.LateUpdate b.LateUpdate"
         " c.LateUpdate"
         " | destroy destroyed c.Update c.LateUpdate a.OnDisable a.OnDestroy b.OnDisable"
         " b.OnDestroy"
         " | c.Update c.LateUpdate"},
        {"deactivated before its turn: skipped that frame, back in its place when reactivated",
         R"({"name":"A","components":[{"type":"Tracer","fields":{"label":"a"}}]},
            {"name":"B","components":[{"type":"Tracer","fields":{"label":"b"}}]},
            {"name":"C","components":[{"type":"Tracer","fields":{"label":"c"}}]})",
         {{2, [&] { find("B")->SetActive(false); }}, {3, [&] { find("B")->SetActive(true); }}},
         3,
         "a.Awake a.OnEnable b.Awake b.OnEnable c.Awake c.OnEnable"
         " | a.Start b.Start c.Start a.Update b.Update c.Update a.LateUpdate b.LateUpdate"
         " c.LateUpdate"
         " | b.OnDisable a.Update c.Update a.LateUpdate c.LateUpdate"
         " | b.OnEnable a.Update b.Update c.Update a.LateUpdate b.LateUpdate c.LateUpdate"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Restart();
        SceneManager::RegisterSceneJson(
            "Order",
            std::string(
                R"({"scene":"Order","objects":[{"name":"Driver","components":[{"type":"Driver"}]},)") +
                c.objects + "]}");
        // Cleared just before the load, so that the journal begins with the callbacks of the
        // loaded objects.
        Journal().clear();
        ASSERT_TRUE(runner().LoadScene("Order"));
        // Set between the load and the first step; any later and an action for frame 1 would be
        // missed.
        find("Driver")->GetComponent<Driver>()->actions = c.actions;
        for (int f = 0; f < c.frames; ++f) {
            // The bar goes in before the step, so a frame without callbacks still leaves its mark.
            // The spawn-and-destroy case ends in such a bare bar.
            note("|");
            Step();
        }
        std::string got;
        // Joins with single spaces and none in front, so a case whose load logs nothing starts
        // directly with the bar.
        for (const std::string& line : Journal()) got += (got.empty() ? "" : " ") + line;
        EXPECT_EQ(got, c.expected);
    }
}

}  // namespace
