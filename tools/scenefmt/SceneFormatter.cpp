/*
 * Parses a scene text, checks it, and rebuilds it in one fixed form. Format guards against bad
 * JSON and deep nesting, then Canonical gathers the written ids, flattens nested children into a
 * list with ids and parents filled in, and passes each entry through Object for key order, parent
 * checks and component fields. JsonLayout turns the result into text. Problems are thrown as
 * eng::SceneError carrying the source name and the JSON path, so the first one found ends the run
 * for that file.
 */
#include "tools/scenefmt/SceneFormatter.h"

#include <cctype>
#include <map>
#include <memory>
#include <set>
#include <vector>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/JsonFiles.h"
#include "engine/core/SceneLoader.h"
#include "tools/scenefmt/FieldNormalizer.h"
#include "tools/scenefmt/JsonLayout.h"

namespace scenefmt {

using ojson = nlohmann::ordered_json;

namespace {

// The document itself is depth 0, so a value at depth 64 passes and one at 65 is refused.
constexpr int kMaxDepth = 64;
// These tables do two jobs: they list the keys allowed, and their order is the order in which keys
// are written.
const char* const kDocumentKeys[] = {"scene", "sortingLayers", "tags", "objects"};
// "children" is absent because Flatten removes it before Object checks an entry against this
// table.
const char* const kObjectKeys[] = {"id",    "name", "parent", "prefab", "active",     "tag",
                                   "layer", "pos",  "scale",  "rect",   "components", "overrides"};
const char* const kOverrideKeys[] = {"object", "name",  "active", "tag",       "layer",
                                     "pos",    "scale", "rect",   "components"};
// A component entry of an object, and the four kinds of component change an override makes.
const char* const kComponentKeys[] = {"type", "enabled", "fields"};
const char* const kAddKeys[] = {"add", "enabled", "fields"};
const char* const kRemoveKeys[] = {"remove"};
const char* const kReplaceKeys[] = {"replace", "with", "enabled", "fields"};

// Made once per Canonical call. CollectIds fills the ids and MakeId adds to them; the messages
// need only the source.
struct Context {
    std::string source;
    std::set<std::string> ids;  // every id of the file, written or made
};

[[noreturn]] void Fail(const Context& ctx, const std::string& path, const std::string& what) {
    throw eng::SceneError(ctx.source + ": " + path + ": " + what);
}

template <size_t N>
bool Known(const char* const (&keys)[N], const std::string& key) {
    for (const char* k : keys)
        if (key == k) return true;
    return false;
}

// A copy of `in` with its keys in the order of `keys`; any other key is an error.
template <size_t N>
ojson Ordered(const Context& ctx, const ojson& in, const std::string& path,
              const char* const (&keys)[N], const char* what) {
    if (!in.is_object()) Fail(ctx, path, "expected an object");
    // Unknown keys must be refused before the copy below, which picks out known keys and would
    // silently drop the rest.
    for (auto& [key, value] : in.items())
        if (!Known(keys, key)) Fail(ctx, path + "." + key, what);
    ojson out = ojson::object();
    for (const char* k : keys)
        if (auto it = in.find(k); it != in.end()) out[k] = *it;
    return out;
}

bool LowerSnake(const std::string& id) {
    // "door_2" passes; "2door", "_door" and "Door" do not. The casts matter because the character
    // tests are undefined for negative char values.
    if (id.empty() || !std::islower(static_cast<unsigned char>(id[0]))) return false;
    for (unsigned char c : id)
        if (!(std::islower(c) || std::isdigit(c) || c == '_')) return false;
    return true;
}

// "Main Camera" -> "main_camera", "BuySpot" -> "buy_spot".
std::string SnakeOf(const std::string& name) {
    std::string s;
    for (size_t i = 0; i < name.size(); ++i) {
        unsigned char c = static_cast<unsigned char>(name[i]);
        if (std::isupper(c)) {
            // An underscore goes before a capital only after a lower-case letter or digit, so a
            // run of capitals stays together: "UIPanel" gives "uipanel", "Door2B" gives "door2_b".
            bool afterLower = i > 0 && (std::islower(static_cast<unsigned char>(name[i - 1])) ||
                                        std::isdigit(static_cast<unsigned char>(name[i - 1])));
            if (afterLower && !s.empty() && s.back() != '_') s += '_';
            s += static_cast<char>(std::tolower(c));
        } else if (std::islower(c) || std::isdigit(c)) {
            s += static_cast<char>(c);
        } else if (!s.empty() && s.back() != '_') {
            // A run of other characters becomes a single underscore, and leading ones are dropped.
            s += '_';
        }
    }
    while (!s.empty() && s.back() == '_') s.pop_back();
    if (s.empty() || !std::islower(static_cast<unsigned char>(s[0])))
        s = "object" + (s.empty() ? "" : "_" + s);
    return s;
}

std::string MakeId(Context& ctx, const std::string& parentId, const ojson& o) {
    // A missing or non-text name counts as "object".
    std::string name = o.contains("name") && o["name"].is_string() ? o["name"].get<std::string>()
                                                                   : std::string("object");
    std::string base = (parentId.empty() ? "" : parentId + "_") + SnakeOf(name);
    std::string id = base;
    // Under parent "kitchen", a first "Door" gets "kitchen_door", the next "kitchen_door_2", then
    // "kitchen_door_3". Adding the result to the set is what keeps later made ids apart from it.
    for (int n = 2; ctx.ids.count(id); ++n) id = base + "_" + std::to_string(n);
    ctx.ids.insert(id);
    return id;
}

void CollectIds(Context& ctx, const ojson& list) {
    // Malformed entries are skipped quietly here because Flatten reports them with their path.
    // Repeated ids collapse in the set; Object finds those.
    if (!list.is_array()) return;
    for (auto& o : list) {
        if (!o.is_object()) continue;
        if (auto it = o.find("id"); it != o.end() && it->is_string())
            ctx.ids.insert(it->get<std::string>());
        if (auto it = o.find("children"); it != o.end()) CollectIds(ctx, *it);
    }
}

// Nested children become flat entries right after their parent, in the order the loader builds
// them, so scene order and ids stay as they were.
void Flatten(Context& ctx, const ojson& list, const std::string& path, const std::string& parentId,
             std::vector<std::pair<ojson, std::string>>& out) {
    if (!list.is_array()) Fail(ctx, path, "expected a list of objects");
    for (size_t i = 0; i < list.size(); ++i) {
        // The path describes the entry's place in the input, nesting included, and travels with it
        // so that later errors point there and not at the flattened position.
        std::string opath = path + "[" + std::to_string(i) + "]";
        ojson o = list[i];
        if (!o.is_object()) Fail(ctx, opath, "expected an object");
        // The parent must be filled in before the id is made, since a made id starts with the
        // parent's id.
        if (!parentId.empty()) {
            if (o.contains("parent")) Fail(ctx, opath + ".parent", "a nested child names a parent");
            o["parent"] = parentId;
        }
        if (!o.contains("id")) {
            auto p = o.find("parent");
            o["id"] = MakeId(ctx, p != o.end() && p->is_string() ? p->get<std::string>() : "", o);
        }
        // Children are taken out before the entry is moved into the list, and the recursion runs
        // after it, so A holding B holding C, followed by D, comes out as A, B, C, D.
        ojson children = o.contains("children") ? o["children"] : ojson();
        o.erase("children");
        // Read before the move below empties the entry. An id that is not text gives an empty
        // parent id here; Object later refuses such an entry.
        std::string id = o["id"].is_string() ? o["id"].get<std::string>() : std::string();
        out.emplace_back(std::move(o), opath);
        if (!children.is_null()) Flatten(ctx, children, opath + ".children", id, out);
    }
}

// The entry's fields in the order `type` names them; an empty record goes.
void NormalizeFields(const Context& ctx, ojson& c, const std::string& type, const std::string& path,
                     const char* typeKey) {
    // The instance is needed only for its Fields description. It is created even when the entry
    // has no fields, so an unregistered type is still reported; components must therefore be
    // registered before formatting.
    auto instance = eng::ComponentRegistry::Create(type);
    if (!instance) Fail(ctx, path + "." + typeKey, "unknown component \"" + type + "\"");
    if (!c.contains("fields")) return;
    ojson fields = FieldNormalizer::Normalize(*instance, c["fields"], ctx.source, path + ".fields");
    if (fields.is_null() || fields.empty())
        c.erase("fields");
    else
        c["fields"] = std::move(fields);
}

std::string TypeText(const Context& ctx, const ojson& c, const char* key, const std::string& path) {
    // The key must already be present, as a const lookup of a missing key is undefined; callers
    // test for it first.
    if (!c[key].is_string()) Fail(ctx, path + "." + key, "expected a component type name");
    return c[key].get<std::string>();
}

// An object's component entries, or (`changes`) the component changes of an override.
ojson Components(const Context& ctx, const ojson& list, const std::string& path, bool changes) {
    if (!list.is_array()) Fail(ctx, path, "expected a list of components");
    ojson out = ojson::array();
    for (size_t i = 0; i < list.size(); ++i) {
        std::string cpath = path + "[" + std::to_string(i) + "]";
        const ojson& in = list[i];
        if (!in.is_object()) Fail(ctx, cpath, "expected an object");
        ojson c;
        // Object entries always take this form. In an override the first matching key picks the
        // form, and no form's table holds the key of another, so an entry with both "type" and
        // "add" fails as having an unknown property.
        if (!changes || in.contains("type")) {
            c = Ordered(ctx, in, cpath, kComponentKeys, "unknown component property");
            if (!c.contains("type")) Fail(ctx, cpath, "a component needs a \"type\"");
            NormalizeFields(ctx, c, TypeText(ctx, c, "type", cpath), cpath, "type");
        } else if (in.contains("add")) {
            c = Ordered(ctx, in, cpath, kAddKeys, "unknown component property");
            NormalizeFields(ctx, c, TypeText(ctx, c, "add", cpath), cpath, "add");
        } else if (in.contains("remove")) {
            c = Ordered(ctx, in, cpath, kRemoveKeys, "unknown component property");
            // Called for its check alone: the name must be text, but it is not looked up among the
            // registered components. The same goes for "replace" below.
            TypeText(ctx, c, "remove", cpath);
        } else if (in.contains("replace")) {
            c = Ordered(ctx, in, cpath, kReplaceKeys, "unknown component property");
            TypeText(ctx, c, "replace", cpath);
            if (!c.contains("with")) Fail(ctx, cpath, "a replacement names its \"with\" type");
            NormalizeFields(ctx, c, TypeText(ctx, c, "with", cpath), cpath, "with");
        } else {
            Fail(ctx, cpath,
                 "a component change names one of \"type\", \"add\", \"remove\" or \"replace\"");
        }
        out.push_back(std::move(c));
    }
    return out;
}

ojson Vector(const ojson& v) {
    // A value that is not an array passes through unchanged, and the number of elements is not
    // checked.
    if (!v.is_array()) return v;
    ojson out = ojson::array();
    for (auto& e : v) out.push_back(FieldNormalizer::Number(e));
    return out;
}

// What an object entry and an override share: a position, a scale, a rect, components.
void Members(const Context& ctx, ojson& o, const std::string& path, bool changes) {
    for (const char* k : {"pos", "scale"})
        if (o.contains(k)) o[k] = Vector(o[k]);
    if (o.contains("rect")) {
        // The rect is normalized like the fields of a RectTransform component, so that type has to
        // be registered.
        auto rect = eng::ComponentRegistry::Create("RectTransform");
        if (!rect) Fail(ctx, path + ".rect", "interface objects need the UI module");
        ojson fields = FieldNormalizer::Normalize(*rect, o["rect"], ctx.source, path + ".rect");
        // Unlike empty component fields, an empty or null rect is kept, as {}.
        o["rect"] = fields.is_null() ? ojson::object() : fields;
    }
    if (o.contains("components")) {
        o["components"] = Components(ctx, o["components"], path + ".components", changes);
        // An empty list is dropped for objects and overrides alike.
        if (o["components"].empty()) o.erase("components");
    }
}

ojson Object(Context& ctx, const ojson& in, const std::string& path, std::set<std::string>& seen) {
    ojson o = Ordered(ctx, in, path, kObjectKeys, "unknown object property");
    if (!o["id"].is_string() || !LowerSnake(o["id"].get<std::string>()))
        Fail(ctx, path + ".id", "ids are lower_snake (a-z, 0-9, _; a letter first)");
    std::string id = o["id"].get<std::string>();
    // This set grows in file order, unlike the ids in the context, which are known from the start.
    // That is why it can find duplicates and parents that come too late.
    if (!seen.insert(id).second) Fail(ctx, path + ".id", "duplicate id \"" + id + "\"");
    if (o.contains("parent") && !o["parent"].is_null()) {
        // A parent inside a placed prefab is named through its instance ("kitchen/d1_buy"):
        // the instance must come first; the loader checks the rest of the name.
        const bool known =
            o["parent"].is_string() && (seen.count(o["parent"].get<std::string>()) ||
                                        seen.count(o["parent"].get<std::string>().substr(
                                            0, o["parent"].get<std::string>().find('/'))));
        if (!known)
            Fail(ctx, path + ".parent", "unknown parent (parents come before their children)");
    }
    // A null parent means the same as none, so the key goes.
    if (o.contains("parent") && o["parent"].is_null()) o.erase("parent");
    Members(ctx, o, path, false);
    if (o.contains("overrides")) {
        const ojson& list = o["overrides"];
        if (!list.is_array()) Fail(ctx, path + ".overrides", "expected a list of overrides");
        // Built apart from the old list, which is still being read through a reference into the
        // object until the assignment below.
        ojson overrides = ojson::array();
        for (size_t i = 0; i < list.size(); ++i) {
            std::string opath = path + ".overrides[" + std::to_string(i) + "]";
            ojson ov = Ordered(ctx, list[i], opath, kOverrideKeys, "unknown override property");
            Members(ctx, ov, opath, true);
            overrides.push_back(std::move(ov));
        }
        o["overrides"] = std::move(overrides);
    }
    return o;
}

}  // namespace

ojson SceneFormatter::Canonical(const ojson& document, const std::string& source) {
    Context ctx{source, {}};
    ojson doc = Ordered(ctx, document, "$", kDocumentKeys, "unknown scene property");
    // A document without objects needs only its keys put in order.
    if (!doc.contains("objects")) return doc;
    // Ids written anywhere in the file must be known before Flatten makes new ones; otherwise a
    // made id could take one that a later object already carries.
    CollectIds(ctx, doc["objects"]);
    std::vector<std::pair<ojson, std::string>> flat;
    Flatten(ctx, doc["objects"], "$.objects", "", flat);
    ojson objects = ojson::array();
    std::set<std::string> seen;
    for (auto& [o, path] : flat) objects.push_back(Object(ctx, o, path, seen));
    // Assigning to an existing key keeps its place in the key order.
    doc["objects"] = std::move(objects);
    return doc;
}

std::string SceneFormatter::Format(const std::string& text, const std::string& source) {
    if (std::string nul = eng::JsonFiles::NulError(text); !nul.empty())
        throw eng::SceneError(source + ": $: " + nul);
    // With exceptions off, a syntax error gives a discarded value, so the error thrown below can
    // name the source.
    ojson doc = ojson::parse(text, nullptr, false);
    if (doc.is_discarded()) throw eng::SceneError(source + ": $: not valid JSON");
    // The rewrite copies and prints values recursively; no scene nests anywhere near this deep.
    std::vector<std::pair<const ojson*, int>> open{{&doc, 0}};
    // Uses its own stack instead of recursion, so checking a deeply nested text does not itself
    // exhaust the call stack. It must finish before Canonical, whose helpers recurse.
    while (!open.empty()) {
        auto [v, depth] = open.back();
        open.pop_back();
        if (depth > kMaxDepth) throw eng::SceneError(source + ": $: nested too deeply");
        if (v->is_structured())
            for (auto& child : *v) open.emplace_back(&child, depth + 1);
    }
    return JsonLayout::Write(Canonical(doc, source));
}

}  // namespace scenefmt
