#include "engine/core/SceneLoader.h"

#include <filesystem>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <set>
#include <sstream>

#include "engine/core/Behaviour.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Engine.h"
#include "engine/core/JsonFieldReader.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"

namespace eng {

using ojson = nlohmann::ordered_json;

namespace {

constexpr size_t kMaxSceneBytes = 16 * 1024 * 1024;
constexpr int kMaxPrefabDepth = 8;

struct BuildContext {
    Scene& scene;
    std::string source;
    std::map<std::string, GameObject*> ids;
    std::vector<GameObject*> built;
    // Per object: its JSON, its path for errors, the source it came from, and its id prefix.
    struct Pending {
        GameObject* go;
        Component* component;  // null for the object's "rect"
        const ojson* json;     // the component entry, or the object for its "rect"
        std::string path;
        std::string source;
        std::string prefix;
    };
    std::vector<Pending> pending;
    std::vector<std::unique_ptr<ojson>> prefabDocs;  // prefab files stay parsed while building
};

[[noreturn]] void Fail(const std::string& source, const std::string& path,
                       const std::string& what) {
    throw SceneError(source + ": " + path + ": " + what);
}

ojson ParseText(const std::string& text, const std::string& source) {
    if (text.size() > kMaxSceneBytes) Fail(source, "$", "file is too large");
    ojson j = ojson::parse(text, nullptr, false);
    if (j.is_discarded()) Fail(source, "$", "not valid JSON");
    if (!j.is_object()) Fail(source, "$", "expected an object");
    return j;
}

ojson ReadPrefab(const std::string& name, const std::string& from, const std::string& path) {
    if (name.empty() || name.find_first_of("/\\") != std::string::npos ||
        name.find("..") != std::string::npos)
        Fail(from, path, "bad prefab name \"" + name + "\"");
    std::filesystem::path p =
        std::filesystem::path(SceneManager::AssetsDir()) / "prefabs" / (name + ".json");
    std::ifstream in(p, std::ios::binary);
    if (!in) Fail(from, path, "prefab \"" + name + "\" not found at " + p.string());
    std::ostringstream ss;
    ss << in.rdbuf();
    return ParseText(ss.str(), p.string());
}

void Expect(bool ok, const std::string& source, const std::string& path, const std::string& what) {
    if (!ok) Fail(source, path, what);
}

GameObject* CreateObject(BuildContext& ctx, const ojson& o, const std::string& path,
                         const std::string& source, const std::string& prefix, Transform* parent,
                         int depth);

// Builds the objects of an "objects" list; returns the first one built (a prefab's root).
GameObject* CreateList(BuildContext& ctx, const ojson& list, const std::string& path,
                       const std::string& source, const std::string& prefix, Transform* parent,
                       int depth) {
    Expect(list.is_array(), source, path, "expected a list of objects");
    GameObject* first = nullptr;
    for (size_t i = 0; i < list.size(); ++i) {
        GameObject* go = CreateObject(ctx, list[i], path + "[" + std::to_string(i) + "]", source,
                                      prefix, parent, depth);
        if (!first) first = go;
    }
    return first;
}

const std::set<std::string>& ObjectKeys() {
    static const std::set<std::string> keys{"id",   "name",       "parent",   "active",
                                            "tag",  "layer",      "pos",      "scale",
                                            "rect", "components", "children", "prefab"};
    return keys;
}

Vec3 ReadVec3(const ojson& v, const std::string& source, const std::string& path) {
    bool ok = v.is_array() && (v.size() == 2 || v.size() == 3);
    if (ok)
        for (auto& e : v) ok = ok && e.is_number();
    Expect(ok, source, path, "expected [x, y] or [x, y, z]");
    return {v[0].get<float>(), v[1].get<float>(), v.size() > 2 ? v[2].get<float>() : 0.0f};
}

GameObject* CreateObject(BuildContext& ctx, const ojson& o, const std::string& path,
                         const std::string& source, const std::string& prefix, Transform* parent,
                         int depth) {
    Expect(o.is_object(), source, path, "expected an object");
    for (auto& [key, value] : o.items())
        if (!ObjectKeys().count(key)) Fail(source, path + "." + key, "unknown object property");
    std::string id;
    if (o.contains("id")) {
        Expect(o["id"].is_string(), source, path + ".id", "expected a text");
        id = prefix + o["id"].get<std::string>();
        Expect(!ctx.ids.count(id), source, path + ".id", "duplicate id \"" + id + "\"");
    }
    if (o.contains("parent") && !o["parent"].is_null()) {
        Expect(o["parent"].is_string(), source, path + ".parent", "expected an object id");
        auto it = ctx.ids.find(prefix + o["parent"].get<std::string>());
        Expect(it != ctx.ids.end(), source, path + ".parent",
               "unknown parent \"" + o["parent"].get<std::string>() +
                   "\" (parents come before their children)");
        parent = &it->second->transform();
    }

    GameObject* go = nullptr;
    if (o.contains("prefab")) {
        Expect(o["prefab"].is_string(), source, path + ".prefab", "expected a prefab name");
        Expect(depth < kMaxPrefabDepth, source, path + ".prefab", "prefabs nested too deeply");
        std::string name = o["prefab"].get<std::string>();
        auto doc = std::make_unique<ojson>(ReadPrefab(name, source, path + ".prefab"));
        const ojson& pd = *doc;
        ctx.prefabDocs.push_back(std::move(doc));
        std::string psource = SceneManager::AssetsDir() + "/prefabs/" + name + ".json";
        Expect(pd.contains("objects"), psource, "$", "a prefab needs \"objects\"");
        std::string innerPrefix =
            (id.empty() ? prefix + "#" + std::to_string(ctx.built.size()) : id) + "/";
        go = CreateList(ctx, pd["objects"], "$.objects", psource, innerPrefix, parent, depth + 1);
        Expect(go != nullptr, psource, "$.objects", "a prefab needs at least one object");
    } else {
        bool rect = o.contains("rect");
        go = SceneLoader::NewBuildObject(o.value("name", std::string("GameObject")), rect,
                                         ctx.scene, parent);
        ctx.built.push_back(go);
        if (rect && ComponentRegistry::NameOf(go->transform()) == "Transform")
            Fail(source, path + ".rect", "interface objects need the UI module");
    }
    if (!id.empty()) ctx.ids[id] = go;
    if (o.contains("name")) {
        Expect(o["name"].is_string(), source, path + ".name", "expected a text");
        go->name = o["name"].get<std::string>();
    }
    if (o.contains("active")) {
        Expect(o["active"].is_boolean(), source, path + ".active", "expected true or false");
        SceneLoader::SetActiveSelf(*go, o["active"].get<bool>());
    }
    if (o.contains("tag")) {
        Expect(o["tag"].is_string(), source, path + ".tag", "expected a text");
        go->tag = o["tag"].get<std::string>();
    }
    if (o.contains("layer")) {
        Expect(o["layer"].is_number_integer(), source, path + ".layer", "expected a whole number");
        go->layer = o["layer"].get<int>();
    }
    if (o.contains("pos"))
        go->transform().localPosition = ReadVec3(o["pos"], source, path + ".pos");
    if (o.contains("scale"))
        go->transform().localScale = ReadVec3(o["scale"], source, path + ".scale");
    if (o.contains("components")) {
        const ojson& comps = o["components"];
        Expect(comps.is_array(), source, path + ".components", "expected a list of components");
        for (size_t i = 0; i < comps.size(); ++i) {
            std::string cpath = path + ".components[" + std::to_string(i) + "]";
            const ojson& c = comps[i];
            Expect(c.is_object() && c.contains("type") && c["type"].is_string(), source, cpath,
                   "a component needs a \"type\"");
            for (auto& [key, value] : c.items())
                if (key != "type" && key != "fields" && key != "enabled")
                    Fail(source, cpath + "." + key, "unknown component property");
            std::string type = c["type"].get<std::string>();
            Expect(ComponentRegistry::Known(type), source, cpath + ".type",
                   "unknown component \"" + type + "\"");
            Component* comp = go->AddComponent(type);
            if (c.contains("enabled")) {
                Expect(c["enabled"].is_boolean(), source, cpath + ".enabled",
                       "expected true or false");
                if (auto* b = dynamic_cast<Behaviour*>(comp))
                    SceneLoader::SetEnabledForBuild(*b, c["enabled"].get<bool>());
            }
            if (c.contains("fields")) ctx.pending.push_back({go, comp, &c, cpath, source, prefix});
        }
    }
    if (o.contains("rect")) ctx.pending.push_back({go, nullptr, &o, path, source, prefix});
    if (o.contains("children"))
        CreateList(ctx, o["children"], path + ".children", source, prefix, &go->transform(), depth);
    return go;
}

}  // namespace

std::vector<GameObject*> SceneLoader::Build(const ojson& json, Scene& scene,
                                            const std::string& source) {
    BuildContext ctx{scene, source, {}, {}, {}, {}};
    try {
        if (json.contains("sortingLayers")) {
            const ojson& l = json["sortingLayers"];
            Expect(l.is_array(), source, "$.sortingLayers", "expected a list of names");
            scene.sortingLayers.clear();
            for (auto& n : l) {
                Expect(n.is_string(), source, "$.sortingLayers", "expected a list of names");
                scene.sortingLayers.push_back(n.get<std::string>());
            }
        }
        for (auto& [key, value] : json.items())
            if (key != "scene" && key != "sortingLayers" && key != "objects" && key != "tags")
                Fail(source, "$." + key, "unknown scene property");
        if (json.contains("objects"))
            CreateList(ctx, json["objects"], "$.objects", source, "", nullptr, 0);

        // Fields are read once every object exists, so references may point forward.
        for (auto& p : ctx.pending) {
            std::string prefix = p.prefix;
            auto resolve = [&ctx, prefix](const ojson& v, std::string& error) -> Object* {
                if (!v.is_object() || !v.contains("ref") || !v["ref"].is_string()) {
                    error = "expected {\"ref\": \"object id\"} or null";
                    return nullptr;
                }
                std::string id = v["ref"].get<std::string>();
                auto it = ctx.ids.find(prefix + id);
                if (it == ctx.ids.end()) it = ctx.ids.find(id);
                if (it == ctx.ids.end()) {
                    error = "unknown object id \"" + id + "\"";
                    return nullptr;
                }
                if (v.contains("component")) {
                    if (!v["component"].is_string()) {
                        error = "expected a component type name";
                        return nullptr;
                    }
                    std::string type = v["component"].get<std::string>();
                    for (auto& c : it->second->Components())
                        if (ComponentRegistry::IsA(c.get(), type)) return c.get();
                    error = "object \"" + id + "\" has no component " + type;
                    return nullptr;
                }
                return it->second;
            };
            if (!p.component) {
                JsonFieldReader r((*p.json)["rect"], p.source, p.path + ".rect", resolve);
                if (r.BeginRecord()) {
                    p.go->transform().Fields(r);
                    r.EndRecord();
                }
                continue;
            }
            JsonFieldReader r((*p.json)["fields"], p.source, p.path + ".fields", resolve);
            if (r.BeginRecord()) {
                p.component->Fields(r);
                r.EndRecord();
            }
        }
        // Parents come before their children, so each object sees its parent's final flag.
        for (GameObject* go : ctx.built) go->RefreshActiveInHierarchy();
    } catch (...) {
        Engine::Current().DiscardBuilt(ctx.built);
        throw;
    }
    return ctx.built;
}

}  // namespace eng

