/*
 * Checks the scene formatter from both sides: texts it must rewrite into one exact form, and texts
 * it must refuse with an error that says where the problem is. Each table row is a Case, run as a
 * test of its own by the parameterized suite it is listed under. Accepted rows are formatted
 * twice, to show that the result is stable. Refused rows must throw eng::SceneError with the
 * expected words in its message. Both suites share a fixture that registers the engine's and the
 * game's components first.
 */
#include <gtest/gtest.h>

#include "app/GameRegistration.h"
#include "engine/core/SceneLoader.h"
#include "engine/setup/EngineDefaults.h"
#include "tools/scenefmt/SceneFormatter.h"

using scenefmt::SceneFormatter;

namespace {

// One table row. The pointers refer to string literals, which live as long as the program, so rows
// can be copied freely into the test parameters.
struct Case {
    // Becomes the last part of the test's name, so it must be unique within its table and hold
    // only letters, digits and underscores.
    const char* name;
    const char* input;
    const char* canonical;  // the expected text, or for a refused file a part of its error
};

class SceneFiles : public ::testing::TestWithParam<Case> {
  protected:
    // Runs before every row, so both registrations must bear being repeated within one process.
    // The rows name components from the tables registered here, and their expected field order and
    // enum names depend on those types.
    void SetUp() override {
        eng::RegisterEngineComponents();
        game::RegisterGameComponents();
    }
};

// The two suites add nothing to the fixture. They exist so that each table is bound to one test
// body, and a row meant to be refused never runs through the formatting check.
class CanonicalSceneFiles : public SceneFiles {};
class RefusedSceneFiles : public SceneFiles {};

TEST_P(CanonicalSceneFiles, AreWrittenInOneFormThatStaysAsItIs) {
    // The second argument is only the name that errors begin with; the text to format is the
    // first, and no scene.json is needed on disk.
    std::string once = SceneFormatter::Format(GetParam().input, "scene.json");
    // An exact comparison, so indentation, key order and the final newline in the expected raw
    // strings all matter.
    EXPECT_EQ(once, GetParam().canonical);
    // Formatting the result again must change nothing. This covers values the first pass made up
    // or converted: the id "canvas_title" is now written out and must be kept, and [0,0,0,0.55]
    // now comes in as "#0000008c".
    EXPECT_EQ(SceneFormatter::Format(once, "scene.json"), once);
}

TEST_P(RefusedSceneFiles, NameTheFileAndTheJsonPath) {
    try {
        SceneFormatter::Format(GetParam().input, "scene.json");
        // Reached only when Format returns without throwing. An exception of another type is not
        // caught below, and GoogleTest reports it as a failure too.
        ADD_FAILURE() << "accepted";
    } catch (const eng::SceneError& e) {
        // A substring is enough, so a row may leave out the file name or the start of the path, as
        // "fields.color: expected a colour" does. The whole message is printed when the match
        // fails.
        EXPECT_NE(std::string(e.what()).find(GetParam().canonical), std::string::npos) << e.what();
    }
}

// Without this, GoogleTest would number the rows; with it, a failure reads like
// Table/RefusedSceneFiles.NameTheFileAndTheJsonPath/BadColour and can be picked by a filter.
std::string CaseName(const ::testing::TestParamInfo<Case>& info) { return info.param.name; }

// Some expected values, worked out. Ids: "Fill" under the object with id "bar" becomes "bar_fill",
// while "Main Camera" has no parent and becomes "main_camera". Colours: each channel is multiplied
// by 255 and rounded, so 0.3, 0.32 and 0.38 give 76.5, 81.6 and 96.9, then 77, 82 and 97, which is
// "#4d5261"; alpha 0.55 gives 140, or 8c, and a full alpha of FF is dropped. Numbers lose a
// needless fraction: -10.0 becomes -10.
INSTANTIATE_TEST_SUITE_P(
    Table, CanonicalSceneFiles,
    ::testing::Values(
        // Nested children become entries right after their parent; objects without an id get
        // one from their parent's id and their name; keys take their fixed order.
        Case{"NestedChildrenBecomeFlat",
             R"({"objects":[{"name":"Canvas","id":"canvas","rect":{},"children":[
                  {"name":"Title","rect":{"sizeDelta":[0,0],"anchorMin":[0,0.5]}},
                  {"id":"bar","name":"Progress Bar","children":[{"name":"Fill"}]}]},
                {"name":"Main Camera","pos":[0,0,-10.0]}],"scene":"S"})",
             R"({
  "scene": "S",
  "objects": [
    {"id": "canvas", "name": "Canvas", "rect": {}},
    {"id": "canvas_title", "name": "Title", "parent": "canvas", "rect": {"anchorMin": [0, 0.5], "sizeDelta": [0, 0]}},
    {"id": "bar", "name": "Progress Bar", "parent": "canvas"},
    {"id": "bar_fill", "name": "Fill", "parent": "bar"},
    {"id": "main_camera", "name": "Main Camera", "pos": [0, 0, -10]}
  ]
}
)"},
        // Fields follow the component's own order; colours are hex texts whichever way they were
        // written (numbers to the nearest step, opaque without alpha); enum values go by name;
        // an empty field record goes.
        Case{"FieldsColoursAndEnums",
             R"({"objects":[{"id":"label","components":[
                  {"fields":{"alignment":4,"color":"#ff8000","text":"Hi"},"type":"Text"},
                  {"type":"Image","fields":{"raycastTarget":false,"color":[0.3,0.32,0.38]}},
                  {"type":"Image","fields":{"color":[0,0,0,0.55]}},
                  {"type":"Image","fields":{"color":"#FFFFFFFF"}},
                  {"type":"Canvas","fields":{}}]}]})",
             R"({
  "objects": [
    {
      "id": "label",
      "components": [
        {"type": "Text", "fields": {"text": "Hi", "color": "#ff8000", "alignment": "MiddleCenter"}},
        {"type": "Image", "fields": {"color": "#4d5261", "raycastTarget": false}},
        {"type": "Image", "fields": {"color": "#0000008c"}},
        {"type": "Image", "fields": {"color": "#ffffff"}},
        {"type": "Canvas"}
      ]
    }
  ]
}
)"},
        // Overrides take the same form: their keys in order, fields by the type they name.
        Case{"Overrides",
             R"({"objects":[{"prefab":"Level1Kitchen","id":"kitchen","overrides":[{"components":[
                  {"fields":{"maxLevelsForStations":35,"currentLevelFolder":"level_2"},"type":"MenuManager"},
                  {"with":"Text","replace":"Graphic"},{"remove":"Image"},
                  {"add":"Image","fields":{"color":[1,1,1]}}],"active":false,"object":"menu"}]}]})",
             R"({
  "objects": [
    {
      "id": "kitchen",
      "prefab": "Level1Kitchen",
      "overrides": [
        {
          "object": "menu",
          "active": false,
          "components": [
            {"type": "MenuManager", "fields": {"currentLevelFolder": "level_2", "maxLevelsForStations": 35}},
            {"replace": "Graphic", "with": "Text"},
            {"remove": "Image"},
            {"add": "Image", "fields": {"color": "#ffffff"}}
          ]
        }
      ]
    }
  ]
}
)"},
        // A list changed element by element keeps its element numbers, in their order, and each
        // element's fields in the form and order of its record.
        Case{"ListElementsChangedOneByOne",
             R"({"objects":[{"id":"kitchen","prefab":"Level1Kitchen","overrides":[{"object":"menu",
                  "components":[{"type":"MenuManager","fields":{"dishes":{
                    "3":{"starUnlockLevels":[10,20,35]},"0":{"preparationTimes":3.0,"nameDish":"dish_01"}}}}]}]}]})",
             R"({
  "objects": [
    {
      "id": "kitchen",
      "prefab": "Level1Kitchen",
      "overrides": [
        {
          "object": "menu",
          "components": [
            {
              "type": "MenuManager",
              "fields": {
                "dishes": {"0": {"nameDish": "dish_01", "preparationTimes": 3}, "3": {"starUnlockLevels": [10, 20, 35]}}
              }
            }
          ]
        }
      ]
    }
  ]
}
)"},
        // What does not fit in a line of 120 columns is written item by item.
        Case{
            "LongValuesWrap",
            R"({"objects":[{"id":"pot","components":[{"type":"FeedbackSequence","fields":{"repeat":7,"steps":[
                  {"kind":1,"duration":0.3,"ease":3,"from":[1,1,1],"to":[1.08,0.92,1.0]},
                  {"kind":"scale","duration":0.3,"ease":"inOut","from":[1.08,0.92,1],"to":[1,1,1]}]}}]}]})",
            R"({
  "objects": [
    {
      "id": "pot",
      "components": [
        {
          "type": "FeedbackSequence",
          "fields": {
            "steps": [
              {"kind": "scale", "duration": 0.3, "ease": "inOut", "from": [1, 1, 1], "to": [1.08, 0.92, 1]},
              {"kind": "scale", "duration": 0.3, "ease": "inOut", "from": [1.08, 0.92, 1], "to": [1, 1, 1]}
            ],
            "repeat": 7
          }
        }
      ]
    }
  ]
}
)"}),
    CaseName);

