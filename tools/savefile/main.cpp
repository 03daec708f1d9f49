// savefile: a save of the game from its plain JSON, and back, for play scripts that start from a
// given point of the game and for looking into a player's save.
//   savefile write RECORD.json FOLDER   writes FOLDER's save (scrambled, and its plain copy) holding
//                                       the record; fields the record leaves out keep their defaults
//   savefile read FOLDER                prints the record of FOLDER's save as plain JSON
#include <filesystem>
#include <iostream>
#include <string>

#include "engine/platform/AtomicFile.h"
#include "game/core/GameData.h"
#include "game/core/GameDataText.h"
#include "game/core/SaveSystem.h"

namespace {

int Usage() {
    std::cerr << "Usage: savefile write RECORD.json FOLDER\n"
                 "       savefile read FOLDER\n";
    return 2;
}

int Write(const std::string& recordFile, const std::string& folder) {
    std::string text;
    try {
        text = eng::AtomicFile::ReadAll(recordFile).value_or("");
    } catch (const std::exception& e) {
        std::cerr << recordFile << ": " << e.what() << "\n";
        return 1;
    }
    game::GameData data;
    std::string error;
    if (!game::GameDataText::Read(text, data, error, game::SaveSystem::kMaxJsonDepth)) {
        std::cerr << recordFile << ": " << error << "\n";
        return 1;
    }
    std::filesystem::create_directories(folder);
    game::SaveSystem::SetPaths(folder);
    return game::SaveSystem::SaveGameData(data) ? 0 : 1;
}

int Read(const std::string& folder) {
    game::SaveSystem::SetPaths(folder);
    game::SaveSystem::LoadResult r = game::SaveSystem::TryLoadGameData();
    if (r.status == game::SaveSystem::LoadStatus::ReadError ||
        r.status == game::SaveSystem::LoadStatus::Unreadable) {
        std::cerr << game::SaveSystem::saveFilePath << ": " << r.error << "\n";
        return 1;
    }
    std::cout << r.data.ToJsonText() << "\n";
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    const std::string verb = argc > 1 ? argv[1] : "";
    if (verb == "write" && argc == 4) return Write(argv[2], argv[3]);
    if (verb == "read" && argc == 3) return Read(argv[2]);
    return Usage();
}
