/*
 * Loads scenes from JSON text and checks both the objects that come out and the state that remains
 * when a text is refused. The Scenes fixture registers the component types and two good scenes;
 * tests load one at once through runner().LoadScene, or ask through SceneManager::LoadScene and
 * let the next Step carry it out. What woke up is read from the shared Journal, so it is cleared
 * before the load being judged. BadScenes reuses the fixture and runs a table of broken texts
 * against a loaded First, each with the error it must log.
 */
#include <gtest/gtest.h>

#include "EngineFixture.h"
#include "ProbeComponents.h"
#include "engine/core/Debug.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"

using namespace eng;
using probe::Journal;
using probe::Probe;

namespace {

// The persistent manager pattern: the first copy survives scene loads, a later copy removes
// itself as soon as it is created.
class Keeper : public Behaviour {
  public:
    // Static, so it outlives a single test; Scenes::SetUp resets it, or the first Keeper of the
    // next test could be judged against an old one.
    static inline Ref<Keeper> Instance;
    int visits = 0;
    void Awake() override {
        // The visit is counted on the surviving copy, because this one is about to go. The early
        // return keeps the newcomer from taking over Instance or marking itself persistent.
        if (Instance && Instance.get() != this) {
            ++Instance->visits;
            Destroy(&gameObject());
            return;
        }
        Instance = this;
        DontDestroyOnLoad(gameObject());
    }
};

class Scenes : public EngineFixture {
  protected:
    // The base fixture goes first, then the component types, since a scene that names an
    // unregistered type is refused when it loads. The journal is cleared last so that each test
    // starts with an empty one.
    void SetUp() override {
        EngineFixture::SetUp();
        probe::RegisterProbes();
        ComponentRegistry::Register<Keeper>("Keeper");
        Keeper::Instance.reset();
        Journal().clear();
        // A refers to b before b is listed, so references can only be resolved once the objects
        // exist. A parent is stricter: B may name "a" because A comes earlier, while the table
        // below refuses a parent listed later.
        SceneManager::RegisterSceneJson("First", R"({"scene":"First","objects":[
            {"id":"keeper","name":"Keeper","components":[{"type":"Keeper"}]},
            {"id":"a","name":"A","components":[{"type":"Probe","fields":{"label":"a","number":3,
                 "target":{"ref":"b"},"buddy":{"ref":"b"},"values":[4,5]}}]},
            {"id":"b","name":"B","parent":"a","active":false,"components":[{"type":"Probe","fields":{"label":"b"}}]}
        ]})");
        // This scene brings its own Keeper, which makes it the second copy when it is loaded after
        // First.
        SceneManager::RegisterSceneJson("Second", R"({"scene":"Second","objects":[
            {"name":"Keeper","components":[{"type":"Keeper"}]},
            {"name":"C","components":[{"type":"Probe","fields":{"label":"c"}}]}
        ]})");
    }
};

TEST_F(Scenes, LoadsObjectsFieldsAndReferences) {
    // Loading through the runner takes effect before the call returns, so the objects can be
    // looked up without a Step.
    ASSERT_TRUE(runner().LoadScene("First"));
    GameObject* a = engine().FindByPath("A");
    GameObject* b = engine().FindByPath("A/B");
    ASSERT_TRUE(a && b);
    auto* pa = a->GetComponent<Probe>();
    EXPECT_EQ(pa->number, 3);
    EXPECT_EQ(pa->target.get(), b);
    EXPECT_EQ(pa->buddy.get(), b->GetComponent<Probe>());
    EXPECT_EQ(pa->values, (std::vector<int>{4, 5}));
    EXPECT_FALSE(b->activeInHierarchy());
    // B is inactive, so its Probe has its fields filled in but has not woken: no "b." line may
    // appear.
    EXPECT_EQ(Journal(), (std::vector<std::string>{"a.Awake", "a.OnEnable"}));
    EXPECT_EQ(SceneManager::ActiveSceneName(), "First");
}

