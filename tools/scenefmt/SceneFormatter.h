#pragma once
// The one form scene and prefab files are kept in. Objects are flat: each entry of "objects" is
// one object, under its parent by `parent` id (parents first); every object has a lower_snake id;
// keys come in a fixed order (component fields in the order the component names them); colours
// are "#rrggbb" texts; the text is laid out by JsonLayout. Nested `children` of older files are
// flattened in the order the loader builds them, and objects without an id get one made from
// their parent's id and their name, so the rewritten file builds the same scene.
#include <nlohmann/json.hpp>
#include <string>

namespace scenefmt {

class SceneFormatter {
  public:
    // The canonical text of a scene or prefab file. Throws eng::SceneError naming `source` and
    // the JSON path when the file cannot be put in that form (bad JSON, an unknown key, component
    // or field, an id that is not lower_snake, a parent named before it exists).
    static std::string Format(const std::string& text, const std::string& source);
    static nlohmann::ordered_json Canonical(const nlohmann::ordered_json& document,
                                            const std::string& source);
};

}  // namespace scenefmt
