// A file that places a prefab changes what it needs inside it and keeps the rest: the small
// Stall prefab (a stall, its sign with a button, an unlit lamp) and a Market of two stalls.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "EngineFixture.h"
#include "ProbeComponents.h"
#include "engine/core/Debug.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Button.h"

using namespace eng;
using probe::Journal;
using probe::Probe;
using probe::TunedProbe;

namespace {

class PrefabOverrides : public EngineFixture {
  protected:
    // The probe types must be registered and the folder of the prefab files set before a scene
    // that names them is loaded. The journal is shared by all tests, so it starts empty here.
    void SetUp() override {
        EngineFixture::SetUp();
        probe::RegisterProbes();
        SceneManager::SetAssetsDir(std::string(RESTAURANT_TESTS_DIR) + "/engine/fixtures");
        Journal().clear();
    }
    // A scene of an HQ object and one placed prefab with these overrides.
    static std::string Placing(const std::string& prefab, const std::string& overrides) {
        // The overrides go into the JSON as they are, so they must be a complete JSON value. The
        // HQ comes first, which makes the placed prefab $.objects[1] in error paths. References
        // can name the HQ as "hq" and things inside the prefab by a path from "p", such as
        // "p/lamp".
        return R"({"objects":[{"id":"hq","name":"HQ","components":[{"type":"Probe","fields":{"label":"hq"}}]},
                  {"id":"p","prefab":")" +
               prefab + R"(","overrides":)" + overrides + "}]}";
    }
};

// One row of the table: the prefab to place, the overrides to put on it, and a check that runs
// once the scene is loaded. The name becomes part of the test's name, so it must be unique and
// made of letters, digits or underscores.
struct GoodOverride {
    const char* name;
    const char* prefab;
    const char* overrides;
    std::function<void(PrefabOverrides&)> check;
};

class GoodOverrides : public PrefabOverrides, public ::testing::WithParamInterface<GoodOverride> {};

TEST_P(GoodOverrides, ChangeWhatTheyNameAndKeepThePrefabsOtherValues) {
    SceneManager::RegisterSceneJson("Over", Placing(GetParam().prefab, GetParam().overrides));
    // The check looks up objects of the loaded scene, so a failed load has to end the test here.
    ASSERT_TRUE(runner().LoadScene("Over"));
    GetParam().check(*this);
}

