#pragma once
// Builds scene objects from JSON. Objects are built without callbacks; only when the whole file
// read cleanly are they woken (Awake, OnEnable). A bad file fails with one error naming the file
// and the JSON path, and nothing of it stays alive.
//
// Format (files are kept in the form tools/scenefmt writes: flat, parents first):
// {"scene":"Level_1","sortingLayers":["Background","Default"],
//  "objects":[{"id":"menu","name":"Menu","parent":"root-id","active":true,"tag":"Untagged",
//              "pos":[0,0,0],"scale":[1,1,1],"rect":{...RectTransform fields...},
//              "prefab":"TipCoin",            // optional: a clone of a prefab file
//              "components":[{"type":"MenuManager","enabled":true,"fields":{...}}]}]}
// References are {"ref":"object-id"} (a component reference takes that object's first component
// of the field's type) or null; assets are names. Inside a placed prefab, ids are the
// instance's id + "/" + the prefab's own id ("kitchen/menu"), and references may name them so.
//
// Overrides: an entry that places a prefab changes objects inside it, named by their id there
// ("d1/d1_buy" through nested instances); named fields change, a list is replaced whole (or
// changed element by element when written as an object of element numbers: {"2": {"cost": "9"}}
// changes the named fields of element 2 and keeps the rest), refs name ids of the file holding
// the override, a replacement derives from the type it replaces:
//   "overrides":[{"object":"menu","active":false,"name":"..","pos":[0,1],"rect":{..},"components":[
//     {"type":"MenuManager","fields":{"currentLevelFolder":"level_2"}},{"add":"T"},{"remove":"T"},
//     {"replace":"ChefAI","with":"TutorialChefAI"}]}]
#include <map>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <stdexcept>
#include <string>
#include <vector>

namespace eng {

class GameObject;
class Scene;

struct SceneError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

class SceneLoader {
  public:
    // Builds all objects of `json` into `scene` (building, not woken). Throws SceneError.
    static std::vector<GameObject*> Build(const nlohmann::ordered_json& json, Scene& scene,
                                          const std::string& source);
    // Finds, parses and builds the named scene into a fresh Scene (not yet woken: `built` lists
    // its objects for WakeAll). Throws SceneError; then nothing of it is left.
    static std::unique_ptr<Scene> Parse(const std::string& name, std::vector<GameObject*>& built);
    // Wakes objects built by Build (in order), once the caller is sure the build is whole.
    static void WakeAll(const std::vector<GameObject*>& objects);

    // Used while building (they reach into objects that are not yet live).
    static GameObject* NewBuildObject(std::string name, bool rect, Scene& scene,
                                      class Transform* parent);
    static void SetActiveSelf(GameObject& go, bool active);
    static void SetEnabledForBuild(class Behaviour& b, bool enabled);
};

}  // namespace eng
