/*
 * Builds the game objects of a scene from JSON. Parse finds and checks the text, and Build walks
 * the object lists depth first: an entry becomes an object or a whole prefab, gets its properties,
 * has the overrides written for it applied, and only then has its components made. One
 * BuildContext carries the known ids, the open overrides and the field values still to be read
 * through the recursion. Fields wait until the objects exist, and the active flags are refreshed
 * last. A failure in Build discards the objects made so far and leaves as an exception.
 */
#include "engine/core/SceneLoader.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <limits>
#include <map>
#include <nlohmann/json.hpp>
#include <set>
#include <sstream>
#include <typeinfo>

#include "engine/core/Behaviour.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Engine.h"
#include "engine/core/JsonFieldReader.h"
#include "engine/core/JsonFiles.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"

namespace eng {

using ojson = nlohmann::ordered_json;

namespace {

constexpr size_t kMaxSceneBytes = 16 * 1024 * 1024;
// A prefab that places itself, directly or through others, runs into this limit and fails with an
// error instead of recursing without end.
constexpr int kMaxPrefabDepth = 8;
constexpr int kMaxChildDepth = 256;

// Where a piece of JSON comes from: the file and JSON path for errors, and the id prefix of that
// file's objects, against which the references it holds are resolved.
struct Origin {
    std::string source;
    std::string path;
    // Empty for the scene file and "car/" inside an instance with id "car", where the id "wheel"
    // becomes "car/wheel".
    std::string prefix;
    Origin At(const std::string& more) const { return {source, path + more, prefix}; }
    Origin At(size_t index) const {
        // Built by appending: GCC 12 warns falsely about "[" + std::to_string(i) (-Wrestrict).
        std::string p = path;
        p += '[';
        p += std::to_string(index);
        p += ']';
        return {source, std::move(p), prefix};
    }
};

// A change to an object inside a placed prefab, written in the file that places it.
struct Override {
    const ojson* json;
    Origin origin;
    std::string target;  // the full id of the object it changes
    int depth;           // how deep the placing file is nested: inner files change first
    bool used = false;
};

// One component an object is built with: its type and the entries that set it up (its own
// entry, then the overrides that change it), each with an optional "enabled" and "fields".
struct ComponentPlan {
    std::string type;
    // Read in this order, so what an override says comes after the object's own entry. Each part
    // keeps its own origin, because a reference in an override is resolved from the file that
    // wrote it.
    std::vector<std::pair<const ojson*, Origin>> parts;
};

// Field values to read once every object exists (references may point forward): the entry's
// "fields" into `component`, or with no component the entry's "rect" into the transform.
struct Pending {
    GameObject* go;
    Component* component;
    const ojson* json;
    Origin origin;
};

struct BuildContext {
    Scene& scene;
    // Keyed by full id. An entry that places a prefab maps its id to the prefab's root, which may
    // also be listed under its own inner id.
    std::map<std::string, GameObject*> ids;
    std::vector<GameObject*> built;
    std::vector<Pending> pending;
    // Overrides, plans and pending fields point into these documents. Each sits behind a
    // unique_ptr, so its address holds while the vector grows.
    std::vector<std::unique_ptr<ojson>> prefabDocs;  // prefab files stay parsed while building
    std::vector<Override> overrides;
    // Holds indices into overrides, since pushing more of them can move the elements.
    std::multimap<std::string, size_t> overridesByTarget;
};

[[noreturn]] void Fail(const std::string& source, const std::string& path,
                       const std::string& what) {
    throw SceneError(source + ": " + path + ": " + what);
}

[[noreturn]] void Fail(const Origin& at, const std::string& what) {
    Fail(at.source, at.path, what);
}

void Expect(bool ok, const Origin& at, const std::string& what) {
    if (!ok) Fail(at, what);
}

// The size is tested before any parsing. Parsing runs with exceptions off, so bad JSON comes back
// as a discarded value and is reported here under the file's name.
ojson ParseText(const std::string& text, const std::string& source) {
    if (text.size() > kMaxSceneBytes) Fail(source, "$", "file is too large");
    if (std::string nul = JsonFiles::NulError(text); !nul.empty()) Fail(source, "$", nul);
    ojson j = ojson::parse(text, nullptr, false);
    if (j.is_discarded()) Fail(source, "$", "not valid JSON");
    if (!j.is_object()) Fail(source, "$", "expected an object");
    return j;
}

std::string PrefabSource(const std::string& name) {
    return SceneManager::AssetsDir() + "/prefabs/" + name + ".json";
}

// A name that holds a slash, a backslash or ".." is refused before it becomes part of a path. A
// bad or missing prefab is reported at the entry that places it, while a mistake inside the file
// is reported under the prefab's own source.
ojson ReadPrefab(const std::string& name, const Origin& at) {
    if (name.empty() || name.find_first_of("/\\") != std::string::npos ||
        name.find("..") != std::string::npos)
        Fail(at, "bad prefab name \"" + name + "\"");
    std::filesystem::path p =
        std::filesystem::path(SceneManager::AssetsDir()) / "prefabs" / (name + ".json");
    std::ifstream in(p, std::ios::binary);
    if (!in) Fail(at, "prefab \"" + name + "\" not found at " + p.string());
    std::ostringstream ss;
    ss << in.rdbuf();
    return ParseText(ss.str(), PrefabSource(name));
}

void CheckKeys(const ojson& o, const std::set<std::string>& keys, const Origin& at,
               const char* what) {
    for (auto& [key, value] : o.items())
        if (!keys.count(key)) Fail(at.At("." + key), what);
}

// The key must be present, since operator[] on a const object may not be given a missing one;
// callers make sure of that first. The reference returned points into the document and lasts as
// long as it does.
const std::string& Text(const ojson& o, const char* key, const Origin& at,
                        const char* what = "expected a text") {
    const ojson& v = o[key];
    Expect(v.is_string(), at.At(std::string(".") + key), what);
    return v.get_ref<const std::string&>();
}

bool Flag(const ojson& o, const char* key, const Origin& at) {
    const ojson& v = o[key];
    Expect(v.is_boolean(), at.At(std::string(".") + key), "expected true or false");
    return v.get<bool>();
}

Vec3 ReadVec3(const ojson& v, const Origin& at) {
    bool ok = v.is_array() && (v.size() == 2 || v.size() == 3);
    if (ok)
        for (auto& e : v) ok = ok && e.is_number();
    Expect(ok, at, "expected [x, y] or [x, y, z]");
    // Two numbers give z = 0, in an override as well: [3, 4] over a position of (1, 2, 5) gives
    // (3, 4, 0) and does not keep the 5.
    return {v[0].get<float>(), v[1].get<float>(), v.size() > 2 ? v[2].get<float>() : 0.0f};
}

const std::set<std::string>& ObjectKeys() {
    static const std::set<std::string> keys{
        "id",    "name", "parent",     "active",   "tag",    "layer",    "pos",
        "scale", "rect", "components", "children", "prefab", "overrides"};
    return keys;
}

const std::set<std::string>& OverrideKeys() {
    static const std::set<std::string> keys{"object", "name",  "active", "tag",       "layer",
                                            "pos",    "scale", "rect",   "components"};
    return keys;
}

// True when components registered as `type` are `base` or derive from it.
bool Derives(const std::string& type, const std::string& base) {
    if (type == base) return true;
    // IsA works on an instance, so a throwaway one is made to ask. An equal name was answered
    // above without it.
    auto probe = ComponentRegistry::Create(type);
    return probe && ComponentRegistry::IsA(probe.get(), base);
}

// How deep a build has gone: prefab files placed within prefab files, and nested "children"
// lists, each a level of the build's own stack.
struct Depth {
    int prefabs = 0;
    // Carried on into placed prefabs, so the limit covers the whole build and not one file.
    int children = 0;
};

GameObject* CreateObject(BuildContext& ctx, const ojson& o, const Origin& at, Transform* parent,
                         Depth depth);

// Builds the objects of an "objects" list; returns the first one built (a prefab's root).
GameObject* CreateList(BuildContext& ctx, const ojson& list, const Origin& at, Transform* parent,
                       Depth depth) {
    Expect(list.is_array(), at, "expected a list of objects");
    GameObject* first = nullptr;
    for (size_t i = 0; i < list.size(); ++i) {
        GameObject* go = CreateObject(ctx, list[i], at.At(i), parent, depth);
        if (!first) first = go;
    }
    return first;
}

std::string ReadId(const BuildContext& ctx, const ojson& o, const Origin& at) {
    if (!o.contains("id")) return {};
    const std::string& own = Text(o, "id", at);
    std::string id = at.prefix + own;
    // Compared as full ids, so two instances of one prefab may both hold a "wheel" as long as
    // their prefixes differ.
    Expect(!ctx.ids.count(id), at.At(".id"), "duplicate id \"" + id + "\"");
    return id;
}

Transform* ReadParent(const BuildContext& ctx, const ojson& o, const Origin& at,
                      Transform* parent) {
    // A named parent wins over the enclosing object; without one, or with null, the nesting
    // decides.
    if (!o.contains("parent") || o["parent"].is_null()) return parent;
    const std::string& id = Text(o, "parent", at, "expected an object id");
    // Only objects already registered are found, which keeps parents ahead of their children in
    // ctx.built, as the refresh at the end of Build needs.
    auto it = ctx.ids.find(at.prefix + id);
    Expect(it != ctx.ids.end(), at.At(".parent"),
           "unknown parent \"" + id + "\" (parents come before their children)");
    return &it->second->transform();
}

// The properties an object entry and an override share.
void ApplyProperties(BuildContext& ctx, GameObject& go, const ojson& o, const Origin& at) {
    // Called for the object's own entry and again for each later one that changes it, overwriting
    // only what that entry names. The rect is put off, because its values are read the way
    // component fields are.
    if (o.contains("name")) go.name = Text(o, "name", at);
    if (o.contains("active")) SceneLoader::SetActiveSelf(go, Flag(o, "active", at));
    if (o.contains("tag")) go.tag = Text(o, "tag", at);
    if (o.contains("layer")) {
        const ojson& layer = o["layer"];
        Expect(layer.is_number_integer() &&
                   layer.get<int64_t>() >= std::numeric_limits<int>::min() &&
                   layer.get<int64_t>() <= std::numeric_limits<int>::max(),
               at.At(".layer"), "expected a whole number");
        go.layer = layer.get<int>();
    }
    if (o.contains("pos")) go.transform().localPosition = ReadVec3(o["pos"], at.At(".pos"));
    if (o.contains("scale")) go.transform().localScale = ReadVec3(o["scale"], at.At(".scale"));
    if (o.contains("rect")) {
        // Named first: clang warns of a call inside typeid (-Wpotentially-evaluated-expression).
        const Transform& transform = go.transform();
        Expect(typeid(transform) != typeid(Transform), at.At(".rect"),
               "'" + go.name + "' is not an interface object");
        ctx.pending.push_back({&go, nullptr, &o, at});
    }
}

// The components an entry lists, checked but not yet made.
std::vector<ComponentPlan> PlanComponents(const ojson& o, const Origin& at) {
    // Plans and not components, so an override can still remove or replace one before anything is
    // made.
    std::vector<ComponentPlan> plans;
    if (!o.contains("components")) return plans;
    const ojson& comps = o["components"];
    Expect(comps.is_array(), at.At(".components"), "expected a list of components");
    for (size_t i = 0; i < comps.size(); ++i) {
        Origin cat = at.At(".components[" + std::to_string(i) + "]");
        const ojson& c = comps[i];
        Expect(c.is_object() && c.contains("type") && c["type"].is_string(), cat,
               "a component needs a \"type\"");
        CheckKeys(c, {"type", "fields", "enabled"}, cat, "unknown component property");
        const std::string& type = c["type"].get_ref<const std::string&>();
        Expect(ComponentRegistry::Known(type), cat.At(".type"),
               "unknown component \"" + type + "\"");
        plans.push_back({type, {{&c, cat}}});
    }
    return plans;
}

enum class OpKind { Change, Add, Remove, Replace };

// An override's component entry is one of {"type"} (change it), {"add"}, {"remove"} or
// {"replace", "with"}; the kind decides which other keys it may have.
OpKind KindOf(const ojson& op, const Origin& at) {
    Expect(op.is_object(), at, "expected an object");
    // Each test counts as 0 or 1. "replace" with "with" gives 1, "type" with "add" gives 2 and
    // fails, and "with" alone gives 0 and fails.
    int kinds =
        op.contains("type") + op.contains("add") + op.contains("remove") + op.contains("replace");
    Expect(kinds == 1, at,
           "a component change names one of \"type\", \"add\", \"remove\" or \"replace\"");
    if (op.contains("type")) {
        CheckKeys(op, {"type", "enabled", "fields"}, at, "unknown component property");
        return OpKind::Change;
    }
    if (op.contains("add")) {
        CheckKeys(op, {"add", "enabled", "fields"}, at, "unknown component property");
        return OpKind::Add;
    }
    if (op.contains("remove")) {
        CheckKeys(op, {"remove"}, at, "unknown component property");
        return OpKind::Remove;
    }
    CheckKeys(op, {"replace", "with", "enabled", "fields"}, at, "unknown component property");
    Expect(op.contains("with"), at, "a replacement names the type it is replaced \"with\"");
    return OpKind::Replace;
}

// The plan of the first component of type `type` (or one derived from it).
size_t FindPlan(const std::vector<ComponentPlan>& plans, const std::string& type,
                const GameObject& go, const Origin& at) {
    // An exact type beats a derived one that stands earlier: with plans [B, A], where B derives
    // from A, asking for "A" gives index 1. The second pass runs only when no type is equal.
    for (size_t i = 0; i < plans.size(); ++i)
        if (plans[i].type == type) return i;
    for (size_t i = 0; i < plans.size(); ++i)
        if (Derives(plans[i].type, type)) return i;
    Fail(at, "'" + go.name + "' has no component " + type);
}

void ApplyComponentChanges(const ojson& ops, const Origin& at, const GameObject& go,
                           std::vector<ComponentPlan>& plans) {
    // The changes run in file order on the same list, so each sees what the ones before it did: a
    // component just added can be changed, and one just removed no longer can.
    for (size_t i = 0; i < ops.size(); ++i) {
        Origin oat = at.At(i);
        const ojson& op = ops[i];
        switch (KindOf(op, oat)) {
            case OpKind::Change: {
                size_t k = FindPlan(plans, Text(op, "type", oat), go, oat.At(".type"));
                plans[k].parts.push_back({&op, oat});
                break;
            }
            case OpKind::Add: {
                const std::string& type = Text(op, "add", oat);
                Expect(ComponentRegistry::Known(type), oat.At(".add"),
                       "unknown component \"" + type + "\"");
                plans.push_back({type, {{&op, oat}}});
                break;
            }
            case OpKind::Remove: {
                size_t k = FindPlan(plans, Text(op, "remove", oat), go, oat.At(".remove"));
                plans.erase(plans.begin() + static_cast<std::ptrdiff_t>(k));
                break;
            }
            case OpKind::Replace: {
                size_t k = FindPlan(plans, Text(op, "replace", oat), go, oat.At(".replace"));
                const std::string& with = Text(op, "with", oat);
                Expect(ComponentRegistry::Known(with), oat.At(".with"),
                       "unknown component \"" + with + "\"");
                // The replacement reads the fields written for the one it replaces.
                Expect(Derives(with, plans[k].type), oat.At(".with"),
                       with + " does not derive from " + plans[k].type);
                // The parts gathered so far stay, so the new type reads the old entries first and
                // this one last. A later change that names the old type can still find this plan,
                // since the new type derives from it.
                plans[k].type = with;
                plans[k].parts.push_back({&op, oat});
                break;
            }
        }
    }
}

// The overrides that change the object with full id `id`, innermost placing file first and in
// file order within one file, applied over what the object's own entry says.
void ApplyOverrides(BuildContext& ctx, GameObject& go, const std::string& id,
                    std::vector<ComponentPlan>& plans) {
    if (id.empty()) return;
    auto [from, to] = ctx.overridesByTarget.equal_range(id);
    std::vector<size_t> order;
    for (auto it = from; it != to; ++it) order.push_back(it->second);
    // A greater depth is a file nested further in. With one override in a prefab at depth 1 and
    // one in the scene at depth 0, the prefab's goes first and the scene has the last word. Equal
    // keys come out of the multimap in insertion order and the stable sort keeps it, which gives
    // file order.
    std::stable_sort(order.begin(), order.end(), [&ctx](size_t a, size_t b) {
        return ctx.overrides[a].depth > ctx.overrides[b].depth;
    });
    for (size_t k : order) {
        Override& ov = ctx.overrides[k];
        ov.used = true;
        ApplyProperties(ctx, go, *ov.json, ov.origin);
        if (ov.json->contains("components"))
            ApplyComponentChanges((*ov.json)["components"], ov.origin.At(".components"), go, plans);
    }
}

void BuildComponents(BuildContext& ctx, GameObject& go, const std::vector<ComponentPlan>& plans) {
    for (const ComponentPlan& plan : plans) {
        Component* comp = go.AddComponent(plan.type);
        for (auto& [entry, at] : plan.parts) {
            if (entry->contains("enabled")) {
                // When several entries set this, the last one stays. On a component that is not a
                // Behaviour the value is checked and then has no effect.
                bool enabled = Flag(*entry, "enabled", at);
                if (auto* b = dynamic_cast<Behaviour*>(comp))
                    SceneLoader::SetEnabledForBuild(*b, enabled);
            }
            if (entry->contains("fields")) ctx.pending.push_back({&go, comp, entry, at});
        }
    }
}

// Takes note of the overrides of a prefab entry; they apply as the prefab's objects are built.
// Returns the first and one past the last of them.
std::pair<size_t, size_t> RegisterOverrides(BuildContext& ctx, const ojson& o, const Origin& at,
                                            const std::string& innerPrefix, int depth) {
    // Prefabs nested inside this one register their overrides after these, so the pair marks this
    // instance's own overrides and no others.
    size_t first = ctx.overrides.size();
    if (!o.contains("overrides")) return {first, first};
    const ojson& list = o["overrides"];
    Expect(list.is_array(), at.At(".overrides"), "expected a list of overrides");
    for (size_t i = 0; i < list.size(); ++i) {
        Origin oat = at.At(".overrides[" + std::to_string(i) + "]");
        const ojson& ov = list[i];
        Expect(ov.is_object(), oat, "expected an object");
        CheckKeys(ov, OverrideKeys(), oat, "unknown override property");
        Expect(ov.contains("object"), oat, "an override names its \"object\"");
        const std::string& object = Text(ov, "object", oat, "expected an object id");
        if (ov.contains("components")) {
            const ojson& ops = ov["components"];
            Expect(ops.is_array(), oat.At(".components"), "expected a list of components");
            // Checks the shape of each change now, before the prefab's objects are built; the kind
            // is worked out again when the change is applied.
            for (size_t k = 0; k < ops.size(); ++k)
                KindOf(ops[k], oat.At(".components[" + std::to_string(k) + "]"));
        }
        // The index is the one the push below fills, so the two lines belong together. Under
        // instance "car" the target "door/handle" becomes "car/door/handle" and reaches into a
        // prefab nested as "door".
        ctx.overridesByTarget.emplace(innerPrefix + object, ctx.overrides.size());
        ctx.overrides.push_back({&ov, oat, innerPrefix + object, depth});
    }
    return {first, ctx.overrides.size()};
}

// Once its prefab is built, an instance's overrides have each found their object, and they
// change nothing outside it.
void CloseOverrides(BuildContext& ctx, std::pair<size_t, size_t> range,
                    const std::string& innerPrefix, const std::string& prefab) {
    // Dropped from the lookup, or an object built later outside the instance could match by its
    // id. The entries themselves stay in ctx.overrides, which keeps the other indices right.
    std::erase_if(ctx.overridesByTarget, [&range](const auto& e) {
        return e.second >= range.first && e.second < range.second;
    });
    for (size_t i = range.first; i < range.second; ++i) {
        const Override& ov = ctx.overrides[i];
        if (ov.used) continue;
        std::string object = ov.target.substr(innerPrefix.size());
        // CreateObject skips ApplyOverrides for an entry that places a prefab, so an override
        // aimed at that entry's id stays unused although the id is known. It gets a message of its
        // own.
        if (ctx.ids.count(ov.target))
            Fail(ov.origin.At(".object"), "\"" + object +
                                              "\" places a prefab: name an object inside it, "
                                              "as \"" +
                                              object + "/<id>\"");
        Fail(ov.origin.At(".object"), "no object \"" + object + "\" in prefab \"" + prefab + "\"");
    }
}

// The overrides have to be registered before the list is built, since each object looks for its
// own while it is made, and closed after it, when an unused one can no longer find its object. The
// prefab's top-level objects go under parent unless they name another, but only the first is
// returned and takes the placing entry's properties and components.
GameObject* PlaceInstance(BuildContext& ctx, const ojson& o, const Origin& at,
                          const std::string& id, Transform* parent, Depth depth) {
    const std::string& name = Text(o, "prefab", at, "expected a prefab name");
    Expect(depth.prefabs < kMaxPrefabDepth, at.At(".prefab"), "prefabs nested too deeply");
    ctx.prefabDocs.push_back(std::make_unique<ojson>(ReadPrefab(name, at.At(".prefab"))));
    const ojson& doc = *ctx.prefabDocs.back();
    // An instance without an id still needs a prefix of its own, and the count of objects built
    // serves: in "car/" with 5 built it gives "car/#5/". An instance builds at least one object or
    // the build fails, so the next one in the same file gets another number.
    std::string innerPrefix =
        (id.empty() ? at.prefix + "#" + std::to_string(ctx.built.size()) : id) + "/";
    Origin inner{PrefabSource(name), "$", innerPrefix};
    Expect(doc.contains("objects"), inner, "a prefab needs \"objects\"");
    auto range = RegisterOverrides(ctx, o, at, innerPrefix, depth.prefabs);
    GameObject* root = CreateList(ctx, doc["objects"], inner.At(".objects"), parent,
                                  {depth.prefabs + 1, depth.children});
    Expect(root != nullptr, inner.At(".objects"), "a prefab needs at least one object");
    CloseOverrides(ctx, range, innerPrefix, name);
    return root;
}

GameObject* CreateObject(BuildContext& ctx, const ojson& o, const Origin& at, Transform* parent,
                         Depth depth) {
    Expect(o.is_object(), at, "expected an object");
    CheckKeys(o, ObjectKeys(), at, "unknown object property");
    std::string id = ReadId(ctx, o, at);
    parent = ReadParent(ctx, o, at, parent);
    bool instance = o.contains("prefab");
    Expect(instance || !o.contains("overrides"), at.At(".overrides"),
           "only an object that places a prefab has overrides");

    GameObject* go = nullptr;
    if (instance) {
        go = PlaceInstance(ctx, o, at, id, parent, depth);
    } else {
        bool rect = o.contains("rect");
        go = SceneLoader::NewBuildObject("GameObject", rect, ctx.scene, parent);
        // Recorded at once, so that a failure in a later step still discards this object.
        ctx.built.push_back(go);
        const Transform& transform = go->transform();  // named first, as above
        if (rect && typeid(transform) == typeid(Transform))
            Fail(at.At(".rect"), "interface objects need the UI module");
    }
    // Known before the children are built, so they can name it as their parent.
    if (!id.empty()) ctx.ids[id] = go;
    ApplyProperties(ctx, *go, o, at);
    std::vector<ComponentPlan> plans = PlanComponents(o, at);
    // For an instance, the overrides were applied while PlaceInstance built the prefab's objects,
    // so the plans here are just the components the entry adds to the root.
    if (!instance) ApplyOverrides(ctx, *go, id, plans);
    BuildComponents(ctx, *go, plans);
    if (o.contains("children")) {
        Expect(depth.children < kMaxChildDepth, at.At(".children"), "objects nested too deeply");
        CreateList(ctx, o["children"], at.At(".children"), &go->transform(),
                   {depth.prefabs, depth.children + 1});
    }
    return go;
}

Object* Resolve(const BuildContext& ctx, const std::string& prefix, const ojson& v,
                std::string& error) {
    if (!v.is_object() || !v.contains("ref") || !v["ref"].is_string()) {
        error = "expected {\"ref\": \"object id\"} or null";
        return nullptr;
    }
    const std::string& id = v["ref"].get_ref<const std::string&>();
    // The file's own objects come first, then the id as a full one: "player" written inside "car/"
    // tries "car/player" and then "player", so a prefab can refer to an object of the scene around
    // it.
    auto it = ctx.ids.find(prefix + id);
    if (it == ctx.ids.end()) it = ctx.ids.find(id);
    if (it == ctx.ids.end()) {
        error = "unknown object id \"" + id + "\"";
        return nullptr;
    }
    if (!v.contains("component")) return it->second;
    if (!v["component"].is_string()) {
        error = "expected a component type name";
        return nullptr;
    }
    const std::string& type = v["component"].get_ref<const std::string&>();
    // With several fits, the first in the object's list is taken.
    for (auto& c : it->second->Components())
        if (ComponentRegistry::IsA(c.get(), type)) return c.get();
    error = "object \"" + id + "\" has no component " + type;
    return nullptr;
}

// Runs once all ids are known. Each entry is resolved with the prefix of the file it was written
// in, so an override from the scene refers to the scene's objects even when it fills a component
// deep in a prefab.
void ReadPendingFields(BuildContext& ctx) {
    for (auto& p : ctx.pending) {
        auto resolve = [&ctx, &p](const ojson& v, std::string& error) {
            return Resolve(ctx, p.origin.prefix, v, error);
        };
        const char* key = p.component ? "fields" : "rect";
        JsonFieldReader r((*p.json)[key], p.origin.source, p.origin.path + "." + key, resolve);
        if (!r.BeginRecord()) continue;
        if (p.component)
            p.component->Fields(r);
        else
            p.go->transform().Fields(r);
        r.EndRecord();
    }
}

void ReadSortingLayers(const ojson& json, Scene& scene, const std::string& source) {
    if (!json.contains("sortingLayers")) return;
    const ojson& l = json["sortingLayers"];
    Origin at{source, "$.sortingLayers", ""};
    Expect(l.is_array(), at, "expected a list of names");
    // The list takes the place of "Default" and its order gives the layer indices. A scene without
    // the key keeps the built-in list.
    scene.sortingLayers.clear();
    for (auto& n : l) {
        Expect(n.is_string(), at, "expected a list of names");
        scene.sortingLayers.push_back(n.get<std::string>());
    }
}

}  // namespace

// Returns the objects with parents ahead of children, not yet woken; WakeAll is a separate step.
// Each object keeps a pointer to scene, so scene has to outlive them.
std::vector<GameObject*> SceneLoader::Build(const ojson& json, Scene& scene,
                                            const std::string& source) {
    BuildContext ctx{scene, {}, {}, {}, {}, {}, {}};
    try {
        Expect(json.is_object(), {source, "$", ""}, "expected an object");
        ReadSortingLayers(json, scene, source);
        // "scene" and "tags" are accepted, but nothing here reads them.
        for (auto& [key, value] : json.items())
            if (key != "scene" && key != "sortingLayers" && key != "objects" && key != "tags")
                Fail(source, "$." + key, "unknown scene property");
        if (json.contains("objects"))
            CreateList(ctx, json["objects"], {source, "$.objects", ""}, nullptr, {});
        ReadPendingFields(ctx);
        // Parents come before their children, so each object sees its parent's final flag.
        for (GameObject* go : ctx.built) go->RefreshActiveInHierarchy();
    } catch (const nlohmann::json::exception& e) {
        // Every value is checked before it is read; should one slip through, it is still a bad
        // file and not the end of the program.
        Engine::Current().DiscardBuilt(ctx.built);
        throw SceneError(source + ": $: " + e.what());
    } catch (...) {
        // ctx.built holds what was made before the failure. A SceneError goes on unchanged.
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
    // building_ and scene_ are set first, so the engine gets an object that already carries them.
    Engine::Current().Register(*go);
    if (parent) {
        // Both ends of the link have to be written, the child's parent_ and the parent's
        // children_. The list keeps the order of building.
        go->transform_->parent_ = parent;
        parent->children_.push_back(go->transform_);
        Engine::Current().ObjectsChanged();
    }
    return go;
}

// Writes the flag alone; Build works out the effect on the hierarchy once the objects exist.
void SceneLoader::SetActiveSelf(GameObject& go, bool active) { go.activeSelf_ = active; }

void SceneLoader::SetEnabledForBuild(Behaviour& b, bool enabled) { b.enabled_ = enabled; }

void SceneLoader::WakeAll(const std::vector<GameObject*>& objects) {
    Engine::Current().Wake(objects);
}

// The scene lives on the heap, so the pointers the objects hold to it stay good when ownership
// passes to the caller. When Build throws, its objects are discarded before the scene goes, and
// built keeps what it held.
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

}  // namespace eng
