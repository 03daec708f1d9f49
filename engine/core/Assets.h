#pragma once
// Pictures and sounds are assets named in the scene files. A sprite is drawn by the desktop
// front end as an emoji glyph, a simple shape, or a list of pieces laid over each other (the back
// of a head: hair, ears, a hat; a flag; a stove with its dish); a clip is synthesised from a short
// recipe.
#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"

namespace eng {

// One piece of a drawn picture, in the sprite's colour times its own: either a plain shape in a
// box or a flat convex polygon. Boxes and points are fractions of the picture's box, from (0, 0)
// at its lower-left to (1, 1) at its upper-right.
struct SpritePiece {
    std::string shape = "rect";  // "rect", "round" or "circle"; unused when there are points
    Color color{1, 1, 1, 1};
    Rect box{0, 0, 1, 1};
    std::vector<Vec2> points{};  // when set, the piece is this polygon
};

struct Sprite {
    std::string name;
    Vec2 size{1, 1};    // world units at scale 1 (pixels per unit come from the canvas for UI)
    std::string emoji;  // drawn as this glyph when set
    std::string shape = "rect";  // "rect", "round", "circle" otherwise
    Color color{};
    // When set, the picture is these pieces, back to front, in place of the glyph or shape.
    std::vector<SpritePiece> pieces{};
};

struct AudioClip {
    std::string name;
    float length = 0.2f;          // seconds
    std::string recipe = "beep";  // how the desktop front end synthesises it
    float frequency = 660;
    bool music = false;
};

class Assets {
  public:
    // Reads assets/sprites.json and assets/sounds.json once; missing files leave no assets.
    static void LoadDefaults();
    // Adds the entries of one list; a bad entry is left out, logged with the file and JSON
    // path.
    static void ReadSpriteList(const std::filesystem::path& file);
    static void ReadSoundList(const std::filesystem::path& file);
    static const Sprite* GetSprite(std::string_view name);
    static const AudioClip* GetClip(std::string_view name);
    static const Sprite& AddSprite(Sprite s);
    // Grows whenever a sprite name is added, so a holder of looked-up sprites knows when a name
    // that had none may have one now (a sprite replaced under its name stays where it was).
    static uint64_t SpriteNamesVersion() { return spriteNames_; }
    static const AudioClip& AddClip(AudioClip c);
    static std::string AssetsDir();
    // Forgets every sprite and clip; the next lookup reads the lists again.
    static void Reset();

  private:
    static inline std::map<std::string, std::unique_ptr<Sprite>, std::less<>> sprites_;
    static inline std::map<std::string, std::unique_ptr<AudioClip>, std::less<>> clips_;
    static inline bool loaded_ = false;
    static inline uint64_t spriteNames_ = 0;
};

}  // namespace eng
