/*
 * Fills one table of sprites and one of audio clips from two JSON lists and answers lookups by
 * name. The first lookup triggers the load: ReadList parses a file, an EntryReader checks each
 * entry, and AddSprite or AddClip stores those that pass. A bad entry costs only itself, while a
 * file that cannot be opened or parsed adds nothing. Stored objects stay at a fixed address until
 * Reset, which also makes the next lookup read the files again.
 */
#include "engine/core/Assets.h"

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <optional>
#include <sstream>

#include "engine/core/Debug.h"
#include "engine/core/JsonFiles.h"
#include "engine/core/SceneManager.h"

namespace eng {

std::string Assets::AssetsDir() { return SceneManager::AssetsDir(); }

namespace {

using json = nlohmann::json;

// A file that cannot be opened gives nullopt without a log line; bad JSON or a top level that is
// not an object is logged first.
std::optional<json> ReadList(const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream ss;
    ss << in.rdbuf();
    auto j = JsonFiles::ParseShipped(ss.str());
    if (j.is_discarded()) {
        Debug::LogError(p.string() + ": $: not valid JSON");
        return std::nullopt;
    }
    if (!j.is_object()) {
        Debug::LogError(p.string() + ": $: expected an object of named entries");
        return std::nullopt;
    }
    return j;
}

// One entry of an asset list, read with the scene loader's strictness: a value of the wrong
// type or an unknown key leaves the entry out, with the file and JSON path in the log.
class EntryReader {
  public:
    // Keeps a reference to `v`, so the parsed list has to outlive the reader.
    EntryReader(const std::filesystem::path& file, const std::string& name, const json& v)
        : at_(file.string() + ": $." + name), v_(v) {}

    // Has to come before the other reads: they treat a missing key as fine, so a bare number in
    // place of an object would otherwise pass as an entry made of defaults.
    bool Check(std::initializer_list<const char*> keys) {
        if (!v_.is_object()) return Fail("", "expected an object");
        for (auto& [key, value] : v_.items()) {
            bool known = false;
            for (const char* k : keys) known = known || key == k;
            if (!known) return Fail("." + key, "unknown property");
        }
        return true;
    }
    // An absent key succeeds and leaves `out` as it was, so the caller's default stands; Number,
    // Flag and Numbers do the same. The contains test must come first because operator[] on a
    // const json may not be used with a missing key.
    bool Text(const char* key, std::string& out) {
        if (!v_.contains(key)) return true;
        if (!v_[key].is_string()) return Fail(std::string(".") + key, "expected a text");
        out = v_[key].get<std::string>();
        return true;
    }
    bool Number(const char* key, float& out) {
        if (!v_.contains(key)) return true;
        if (!v_[key].is_number()) return Fail(std::string(".") + key, "expected a number");
        out = v_[key].get<float>();
        return true;
    }
    bool Flag(const char* key, bool& out) {
        if (!v_.contains(key)) return true;
        if (!v_[key].is_boolean()) return Fail(std::string(".") + key, "expected true or false");
        out = v_[key].get<bool>();
        return true;
    }
    // `count` to `count + extra` numbers, into `out`.
    bool Numbers(const char* key, float* out, size_t count, size_t extra, const char* what) {
        if (!v_.contains(key)) return true;
        if (!NumberList(v_[key], out, count, extra)) return Fail(std::string(".") + key, what);
        return true;
    }

    // "pieces": a list of {"shape", "color", "box": [x, y, width, height]} or {"color",
    // "points": [[x, y], ...]} (a convex polygon of at least three points), all within 0..1.
    bool Pieces(std::vector<SpritePiece>& out) {
        if (!v_.contains("pieces")) return true;
        const json& list = v_["pieces"];
        // Leaving "pieces" out is fine, but an empty list is refused.
        if (!list.is_array() || list.empty()) return Fail(".pieces", "expected a list of pieces");
        for (size_t i = 0; i < list.size(); ++i) {
            const std::string at = ".pieces[" + std::to_string(i) + "]";
            const json& p = list[i];
            if (!p.is_object()) return Fail(at, "expected an object");
            SpritePiece piece;
            if (!Piece(p, at, piece)) return false;
            out.push_back(std::move(piece));
        }
        return true;
    }