INSTANTIATE_TEST_SUITE_P(
    Table, GoodOverrides,
    ::testing::Values(
        GoodOverride{
            "NumbersAndTexts", "Stall",
            R"([{"object":"stall","components":[{"type":"Probe","fields":{"number":7,"label":"changed"}}]}])",
            [](PrefabOverrides& t) {
                // Only number and label are named by the override; speed, values and target must
                // still be what the prefab gave them.
                auto& p = t.Get<Probe>("Stall");
                EXPECT_EQ(p.number, 7);
                EXPECT_EQ(p.label, "changed");
                EXPECT_EQ(p.speed, 2);
                EXPECT_EQ(p.values, (std::vector<int>{1, 2, 3}));
                // The prefab's own reference leads to the sign of this placed stall.
                EXPECT_EQ(p.target.get(), &t.Find("Stall/Sign"));
            }},
        GoodOverride{"ListsAreReplacedWholeButtonHandlersIncluded", "Stall",
                     R"([{"object":"stall","components":[{"type":"Probe","fields":{"values":[9]}}]},
                         {"object":"sign","components":[{"type":"Button","fields":{"onClick":[
                           {"target":{"ref":"hq"},"component":"Probe","method":"Clicked"}]}}]}])",
                     [](PrefabOverrides& t) {
                         // A JSON array replaces the list: the prefab's three values become just
                         // the 9.
                         EXPECT_EQ(t.Get<Probe>("Stall").values, std::vector<int>{9});
                         auto& calls = t.Get<Button>("Stall/Sign").onClick.persistentCalls;
                         ASSERT_EQ(calls.size(), 1u);
                         EXPECT_EQ(calls[0].target.get(), &t.Find("HQ"));
                         EXPECT_EQ(calls[0].method, "Clicked");
                         EXPECT_EQ(calls[0].argument, "");  // nothing of the old first call
                         // Invoking the button shows that the new target is really called: the
                         // journal has the HQ probe's label, "hq", and not the stall's.
                         t.Get<Button>("Stall/Sign").onClick.Invoke();
                         EXPECT_EQ(Journal().back(), "hq.Clicked");
                     }},
        GoodOverride{
            "ListElementsChangeOneByOneAndKeepTheirOtherFields", "Stall",
            R"([{"object":"stall","components":[{"type":"Probe","fields":{"values":{"1":9}}}]},
                         {"object":"sign","components":[{"type":"Button","fields":{"onClick":{
                           "1":{"target":{"ref":"hq"}}}}}]}])",
            [](PrefabOverrides& t) {
                // An object in place of an array changes single elements, with the index from 0 as
                // the key: {"1":9} turns 1, 2, 3 into 1, 9, 3.
                EXPECT_EQ(t.Get<Probe>("Stall").values, (std::vector<int>{1, 9, 3}));
                auto& calls = t.Get<Button>("Stall/Sign").onClick.persistentCalls;
                // The override gives only a target for element 1, so that call keeps its method,
                // and call 0 keeps its target and argument.
                ASSERT_EQ(calls.size(), 2u);
                EXPECT_EQ(calls[0].target.get(), &t.Find("Stall"));
                EXPECT_EQ(calls[0].argument, "hello");
                EXPECT_EQ(calls[1].target.get(), &t.Find("HQ"));
                EXPECT_EQ(calls[1].method, "Clicked");
            }},
        GoodOverride{
            "ReferencesNameIdsOfThePlacingFile", "Stall",
            R"([{"object":"sign","components":[{"type":"Probe","fields":{"buddy":{"ref":"hq"},
                           "target":{"ref":"p/lamp"}}}]}])",
            [](PrefabOverrides& t) {
                // The same kind of reference fills both a component field and an object field:
                // "hq" gives buddy the Probe on the HQ, while "p/lamp" gives target the lamp
                // object itself.
                auto& sign = t.Get<Probe>("Stall/Sign");
                EXPECT_EQ(sign.buddy.get(), &t.Get<Probe>("HQ"));
                EXPECT_EQ(sign.target.get(), &t.Find("Stall/Lamp"));
            }},
        GoodOverride{
            "ActiveFlagNamePositionTagAndLayer", "Stall",
            R"([{"object":"lamp","name":"Lantern","active":true,"tag":"Light","layer":4,"pos":[2,3]}])",
            [](PrefabOverrides& t) {
                // The override finds the object by its id in the prefab, "lamp", while Find goes
                // by the name, which is already the new one. The probe's label is not touched by
                // the renaming, so the journal still says "lamp".
                GameObject& lamp = t.Find("Stall/Lantern");
                EXPECT_TRUE(lamp.activeInHierarchy());
                EXPECT_EQ(lamp.tag, "Light");
                EXPECT_EQ(lamp.layer, 4);
                // A pos of two numbers leaves z at 0.
                EXPECT_EQ(lamp.transform().localPosition, (Vec3{2, 3, 0}));
                // It wakes like any active object of the scene.
                EXPECT_NE(std::find(Journal().begin(), Journal().end(), "lamp.Awake"),
                          Journal().end());
            }},
        GoodOverride{
            "ARecordChangesOnlyTheFieldsNamed", "Stall",
            R"([{"object":"lamp","components":[{"type":"TunedProbe","fields":{"tuning":{"pitch":3}}}]}])",
            [](PrefabOverrides& t) {
                // An object given for a record field is merged into it: pitch changes and mode
                // keeps the prefab's value.
                auto& lamp = t.Get<TunedProbe>("Stall/Lamp");
                EXPECT_EQ(lamp.tuning.pitch, 3);
                EXPECT_EQ(lamp.tuning.mode, "loud");
            }},
        GoodOverride{"ComponentsAreAddedRemovedAndDisabled", "Stall",
                     R"([{"object":"sign","components":[{"remove":"Button"},
                           {"add":"Probe","fields":{"label":"extra"}},{"type":"Probe","enabled":false}]}])",
                     [](PrefabOverrides& t) {
                         GameObject& sign = t.Find("Stall/Sign");
                         EXPECT_EQ(sign.GetComponent<Button>(), nullptr);
                         auto probes = sign.GetComponents<Probe>();
                         // One Probe came with the prefab and one was added. The entry with "type"
                         // disables the first of them, the prefab's own, although the added one
                         // stands before it in the list of changes.
                         ASSERT_EQ(probes.size(), 2u);
                         EXPECT_EQ(probes[0]->label, "sign");
                         EXPECT_FALSE(probes[0]->enabled());
                         EXPECT_EQ(probes[1]->label, "extra");
                         EXPECT_TRUE(probes[1]->enabled());
                     }},
        GoodOverride{"AReplacementByADerivedTypeKeepsTheValuesAndTheReferencesToIt", "Stall",
                     R"([{"object":"stall","components":[{"replace":"Probe","with":"TunedProbe",
                           "fields":{"tuning":{"mode":"sharp"}}}]}])",
                     [](PrefabOverrides& t) {
                         GameObject& stall = t.Find("Stall");
                         // Looking for a Probe also finds a component derived from it, so the cast
                         // is what proves that the replacement took place.
                         auto* tuned = dynamic_cast<TunedProbe*>(stall.GetComponent<Probe>());
                         ASSERT_NE(tuned, nullptr);
                         // One Probe in all: the old component is gone and does not stand beside
                         // the new one.
                         EXPECT_EQ(stall.GetComponents<Probe>().size(), 1u);
                         // These values come from the replaced Probe; the override itself gives
                         // only the tuning's mode.
                         EXPECT_EQ(tuned->label, "stall");
                         EXPECT_EQ(tuned->number, 1);
                         EXPECT_EQ(tuned->values, (std::vector<int>{1, 2, 3}));
                         EXPECT_EQ(tuned->target.get(), &t.Find("Stall/Sign"));
                         EXPECT_EQ(tuned->tuning.mode, "sharp");
                         // The sign refers to the stall's Probe in the prefab, and that reference
                         // must now lead to the replacement instead of the component that is gone.
                         EXPECT_EQ(t.Get<Probe>("Stall/Sign").buddy.get(), tuned);
                     }},
        GoodOverride{
            "NestedInstancesGoByTheirPathAndTheOutermostFileWins", "Market",
            R"([{"object":"left/sign","components":[{"type":"Probe","fields":{"number":8}}]},
                         {"object":"right/lamp","active":true}])",
            [](PrefabOverrides& t) {
                // The override goes by the ids "left/sign", first the inner instance and then the
                // object in it, while the lookup here goes by names, which the market has changed.
                auto& left = t.Get<Probe>("Market/LeftStall/LeftSign");  // inner name
                EXPECT_EQ(left.number, 8);  // the market said 5, the scene says 8
                EXPECT_EQ(left.label, "sign");
                // The other override of the same list reaches the second stall, whose lamp is off
                // in the prefab.
                EXPECT_TRUE(t.Find("Market/RightStall/Lamp").activeSelf());
                // Both stalls come from one prefab, but a change to the left one must not show in
                // the right one.
                EXPECT_EQ(t.Get<Probe>("Market/RightStall/Sign").number, 0);
            }}),
    [](const ::testing::TestParamInfo<GoodOverride>& info) { return info.param.name; });

