#pragma once
// The save record's JSON text, written and read without building a JSON tree: a save happens on
// every coin change, so this is on the game's hottest path. Both directions walk the records'
// field lists, so the bytes are exactly those of GameData::ToJson() dumped compact, and reading
// follows GameData::FromJson() rule for rule (a wrong-typed value gives that field's default).
#include <string>
#include <string_view>
#include <vector>

namespace game {

class GameData;

class GameDataText {
  public:
    static std::string Write(const GameData& data);
    // False, with `error` saying why, when `text` is not one JSON object (a NUL character or
    // anything but white space after it included) or nests deeper than `maxDepth`; `out` is then
    // left as it was. `repaired`, when given, receives the fields that held a value of the wrong
    // type and were read as their defaults, named by path ("dishSaveData[2].CurrentLevel").
    static bool Read(std::string_view text, GameData& out, std::string& error, int maxDepth,
                     std::vector<std::string>* repaired = nullptr);
};

}  // namespace game