namespace eng {

GameObject* SceneLoader::NewBuildObject(std::string name, bool rect, Scene& scene,
                                        Transform* parent) {
    auto* go = new GameObject(std::move(name), rect);
    go->building_ = true;
    go->scene_ = &scene;
    Engine::Current().Register(*go);
    if (parent) {
        go->transform_->parent_ = parent;
        parent->children_.push_back(go->transform_);
    }
    return go;
}

void SceneLoader::SetActiveSelf(GameObject& go, bool active) { go.activeSelf_ = active; }

void SceneLoader::SetEnabledForBuild(Behaviour& b, bool enabled) { b.enabled_ = enabled; }

void SceneLoader::WakeAll(const std::vector<GameObject*>& objects) {
    Engine::Current().Wake(objects);
}

void SceneLoader::DiscardAll(const std::vector<GameObject*>& objects) {
    Engine::Current().DiscardBuilt(objects);
}

std::unique_ptr<Scene> SceneLoader::Parse(const std::string& name,
                                          std::vector<GameObject*>& built) {
    std::string text, source;
    if (!SceneManager::FindSceneJson(name, text, source))
        throw SceneError("Scene '" + name + "' couldn't be loaded because it is not in the build");
    ojson j = ParseText(text, source);
    auto scene = std::make_unique<Scene>(name);
    built = Build(j, *scene, source);
    return scene;
}

GameObject* SceneLoader::LoadPrefab(const std::string& name) {
    // The template sits under an inactive holder that survives scene loads, so it never runs
    // itself while its copies keep the template's own active flag.
    ojson doc = {
        {"objects", ojson::array({{{"id", "holder"}, {"name", "Prefab " + name}, {"active", false}},
                                  {{"prefab", name}, {"parent", "holder"}}})}};
    Engine& e = Engine::Current();
    auto built = Build(doc, e.persistentScene(), "prefab '" + name + "'");
    WakeAll(built);
    return built.size() > 1 ? built[1] : nullptr;
}

}  // namespace eng