// One row of the table of refused overrides. The scene must not be empty, as its first character
// decides how it is used.
struct BadOverride {
    const char* name;
    const char* scene;  // a whole scene, or just the overrides of a Stall
    // Looked for inside the logged message, so a row may leave out the start of the path.
    const char* error;
};

class BadOverrides : public PrefabOverrides, public ::testing::WithParamInterface<BadOverride> {};

TEST_P(BadOverrides, FailTheLoadWithFileAndPathAndLeaveNothingBehind) {
    // Counted before the load, to be compared after it: the HQ stands before the faulty object in
    // the scene and must not stay behind either.
    size_t before = engine().Objects().size();
    std::string scene = GetParam().scene;
    // A text that starts with '[' is a list of overrides and is put on a Stall; one that starts
    // with '{' is already a scene and is used as it is.
    SceneManager::RegisterSceneJson("Bad", scene[0] == '[' ? Placing("Stall", scene) : scene);
    EXPECT_FALSE(runner().LoadScene("Bad"));
    EXPECT_TRUE(Debug::Contains(LogLevel::Error, GetParam().error)) << GetParam().error;
    EXPECT_EQ(engine().Objects().size(), before);
    // An empty journal means that no probe got as far as Awake, the HQ's included.
    EXPECT_TRUE(Journal().empty());
}

