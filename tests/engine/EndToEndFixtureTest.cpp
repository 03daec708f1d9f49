// One small scene, loaded from its file, driven frame by frame: a button click starts a routine
// and a delayed call, a tap on a collider clones a template, and a scene switch keeps the
// persistent object.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "EngineFixture.h"
#include "engine/core/Assets.h"
#include "engine/core/Cloner.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Debug.h"
#include "engine/core/FieldVisitor.h"
#include "engine/core/SceneManager.h"

using namespace eng;

namespace {

// Keeps a single instance across scenes: the first to wake stores itself in Instance and marks its
// object persistent, and any later one destroys its own object.
class FixtureKeeper : public Behaviour {
  public:
    static inline Ref<FixtureKeeper> Instance;
    void Awake() override {
        // A Ref tests false once its object is destroyed, so a stale Instance does not block a new
        // keeper.
        if (Instance && Instance.get() != this) {
            Debug::Log("Second keeper removed");
            Destroy(&gameObject());
            return;
        }
        Instance = this;
        DontDestroyOnLoad(gameObject());
    }
};

class FixtureDirector : public Behaviour {
  public:
    Ref<GameObject> templateObject;
    Ref<GameObject> holder;
    std::string nextScene;
    int clones = 0;

    // These names are the keys under which the scene file supplies the fields; clones is left out
    // because it is only a counter kept at run time.
    void Fields(FieldVisitor& v) override {
        v.Field("template", templateObject);
        v.Field("holder", holder);
        v.Field("nextScene", nextScene);
    }
    // Called by the button through the handler registered in SetUp. It starts two independent
    // timers: the routine logs after 0.5 s and the scene switch comes after 2 s.
    void Begin(std::string word) {
        Debug::Log("Begin pressed: " + word);
        StartCoroutine(CountDown());
        Invoke(
            "Switch", [this] { SceneManager::LoadScene(nextScene); }, 2.0f);
    }
    Routine CountDown() {
        co_await WaitForSeconds{0.5f};
        Debug::Log("Half a second later");
    }
    // The template is hidden, so its copy has to be activated before it shows. The copy goes under
    // holder, which is why the test finds it at Holder/Template(Clone).
    void Spawn() {
        GameObject& copy = Instantiate(*templateObject, &holder->transform());
        copy.SetActive(true);
        ++clones;
        Debug::Log("Spawned " + copy.name + " with " +
                   std::to_string(copy.transform().childCount()) + " child");
    }
};

class FixtureTapTarget : public Behaviour {
  public:
    Ref<FixtureDirector> director;
    void Fields(FieldVisitor& v) override { v.Field("director", director); }
    void OnMouseDown() override {
        Debug::Log("Tapped " + gameObject().name);
        if (director) director->Spawn();
    }
};

std::string ReadFixture(const std::string& name) {
    std::ifstream in(std::string(RESTAURANT_TESTS_DIR) + "/engine/fixtures/scenes/" + name +
                     ".json");
    std::ostringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

// Prepares what the scene files refer to by name, such as component types, the Begin handler and
// the sprite, before a test loads a scene.
class EndToEnd : public EngineFixture {
  protected:
    void SetUp() override {
        EngineFixture::SetUp();
        ComponentRegistry::Register<FixtureKeeper>("FixtureKeeper");
        ComponentRegistry::Register<FixtureDirector>("FixtureDirector");
        ComponentRegistry::Register<FixtureTapTarget>("FixtureTapTarget");
        ComponentRegistry::RegisterHandler<FixtureDirector>("FixtureDirector", "Begin",
                                                            &FixtureDirector::Begin);
        // Instance is static and outlives a test, so a reference from an earlier one is dropped
        // first.
        FixtureKeeper::Instance.reset();
        Assets::AddSprite({"fixture_square", {1, 1}, "", "rect", {1, 1, 1, 1}});
        for (const char* name : {"Fixture", "FixtureSecond"})
            SceneManager::RegisterSceneJson(name, ReadFixture(name));
    }
};

TEST_F(EndToEnd, ClickTapRoutineDelayedCallAndSceneSwitch) {
    ASSERT_TRUE(runner().LoadScene("Fixture"));
    Step();
    Ref<FixtureKeeper> keeper = FixtureKeeper::Instance;
    GameObject* button = engine().FindByPath("Canvas/StartButton");
    ASSERT_NE(button, nullptr);

    ASSERT_TRUE(runner().TapObject("Canvas/StartButton"));
    EXPECT_TRUE(Debug::Contains("Begin pressed: go"));
    EXPECT_FALSE(Debug::Contains("Half a second later"));
    // 0.6 s is past the routine's 0.5 s wait but well short of the 2 s switch, so the first scene
    // is still there for the taps below.
    runner().StepSeconds(0.6);
    EXPECT_TRUE(Debug::Contains("Half a second later"));

    // The spot is drawn in front of the floor, so it takes the tap.
    runner().TapWorld({2, 3, 0});
    EXPECT_TRUE(Debug::Contains("Tapped Spot"));
    EXPECT_TRUE(Debug::Contains("Spawned Template(Clone) with 1 child"));
    GameObject* clone = engine().FindByPath("Holder/Template(Clone)");
    ASSERT_NE(clone, nullptr);
    EXPECT_TRUE(clone->activeInHierarchy());
    EXPECT_FALSE(engine().FindByPath("Template")->activeSelf());  // the template stays hidden
    // The clone's label points at the scene's director, outside the copied tree.
    auto* label = clone->transform().GetChild(0).gameObject().GetComponent<FixtureTapTarget>();
    EXPECT_EQ(label->director.get(),
              engine().FindByPath("Director")->GetComponent<FixtureDirector>());

    // A tap on the bare floor reaches the floor, which has no tap handler: nothing spawns.
    runner().TapWorld({-3, -5, 0});
    // The count still stands at 1 from the tap on the spot.
    EXPECT_EQ(engine().FindByPath("Director")->GetComponent<FixtureDirector>()->clones, 1);

    // The raw pointer must not be used once the switch destroys the clone, while a Ref can still
    // be asked whether its object lives.
    Ref<GameObject> oldClone(clone);
    EXPECT_TRUE(
        runner().StepUntil([] { return SceneManager::ActiveSceneName() == "FixtureSecond"; }, 200));
    Step();
    EXPECT_FALSE(oldClone);
    // The keeper survives the switch, and Instance still names the same one, because the second
    // scene's keeper removed itself in Awake.
    EXPECT_TRUE(keeper);
    EXPECT_EQ(FixtureKeeper::Instance.get(), keeper.get());
    EXPECT_TRUE(Debug::Contains("Second keeper removed"));
    EXPECT_NE(engine().FindByPath("Arrival"), nullptr);
    EXPECT_EQ(engine().FindByPath("Director"), nullptr);
}

}  // namespace