  private:
    bool Piece(const json& p, const std::string& at, SpritePiece& piece) {
        // Decided before the loop, since the rules for "box" and "shape" depend on it and those
        // keys may be visited before or after "points".
        const bool polygon = p.contains("points");
        for (auto& [key, value] : p.items()) {
            if (key == "color") {
                // The fourth value starts at 1, so a colour of three numbers comes out opaque.
                float c[4] = {0, 0, 0, 1};
                if (!NumberList(value, c, 3, 1))
                    return Fail(at + ".color", "expected [r, g, b] or [r, g, b, a]");
                piece.color = {c[0], c[1], c[2], c[3]};
            } else if (key == "shape" && !polygon) {
                if (!value.is_string()) return Fail(at + ".shape", "expected a text");
                piece.shape = value.get<std::string>();
                if (piece.shape != "rect" && piece.shape != "round" && piece.shape != "circle")
                    return Fail(at + ".shape", "expected rect, round or circle");
            } else if (key == "box" && !polygon) {
                float b[4] = {0, 0, 1, 1};
                if (!NumberList(value, b, 4, 0) || b[2] <= 0 || b[3] <= 0)
                    return Fail(at + ".box", "expected [x, y, width, height] with a size");
                piece.box = {b[0], b[1], b[2], b[3]};
            } else if (key == "points") {
                if (!Points(value, at + ".points", piece.points)) return false;
            } else if (polygon && (key == "shape" || key == "box")) {
                // A polygon places itself by its points: a box or shape beside them is a slip.
                return Fail(at + "." + key, "a piece with points has no " + key);
            } else {
                return Fail(at + "." + key, "unknown property");
            }
        }
        return true;
    }
    bool Points(const json& pts, const std::string& at, std::vector<Vec2>& out) {
        if (!pts.is_array() || pts.size() < 3)
            return Fail(at, "expected at least three [x, y] points");
        for (size_t j = 0; j < pts.size(); ++j) {
            const json& p = pts[j];
            bool ok = p.is_array() && p.size() == 2 && p[0].is_number() && p[1].is_number();
            float x = ok ? p[0].get<float>() : 0, y = ok ? p[1].get<float>() : 0;
            // A value is converted only once its type is known to be right; the zeros used
            // otherwise are never stored, because !ok fails here.
            if (!ok || !(x >= 0 && x <= 1 && y >= 0 && y <= 1))
                return Fail(at + "[" + std::to_string(j) + "]", "expected [x, y] within 0..1");
            out.push_back({x, y});
        }
        return true;
    }
    // Checks every element before writing the first, so a rejected list leaves `out` untouched.
    // With count 3 and extra 1, lists of three or four numbers pass, and a list of three leaves
    // out[3] at the caller's value.
    static bool NumberList(const json& a, float* out, size_t count, size_t extra) {
        bool ok = a.is_array() && a.size() >= count && a.size() <= count + extra;
        for (size_t i = 0; ok && i < a.size(); ++i) ok = a[i].is_number();
        for (size_t i = 0; ok && i < a.size(); ++i) out[i] = a[i].get<float>();
        return ok;
    }
    // Returns false in every case, so a check can log and give up in one statement. A bad box in
    // the first piece of "coin" is reported as the file path followed by ": $.coin.pieces[0].box:
    // " and the reason.
    bool Fail(const std::string& path, const std::string& what) {
        Debug::LogError(at_ + path + ": " + what + "; the entry is left out");
        return false;
    }
    std::string at_;
    const json& v_;
};

}  // namespace

void Assets::LoadDefaults() {
    if (loaded_) return;
    // Set before reading, so a missing or broken file is not tried again on every lookup; only
    // Reset clears it.
    loaded_ = true;
    std::filesystem::path dir = AssetsDir();
    ReadSpriteList(dir / "sprites.json");
    ReadSoundList(dir / "sounds.json");
}

void Assets::ReadSpriteList(const std::filesystem::path& file) {
    auto list = ReadList(file);
    if (!list) return;
    for (auto& [name, v] : list->items()) {
        Sprite s;
        s.name = name;
        // Starts from the sprite's own default size, which is therefore kept when the entry has no
        // "size".
        float size[2] = {s.size.x, s.size.y};
        float rgba[4] = {0, 0, 0, 1};
        EntryReader r(file, name, v);
        // The chain stops at the first failure, so a bad entry logs one error and never reaches
        // AddSprite.
        if (!r.Check({"size", "emoji", "shape", "color", "pieces"}) || !r.Text("emoji", s.emoji) ||
            !r.Text("shape", s.shape) ||
            !r.Numbers("size", size, 2, 0, "expected [width, height]") ||
            !r.Numbers("color", rgba, 3, 1, "expected [r, g, b] or [r, g, b, a]") ||
            !r.Pieces(s.pieces))
            continue;
        s.size = {size[0], size[1]};
        // Guarded, unlike the size, because `rgba` starts as opaque black and not as the sprite's
        // default colour.
        if (v.contains("color")) s.color = {rgba[0], rgba[1], rgba[2], rgba[3]};
        AddSprite(std::move(s));
    }
}

void Assets::ReadSoundList(const std::filesystem::path& file) {
    auto list = ReadList(file);
    if (!list) return;
    for (auto& [name, v] : list->items()) {
        AudioClip c;
        c.name = name;
        EntryReader r(file, name, v);
        if (!r.Check({"length", "recipe", "frequency", "music"}) || !r.Number("length", c.length) ||
            !r.Text("recipe", c.recipe) || !r.Number("frequency", c.frequency) ||
            !r.Flag("music", c.music))
            continue;
        AddClip(std::move(c));
    }
}

// Gives null for an unknown name. The pointer stays owned by the table: adding a sprite of the
// same name changes what it points to, and Reset ends its life.
const Sprite* Assets::GetSprite(std::string_view name) {
    LoadDefaults();
    auto it = sprites_.find(name);
    return it == sprites_.end() ? nullptr : it->second.get();
}

const AudioClip* Assets::GetClip(std::string_view name) {
    LoadDefaults();
    auto it = clips_.find(name);
    return it == clips_.end() ? nullptr : it->second.get();
}

// Destroys the stored sprites and clips, so pointers from earlier lookups must be dropped first.
// Entries added by code go as well, and the reload brings back only what the files list.
void Assets::Reset() {
    sprites_.clear();
    clips_.clear();
    loaded_ = false;
}

// Adds a sprite or overwrites the one with the same name; since the files are read on the first
// lookup, a listed entry replaces a sprite of that name added before it.
const Sprite& Assets::AddSprite(Sprite s) {
    // The slot is looked up while `s` still has its name; the move below empties it.
    auto& slot = sprites_[s.name];
    if (!slot) {
        slot = std::make_unique<Sprite>();
        ++spriteNames_;
    }
    *slot = std::move(s);  // replaced in place, so pointers held by components stay valid
    return *slot;
}

const AudioClip& Assets::AddClip(AudioClip c) {
    auto& slot = clips_[c.name];
    // An existing clip keeps its object and only its contents change, as with sprites, so earlier
    // pointers see the new clip.
    if (!slot) slot = std::make_unique<AudioClip>();
    *slot = std::move(c);
    return *slot;
}

}  // namespace eng
