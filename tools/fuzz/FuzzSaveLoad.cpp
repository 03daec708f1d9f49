// libFuzzer target for the save loader: every input is written as the save file and loaded the
// way the game loads it (an input that starts with '{' is scrambled first). Nothing may crash, and
// a record the loader accepts must be the record the JSON tree gives, and must save and read back
// as itself.
#include <stdlib.h>
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

#include "engine/core/Debug.h"
#include "engine/core/JsonFiles.h"
#include "game/core/GameData.h"
#include "game/core/GameDataText.h"
#include "game/core/SaveSystem.h"

namespace {

const std::string& SavePath() {
    static const std::string path = [] {
        const char* shm = "/dev/shm";
        std::string base = std::filesystem::is_directory(shm)
                               ? shm
                               : std::filesystem::temp_directory_path().string();
        std::string pattern = base + "/fuzz-save-XXXXXX";
        if (!::mkdtemp(pattern.data())) abort();
        game::SaveSystem::SetPaths(pattern);
        game::SaveSystem::SetSyncWrites(false);
        eng::Debug::SetEchoToStderr(false);
        return game::SaveSystem::saveFilePath;
    }();
    return path;
}

void Check(bool ok) {
    if (!ok) __builtin_trap();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string& path = SavePath();
    std::string bytes(reinterpret_cast<const char*>(data), size);
    // An input that starts as JSON is taken as the plain text and scrambled as the game would
    // write it, so the fuzzer also reaches deep into the record's fields.
    if (!bytes.empty() && bytes[0] == '{') {
        try {
            bytes = game::SaveSystem::EncryptDecrypt(bytes);
        } catch (const std::invalid_argument&) {
        }
    }
    {
        std::ofstream f(path, std::ios::binary | std::ios::trunc);
        f.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    }
    auto r = game::SaveSystem::TryLoadFile(path);
    eng::Debug::ClearRecords();

    // The tree form's verdict.
    std::optional<game::GameData> viaTree;
    try {
        const std::string plain = game::SaveSystem::EncryptDecrypt(bytes);
        auto parsed = eng::JsonFiles::Parse(
            plain, {game::SaveSystem::kMaxSaveBytes, game::SaveSystem::kMaxJsonDepth});
        if (parsed && parsed.value->is_object()) viaTree = game::GameData::FromJson(*parsed.value);
    } catch (const std::invalid_argument&) {
    }
    if (viaTree && viaTree->ToTheNextLevel) viaTree->coins.clear();
    Check(viaTree.has_value() == (r.status == game::SaveSystem::LoadStatus::Loaded));
    if (!viaTree) return 0;
    Check(*viaTree == r.data);

    const std::string text = r.data.ToJsonText();
    Check(text ==
          r.data.ToJson().dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace));
    game::GameData again;
    std::string error;
    Check(game::GameDataText::Read(text, again, error, game::SaveSystem::kMaxJsonDepth));
    Check(again == r.data);
    return 0;
}