TEST_F(Scenes, LoadAtEndOfFrameKeepsPersistentObjectsAndDropsTheSecondCopy) {
    ASSERT_TRUE(runner().LoadScene("First"));
    // Both are held as Ref, which turns false when its object is destroyed; a raw pointer to A
    // could not be tested after the scene change.
    Ref<Keeper> first = Keeper::Instance;
    Ref<Probe> a = engine().FindByPath("A")->GetComponent<Probe>();
    Step();
    SceneManager::LoadScene("Second");
    EXPECT_EQ(SceneManager::ActiveSceneName(), "First");  // not before the end of the frame
    Step();
    EXPECT_EQ(SceneManager::ActiveSceneName(), "Second");
    EXPECT_FALSE(a);  // the old scene's objects are gone
    EXPECT_TRUE(first);
    EXPECT_EQ(Keeper::Instance.get(), first.get());
    // One visit proves that the Keeper of Second did wake up and found the first one, rather than
    // never having been created.
    EXPECT_EQ(first->visits, 1);
    // One more frame before counting, so that the copy that destroyed itself has left the engine.
    Step();
    EXPECT_EQ(engine().FindObjectsOfType<Keeper>().size(), 1u);
    ASSERT_NE(engine().FindByPath("C"), nullptr);
}

TEST_F(Scenes, UnknownSceneNameKeepsTheCurrentScene) {
    ASSERT_TRUE(runner().LoadScene("First"));
    // The request itself reports nothing here; the failure is looked for after the Step that would
    // have changed the scene.
    SceneManager::LoadScene("Nowhere");
    Step();
    EXPECT_EQ(SceneManager::ActiveSceneName(), "First");
    EXPECT_TRUE(Debug::Contains(LogLevel::Error, "Scene 'Nowhere' couldn't be loaded"));
}

// One row of the table: the scene text, and a piece of the message that the log must contain.
struct BadScene {
    std::string json;
    const char* error;
};

// A value nested far deeper than any field is.
std::string DeepValue() {
    // The brackets balance, so this is valid JSON and the expected complaint is only that label
    // wants a text. Code that recursed once per bracket could run out of stack before getting that
    // far.
    std::string s = R"({"objects":[{"components":[{"type":"Probe","fields":{"label":)";
    s += std::string(100000, '[') + std::string(100000, ']');
    return s + "}}]}]}";
}

// Objects inside objects, far deeper than any scene is.
std::string DeepChildren() {
    // Each round opens one object with a children list and the second loop closes them again, so
    // the text is well formed and only its depth of 300 is wrong.
    std::string s = R"({"objects":[)";
    for (int i = 0; i < 300; ++i) s += R"({"children":[)";
    for (int i = 0; i < 300; ++i) s += "]}";
    return s + "]}";
}

class BadScenes : public Scenes, public ::testing::WithParamInterface<BadScene> {};

// First is loaded beforehand so that a failed load has something to damage. The object count is
// compared for equality, which catches both leftovers of the bad scene and losses from the old
// one.
TEST_P(BadScenes, FailWithOneClearErrorAndLeaveNothingBehind) {
    ASSERT_TRUE(runner().LoadScene("First"));
    size_t before = engine().Objects().size();
    // The same name is registered for each row, which is why some expected messages begin with
    // "scene 'Bad'".
    SceneManager::RegisterSceneJson("Bad", GetParam().json);
    // First has just written its own Awake lines; without this clear the final check for an empty
    // journal would fail.
    Journal().clear();
    EXPECT_FALSE(runner().LoadScene("Bad"));
    EXPECT_TRUE(Debug::Contains(LogLevel::Error, GetParam().error)) << GetParam().error;
    EXPECT_EQ(engine().Objects().size(), before);
    EXPECT_EQ(SceneManager::ActiveSceneName(), "First");
    EXPECT_TRUE(Journal().empty());  // nothing of the bad file woke up
}