// Paths in the errors follow the input as it was written, not the flat output: the repeated id "a"
// is reported at objects[1].children[0]. That row also shows that ids are unique across the whole
// scene, not just among siblings. A parent must come before the objects that name it, so "a"
// naming "b" is refused although "b" follows. Text that is not JSON or is nested too deeply is
// reported at the root, "$".
INSTANTIATE_TEST_SUITE_P(
    Table, RefusedSceneFiles,
    ::testing::Values(
        Case{"NotJson", "{\"objects\":[", "scene.json: $: not valid JSON"},
        Case{"NestedTooDeeply",
             "{\"objects\":[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[["
             "]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]}",
             "scene.json: $: nested too deeply"},
        Case{"CamelCaseId", R"({"objects":[{"id":"purchaseUI"}]})",
             "scene.json: $.objects[0].id: ids are lower_snake"},
        Case{"DuplicateId", R"({"objects":[{"id":"a"},{"id":"b","children":[{"id":"a"}]}]})",
             "$.objects[1].children[0].id: duplicate id \"a\""},
        Case{"ParentNamedLater", R"({"objects":[{"id":"a","parent":"b"},{"id":"b"}]})",
             "$.objects[0].parent: unknown parent"},
        Case{"NestedChildNamesAParent",
             R"({"objects":[{"id":"a","children":[{"id":"b","parent":"a"}]}]})",
             "$.objects[0].children[0].parent: a nested child names a parent"},
        Case{"UnknownObjectKey", R"({"objects":[{"id":"a","colour":"red"}]})",
             "$.objects[0].colour: unknown object property"},
        Case{"UnknownComponent", R"({"objects":[{"id":"a","components":[{"type":"Nope"}]}]})",
             "$.objects[0].components[0].type: unknown component \"Nope\""},
        Case{"UnknownField",
             R"({"objects":[{"id":"a","components":[{"type":"Text","fields":{"txet":"x"}}]}]})",
             "$.objects[0].components[0].fields.txet: unknown field"},
        Case{"BadColour",
             R"({"objects":[{"id":"a","components":[{"type":"Image","fields":{"color":"red"}}]}]})",
             "fields.color: expected a colour"},
        Case{
            "ColourChannelOutOfRange",
            R"({"objects":[{"id":"a","components":[{"type":"Image","fields":{"color":[2,0,0]}}]}]})",
            "fields.color: colour channels go from 0 to 1"},
        Case{
            "UnknownOverrideProperty",
            R"({"objects":[{"id":"k","prefab":"Level1Kitchen","overrides":[{"object":"menu","colour":1}]}]})",
            "$.objects[0].overrides[0].colour: unknown override property"},
        Case{"UnknownFieldInAnOverride",
             R"({"objects":[{"id":"k","prefab":"Level1Kitchen","overrides":[{"object":"menu",
                  "components":[{"type":"MenuManager","fields":{"levelFolder":"x"}}]}]}]})",
             "$.objects[0].overrides[0].components[0].fields.levelFolder: unknown field"},
        Case{"ListElementThatIsNoNumber",
             R"({"objects":[{"id":"k","prefab":"Level1Kitchen","overrides":[{"object":"menu",
                  "components":[{"type":"MenuManager","fields":{"dishes":{"last":{}}}}]}]}]})",
             "fields.dishes.last: expected an element number"},
        Case{
            "UnknownEnumValue",
            R"({"objects":[{"id":"a","components":[{"type":"Text","fields":{"alignment":"Top"}}]}]})",
            "fields.alignment: unknown value \"Top\""}),
    CaseName);

}  // namespace
