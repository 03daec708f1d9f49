#include "engine/core/Assets.h"

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <optional>
#include <sstream>

#include "engine/core/Debug.h"
#include "engine/core/SceneManager.h"

namespace eng {

std::string Assets::AssetsDir() { return SceneManager::AssetsDir(); }

namespace {
std::optional<nlohmann::json> ReadJson(const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream ss;
    ss << in.rdbuf();
    auto j = nlohmann::json::parse(ss.str(), nullptr, false);
    if (j.is_discarded() || !j.is_object()) {
        Debug::LogError("Asset list " + p.string() + " is not a JSON object");
        return std::nullopt;
    }
    return j;
}

Color ReadColor(const nlohmann::json& j) {
    Color c;
    if (j.is_array() && j.size() >= 3) {
        c.r = j[0].get<float>();
        c.g = j[1].get<float>();
        c.b = j[2].get<float>();
        c.a = j.size() > 3 ? j[3].get<float>() : 1.0f;
    }
    return c;
}
}  // namespace

void Assets::LoadDefaults() {
    if (loaded_) return;
    loaded_ = true;
    std::filesystem::path dir = AssetsDir();
    if (auto j = ReadJson(dir / "sprites.json")) {
        for (auto& [name, v] : j->items()) {
            if (!v.is_object()) continue;
            Sprite s;
            s.name = name;
            if (v.contains("size") && v["size"].is_array() && v["size"].size() == 2)
                s.size = {v["size"][0].get<float>(), v["size"][1].get<float>()};
            s.emoji = v.value("emoji", std::string());
            s.shape = v.value("shape", std::string("rect"));
            if (v.contains("color")) s.color = ReadColor(v["color"]);
            AddSprite(std::move(s));
        }
    }
    if (auto j = ReadJson(dir / "sounds.json")) {
        for (auto& [name, v] : j->items()) {
            if (!v.is_object()) continue;
            AudioClip c;
            c.name = name;
            c.length = v.value("length", 0.2f);
            c.recipe = v.value("recipe", std::string("beep"));
            c.frequency = v.value("frequency", 660.0f);
            c.music = v.value("music", false);
            AddClip(std::move(c));
        }
    }
}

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

const Sprite& Assets::AddSprite(Sprite s) {
    auto& slot = sprites_[s.name];
    if (!slot) slot = std::make_unique<Sprite>();
    *slot = std::move(s);  // replaced in place, so pointers held by components stay valid
    return *slot;
}

const AudioClip& Assets::AddClip(AudioClip c) {
    auto& slot = clips_[c.name];
    if (!slot) slot = std::make_unique<AudioClip>();
    *slot = std::move(c);
    return *slot;
}

}  // namespace eng
