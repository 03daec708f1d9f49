#pragma once
// The names of level scenes: a prefix, "_" and the level's number ("Level_2"), and the level that
// follows a finished one.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace game {

class LevelNames {
  public:
    // The next level's name by the naming rule: the text before the first "_", "_", and the number
    // between that "_" and the next one (0 when it is not a number) plus one; "Level_2" for an
    // empty name. Counted in 64 bits; none when the number has no successor there.
    static std::optional<std::string> NextLevelName(std::string_view current);
    // The scene of this prefix with the highest number, or "" when the game has none.
    static std::string HighestLevel(std::string_view prefix);
    // The level a finish opens: the next level when the game has its scene, else the highest
    // level there is (the player replays it), else the finished level itself. Never a name the
    // game has no scene for, when it has one for the finished level.
    static std::string LevelAfter(std::string_view current);

  private:
    // An optional sign and decimal digits.
    static bool IsNumber(std::string_view text);
    // Its value, when it is a number within 64 bits.
    static std::optional<int64_t> Number(std::string_view text);
};

}  // namespace game