// The expected texts name the place as a path from the root, $, with list positions counted from
// 0. In the NUL row the part before the NUL is 14 characters long and a valid empty scene by
// itself, so a reader that stopped there would load it without complaint. The layer 4294967296 is
// 2^32, which would become 0 if it were cut to 32 bits instead of refused.
INSTANTIATE_TEST_SUITE_P(
    Table, BadScenes,
    ::testing::Values(
        BadScene{"{not json", "scene 'Bad': $: not valid JSON"},
        BadScene{std::string(R"({"objects":[]})") + '\0' + "{\"objects\":[{}]}",
                 "scene 'Bad': $: the text holds a NUL character at byte 14"},
        BadScene{R"({"objects":[{"components":[{"type":"Nope"}]}]})",
                 "$.objects[0].components[0].type: unknown component \"Nope\""},
        BadScene{R"({"objects":[{"components":[{"type":"Probe","fields":{"lable":"x"}}]}]})",
                 "$.objects[0].components[0].fields.lable: unknown field"},
        BadScene{R"({"objects":[{"components":[{"type":"Probe","fields":{"number":"7"}}]}]})",
                 "$.objects[0].components[0].fields.number: expected a whole number"},
        BadScene{
            R"({"objects":[{"components":[{"type":"Probe","fields":{"target":{"ref":"ghost"}}}]}]})",
            "fields.target: unknown object id \"ghost\""},
        BadScene{
            R"({"objects":[{"id":"x"},{"id":"y","components":[{"type":"Probe","fields":{"buddy":{"ref":"x"}}}]}]})",
            "fields.buddy: the referenced object has no component of the field's type"},
        BadScene{R"({"objects":[{"parent":"later"},{"id":"later"}]})",
                 "$.objects[0].parent: unknown parent"},
        BadScene{R"({"objects":[{"components":[{"type":"Probe","fields":{"values":[1,"two"]}}]}]})",
                 "fields.values[1]: expected a whole number"},
        BadScene{
            R"({"objects":[{"components":[{"type":"FeedbackSequence","fields":{"steps":[{"kind":"wobble"}]}}]}]})",
            "fields.steps[0].kind: unknown value \"wobble\""},
        BadScene{
            R"({"objects":[{"components":[{"type":"SpriteRenderer","fields":{"sprite":"no_such_sprite"}}]}]})",
            "fields.sprite: unknown sprite \"no_such_sprite\""},
        // Values of the wrong JSON type, wherever they sit, are the same clear error.
        BadScene{"[1,2]", "scene 'Bad': $: expected an object"},
        BadScene{R"({"objects":{"id":"a"}})", "$.objects: expected a list of objects"},
        BadScene{R"({"objects":[5]})", "$.objects[0]: expected an object"},
        BadScene{R"({"objects":[{"name":5}]})", "$.objects[0].name: expected a text"},
        BadScene{R"({"objects":[{"id":["a"]}]})", "$.objects[0].id: expected a text"},
        BadScene{R"({"objects":[{"id":"a"},{"parent":{"id":"a"}}]})",
                 "$.objects[1].parent: expected an object id"},
        BadScene{R"({"objects":[{"tag":true}]})", "$.objects[0].tag: expected a text"},
        BadScene{R"({"objects":[{"active":"yes"}]})",
                 "$.objects[0].active: expected true or false"},
        BadScene{R"({"objects":[{"layer":4294967296}]})",
                 "$.objects[0].layer: expected a whole number"},
        BadScene{R"({"objects":[{"pos":"here"}]})",
                 "$.objects[0].pos: expected [x, y] or [x, y, z]"},
        BadScene{R"({"objects":[{"prefab":7}]})", "$.objects[0].prefab: expected a prefab name"},
        BadScene{R"({"objects":[{"rect":5}]})", "$.objects[0].rect: expected an object"},
        BadScene{R"({"objects":[{"components":{"type":"Probe"}}]})",
                 "$.objects[0].components: expected a list of components"},
        BadScene{R"({"objects":[{"components":[{"type":5}]}]})",
                 "$.objects[0].components[0]: a component needs a \"type\""},
        BadScene{R"({"objects":[{"components":[{"type":"Probe","enabled":1}]}]})",
                 "$.objects[0].components[0].enabled: expected true or false"},
        BadScene{R"({"objects":[{"components":[{"type":"Probe","fields":[1]}]}]})",
                 "$.objects[0].components[0].fields: expected an object"},
        BadScene{R"({"objects":[{"components":[{"type":"Probe","fields":{"target":{"ref":5}}}]}]})",
                 "fields.target: expected {\"ref\": \"object id\"} or null"},
        BadScene{R"({"sortingLayers":["Default",3]})", "$.sortingLayers: expected a list of names"},
        // A file names sprites, never memory.
        BadScene{
            R"({"objects":[{"components":[{"type":"SpriteRenderer","fields":{"sprite":{"ptr":4096}}}]}]})",
            "fields.sprite: expected a sprite name"},
        BadScene{DeepChildren(), "children: objects nested too deeply"},
        BadScene{DeepValue(), "$.objects[0].components[0].fields.label: expected a text"}));

}  // namespace
