#pragma once
// The save record's JSON text, written and read without building a JSON tree: a save happens on
// every coin change, so this is on the game's hottest path. The bytes are exactly those of
// GameData::ToJson() dumped compact, and reading follows GameData::FromJson() rule for rule
// (a wrong-typed value gives that field's default); the tests hold the two forms together.
#include <string>
#include <string_view>

namespace game {

class GameData;

class GameDataText {
  public:
    static std::string Write(const GameData& data);
    // False, with `error` saying why, when `text` is not one JSON object or nests deeper than
    // `maxDepth`; `out` is then left as it was.
    static bool Read(std::string_view text, GameData& out, std::string& error, int maxDepth);
};

}  // namespace game
