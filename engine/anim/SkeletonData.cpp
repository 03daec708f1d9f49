/*
 * Parses one character kind from JSON and looks up its parts by name. FromJson reads slots before
 * skins because each skin part is checked against the slots already read. The first mistake it
 * detects ends the parse with a message and no data, so a half-read kind is never returned. The
 * Find methods scan in order and return the first match; their pointers lead into the vectors and
 * stay good only while those are not changed.
 */
#include "engine/anim/SkeletonData.h"

#include <nlohmann/json.hpp>

namespace eng {

namespace {
// `out` is written only after the whole value has passed, so a failed read leaves it as it was.
bool ReadVec2(const nlohmann::json& j, Vec2& out) {
    if (!j.is_array() || j.size() != 2 || !j[0].is_number() || !j[1].is_number()) return false;
    out = {j[0].get<float>(), j[1].get<float>()};
    return true;
}
}  // namespace

const Skin* SkeletonData::FindSkin(std::string_view skinName) const {
    for (const Skin& s : skins)
        if (s.name() == skinName) return &s;
    return nullptr;
}

const SkeletonData::Animation* SkeletonData::FindAnimation(std::string_view animationName) const {
    for (const Animation& a : animations)
        if (a.name == animationName) return &a;
    return nullptr;
}

// Gives an index rather than a pointer; with duplicate names it is the lowest one.
int SkeletonData::FindSlot(std::string_view slotName) const {
    for (size_t i = 0; i < slots.size(); ++i)
        if (slots[i].name == slotName) return static_cast<int>(i);
    return -1;
}

std::optional<SkeletonData> SkeletonData::FromJson(std::string name, const nlohmann::json& j,
                                                   std::string& error) {
    // Fills `error` and yields the empty result together, so each check can fail in a single
    // return. On success `error` is not touched.
    auto bad = [&](std::string what) {
        error = "skeleton \"" + name + "\": " + what;
        return std::nullopt;
    };
    if (!j.is_object()) return bad("expected an object");
    SkeletonData d;
    d.name = name;
    if (j.contains("slots")) {
        if (!j["slots"].is_array()) return bad("\"slots\" must be a list");
        for (const auto& s : j["slots"]) {
            if (!s.is_object() || !s.contains("name") || !s["name"].is_string())
                return bad("a slot needs a name");
            Slot slot;
            slot.name = s["name"].get<std::string>();
            // The role defaults to the slot's name: {"name": "head"} gets the role "head".
            slot.role = s.value("role", slot.name);
            if (s.contains("pos") && !ReadVec2(s["pos"], slot.position))
                return bad("slot pos must be [x, y]");
            if (s.contains("size") && !ReadVec2(s["size"], slot.size))
                return bad("slot size must be [w, h]");
            // Slots keep the order of the list, which is the drawing order.
            d.slots.push_back(std::move(slot));
        }
    }
    if (j.contains("skins")) {
        if (!j["skins"].is_object()) return bad("\"skins\" must be an object");
        // nlohmann::json sorts object keys, so skins, like the animations below, end up in name
        // order and not in file order.
        for (const auto& [skinName, parts] : j["skins"].items()) {
            if (!parts.is_array()) return bad("skin \"" + skinName + "\" must be a list of parts");
            Skin skin(skinName);
            for (const auto& p : parts) {
                if (!p.is_object() || !p.contains("slot") || !p["slot"].is_string())
                    return bad("a part of skin \"" + skinName + "\" needs a slot");
                Skin::Part part;
                part.slot = p["slot"].get<std::string>();
                // One part with an unknown slot rejects the whole kind, so parts of a loaded skin
                // name slots that exist.
                if (d.FindSlot(part.slot) < 0)
                    return bad("skin \"" + skinName + "\" names no slot \"" + part.slot + "\"");
                part.sprite = p.value("sprite", std::string());
                part.backSprite = p.value("back", std::string());
                if (p.contains("offset") && !ReadVec2(p["offset"], part.offset))
                    return bad("part offset must be [x, y]");
                // SetPart replaces by slot: if a skin lists "head" twice, the later part stays.
                skin.SetPart(std::move(part));
            }
            d.skins.push_back(std::move(skin));
        }
    }
    if (j.contains("animations")) {
        if (!j["animations"].is_object()) return bad("\"animations\" must be an object");
        for (const auto& [animName, a] : j["animations"].items()) {
            if (!a.is_object()) return bad("animation \"" + animName + "\" must be an object");
            Animation anim;
            anim.name = animName;
            anim.duration = a.value("duration", 1.0f);
            // Without a "duration" an animation lasts 1 second. An explicit 0 or -1 fails here,
            // and the negated test would stop a NaN too.
            if (!(anim.duration > 0))
                return bad("animation \"" + animName + "\" needs a duration above 0");
            // An animation called "walk" with no "motion" uses the motion "walk".
            anim.motion = a.value("motion", animName);
            d.animations.push_back(std::move(anim));
        }
    }
    return d;
}

}  // namespace eng