// Paths count from 0 and point at the exact entry: with Placing the prefab is $.objects[1], in the
// rows that bring their own scene it is $.objects[0]. Some rows are near misses of what the good
// table allows. Element 3 is refused because a list of 3 has only 0 to 2. The reference "lamp" is
// refused because the scene knows that object as "p/lamp". Overriding "left" is refused because it
// is an instance itself, where "left/sign" names an object in it.
INSTANTIATE_TEST_SUITE_P(
    Table, BadOverrides,
    ::testing::Values(
        BadOverride{"NoSuchObject", R"([{"object":"ghost","active":false}])",
                    "scene 'Bad': $.objects[1].overrides[0].object: no object \"ghost\" in "
                    "prefab \"Stall\""},
        BadOverride{"NoSuchComponent", R"([{"object":"sign","components":[{"type":"Toggle"}]}])",
                    "$.objects[1].overrides[0].components[0].type: 'Sign' has no component "
                    "Toggle"},
        BadOverride{"NoSuchComponentToRemove",
                    R"([{"object":"lamp","components":[{"remove":"Button"}]}])",
                    "overrides[0].components[0].remove: 'Lamp' has no component Button"},
        BadOverride{
            "NoSuchField",
            R"([{"object":"stall","components":[{"type":"Probe","fields":{"lable":"x"}}]}])",
            "$.objects[1].overrides[0].components[0].fields.lable: unknown field"},
        BadOverride{
            "AnElementTheListDoesNotHave",
            R"([{"object":"stall","components":[{"type":"Probe","fields":{"values":{"3":4}}}]}])",
            "components[0].fields.values.3: no element 3 to change in a list of 3"},
        BadOverride{
            "AnElementThatIsNoNumber",
            R"([{"object":"stall","components":[{"type":"Probe","fields":{"values":{"first":4}}}]}])",
            "components[0].fields.values.first: expected an element number"},
        BadOverride{
            "AReferenceToAnIdOnlyThePrefabKnows",
            R"([{"object":"stall","components":[{"type":"Probe","fields":{"target":{"ref":"lamp"}}}]}])",
            "components[0].fields.target: unknown object id \"lamp\""},
        BadOverride{"AReplacementThatDoesNotDerive",
                    R"([{"object":"stall","components":[{"replace":"Probe","with":"Button"}]}])",
                    "components[0].with: Button does not derive from Probe"},
        BadOverride{"AnUnknownReplacement",
                    R"([{"object":"stall","components":[{"replace":"Probe","with":"Nope"}]}])",
                    "components[0].with: unknown component \"Nope\""},
        BadOverride{"TwoChangesInOneEntry",
                    R"([{"object":"stall","components":[{"type":"Probe","remove":"Probe"}]}])",
                    "components[0]: a component change names one of"},
        BadOverride{"AnUnknownProperty", R"([{"object":"stall","colour":"red"}])",
                    "$.objects[1].overrides[0].colour: unknown override property"},
        BadOverride{"NoObjectNamed", R"([{"name":"x"}])",
                    "$.objects[1].overrides[0]: an override names its \"object\""},
        BadOverride{"AWrongType", R"([{"object":"stall","name":5}])",
                    "$.objects[1].overrides[0].name: expected a text"},
        BadOverride{"ARectOnAWorldObject", R"([{"object":"lamp","rect":{}}])",
                    "overrides[0].rect: 'Lamp' is not an interface object"},
        BadOverride{"OverridesWithoutAPrefab", R"({"objects":[{"id":"x","overrides":[]}]})",
                    "$.objects[0].overrides: only an object that places a prefab has overrides"},
        BadOverride{
            "AnInnerInstanceItself",
            R"({"objects":[{"id":"m","prefab":"Market","overrides":[{"object":"left","active":false}]}]})",
            "$.objects[0].overrides[0].object: \"left\" places a prefab: name an object "
            "inside it"}),
    [](const ::testing::TestParamInfo<BadOverride>& info) { return info.param.name; });

}  // namespace
