// libFuzzer target for every file the game reads and the one reply it takes from the network.
// The first byte of an input chooses what the rest is ('0' to '8', see Kind; any other byte
// chooses by its value), so one corpus and one run cover them all; RESTAURANT_FUZZ_KINDS=2,3
// keeps a run to those kinds, the first byte then choosing among them. Nothing may crash or throw
// past the loader, and a save the loader accepts must be the record the JSON tree gives and read
// back as itself.
#include <stdlib.h>
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/GameRegistration.h"
#include "engine/backend/headless/HeadlessRunner.h"
#include "engine/core/Assets.h"
#include "engine/core/Debug.h"
#include "engine/core/JsonFiles.h"
#include "engine/core/SceneManager.h"
#include "engine/platform/Application.h"
#include "engine/platform/AtomicFile.h"
#include "engine/platform/DataFolder.h"
#include "engine/platform/Http.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/text/Localization.h"
#include "game/core/GameData.h"
#include "game/core/GameDataText.h"
#include "game/core/OfflineTimeCalculator.h"
#include "game/core/SaveSystem.h"

namespace fs = std::filesystem;

namespace {

enum class Kind {
    Save,         // savefile.json, scrambled (an input starting with '{' is scrambled first)
    Preferences,  // prefs.json
    Scene,        // a scene file
    Prefab,       // a prefab file, placed by a scene
    Table,        // a localization table
    LocaleList,   // localization/locales.json
    SpriteList,   // sprites.json
    SoundList,    // sounds.json
    TimeReply,    // the time service's answer
    Count
};

void Check(bool ok) {
    if (!ok) __builtin_trap();
}

void Write(const fs::path& file, std::string_view bytes) {
    std::ofstream f(file, std::ios::binary | std::ios::trunc);
    f.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    Check(static_cast<bool>(f));
}

// A scratch world on a memory disk: a data folder and a copy of the game's assets whose files
// the inputs replace.
struct World {
    fs::path root;
    fs::path assets;
    std::vector<int> kinds;  // the kinds this run covers

    World() {
        const char* shm = "/dev/shm";
        std::string pattern =
            (fs::is_directory(shm) ? fs::path(shm) : fs::temp_directory_path()).string() +
            "/fuzz-loaders-XXXXXX";
        if (!::mkdtemp(pattern.data())) abort();
        root = pattern;
        assets = root / "assets";
        fs::copy(RESTAURANT_FUZZ_ASSETS_DIR, assets, fs::copy_options::recursive);
        fs::create_directories(assets / "localization" / "en");
        fs::create_directories(root / "data");
        Write(assets / "localization" / "en" / "Fuzz.json", "{}");
        eng::Debug::SetEchoToStderr(false);
        eng::SceneManager::SetAssetsDir(assets.string());
        game::SaveSystem::SetPaths((root / "data").string());
        eng::AtomicFile::SetDurable(false);
        eng::DataFolder::Set((root / "data").string());
        // Woken scenes ask nothing of the network.
        game::OfflineTimeCalculator::SetTimeServiceHost(std::string());
        eng::Application::SetInternetReachability(eng::NetworkReachability::NotReachable);
        game::RegisterGameComponents();
        const char* only = std::getenv("RESTAURANT_FUZZ_KINDS");
        for (const char* c = only ? only : ""; *c; ++c)
            if (*c >= '0' && *c < '0' + static_cast<int>(Kind::Count)) kinds.push_back(*c - '0');
        if (kinds.empty())
            for (int k = 0; k < static_cast<int>(Kind::Count); ++k) kinds.push_back(k);
    }
};

std::string g_scratch;  // constructed before the exit handler below is registered

void RemoveScratch() {
    std::error_code ec;
    fs::remove_all(g_scratch, ec);
}

// Kept for the life of the process: the engine's own statics may be gone by the time static
// destructors would take it down at exit, so only the scratch folder is removed then.
World& TheWorld() {
    static World* world = [] {
        auto* w = new World;
        g_scratch = w->root.string();
        std::atexit(RemoveScratch);
        return w;
    }();
    return *world;
}

void FuzzSave(std::string bytes) {
    const std::string& path = game::SaveSystem::saveFilePath;
    // An input that starts as JSON is taken as the plain text and scrambled as the game would
    // write it, so the fuzzer also reaches deep into the record's fields.
    if (!bytes.empty() && bytes[0] == '{') {
        try {
            bytes = game::SaveSystem::EncryptDecrypt(bytes);
        } catch (const std::invalid_argument&) {
        }
    }
    Write(path, bytes);
    auto r = game::SaveSystem::TryLoadFile(path);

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
    if (!viaTree) return;
    Check(*viaTree == r.data);

    const std::string text = r.data.ToJsonText();
    Check(text ==
          r.data.ToJson().dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace));
    game::GameData again;
    std::string error;
    Check(game::GameDataText::Read(text, again, error, game::SaveSystem::kMaxJsonDepth));
    Check(again == r.data);
}

// Whatever the file holds, the preferences read as some set of values, and what they hold is
// what a save of them reads back.
void FuzzPreferences(const World& w, std::string_view bytes) {
    const fs::path file = w.root / "data" / eng::PlayerPrefs::kFileName;
    fs::remove(w.root / "data" / eng::PlayerPrefs::kBadFileName);
    Write(file, bytes);
    eng::PlayerPrefs::Reset();
    const int coins = eng::PlayerPrefs::GetInt("coins", -7);
    const std::string name = eng::PlayerPrefs::GetString("name", "none");
    eng::PlayerPrefs::SetInt("touched", 1);
    Check(eng::PlayerPrefs::Save());
    eng::PlayerPrefs::Reset();
    Check(eng::PlayerPrefs::GetInt("coins", -7) == coins);
    Check(eng::PlayerPrefs::GetString("name", "none") == name);
    Check(eng::PlayerPrefs::GetInt("touched") == 1);
}

// A scene either loads whole and wakes, or fails with the loader's own error; nothing else
// escapes. Each one gets an engine of its own, which takes everything it built away with it.
void LoadScene(const std::string& name) {
    eng::HeadlessOptions o;
    o.workers = eng::WorkerTasks::Mode::Manual;
    eng::HeadlessRunner runner(o);
    (void)runner.LoadScene(name);
}

void FuzzScene(std::string_view bytes) {
    eng::SceneManager::RegisterSceneJson("Fuzz", std::string(bytes));
    LoadScene("Fuzz");
}

void FuzzPrefab(const World& w, std::string_view bytes) {
    Write(w.assets / "prefabs" / "Fuzz.json", bytes);
    eng::SceneManager::RegisterSceneJson(
        "FuzzPrefab", R"({"scene":"FuzzPrefab","objects":[{"id":"p","prefab":"Fuzz"}]})");
    LoadScene("FuzzPrefab");
}

void ReadTexts() {
    for (const char* key : {"key", "Fuzz", "dish_01", ""})
        (void)eng::Localization::GetString("Fuzz", key, {"a", "b"});
    (void)eng::Localization::HasEntry("Fuzz", "key");
    (void)eng::Localization::SelectLocale("ru");
    (void)eng::Localization::GetString("DishNames", "dish_01");
}

void FuzzTable(const World& w, std::string_view bytes) {
    Write(w.assets / "localization" / "en" / "Fuzz.json", bytes);
    eng::Localization::SetRoot((w.assets / "localization").string());
    ReadTexts();
    Write(w.assets / "localization" / "en" / "Fuzz.json", "{}");
}

void FuzzLocaleList(const World& w, std::string_view bytes) {
    const fs::path list = w.assets / "localization" / "locales.json";
    Write(list, bytes);
    eng::Localization::SetRoot((w.assets / "localization").string());
    (void)eng::Localization::AvailableLocales();
    (void)eng::Localization::SelectedLocale();
    ReadTexts();
    fs::copy_file(fs::path(RESTAURANT_FUZZ_ASSETS_DIR) / "localization" / "locales.json", list,
                  fs::copy_options::overwrite_existing);
}

void FuzzAssetList(const World& w, const char* file, std::string_view bytes) {
    Write(w.assets / file, bytes);
    eng::Assets::Reset();
    (void)eng::Assets::GetSprite("burger");
    (void)eng::Assets::GetClip("click");
    fs::copy_file(fs::path(RESTAURANT_FUZZ_ASSETS_DIR) / file, w.assets / file,
                  fs::copy_options::overwrite_existing);
}

void FuzzTimeReply(std::string_view bytes) {
    eng::HttpResponse reply;
    reply.done = true;
    reply.ok = true;
    reply.status = 200;
    reply.body = std::string(bytes);
    (void)game::OfflineTimeCalculator::ParseTimeReply(reply);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    World& w = TheWorld();
    if (size == 0) return 0;
    const int count = static_cast<int>(w.kinds.size());
    const int kind = w.kinds[static_cast<size_t>(((data[0] - '0') % count + count) % count)];
    const std::string_view bytes(reinterpret_cast<const char*>(data) + 1, size - 1);
    switch (static_cast<Kind>(kind)) {
        case Kind::Save:
            FuzzSave(std::string(bytes));
            break;
        case Kind::Preferences:
            FuzzPreferences(w, bytes);
            break;
        case Kind::Scene:
            FuzzScene(bytes);
            break;
        case Kind::Prefab:
            FuzzPrefab(w, bytes);
            break;
        case Kind::Table:
            FuzzTable(w, bytes);
            break;
        case Kind::LocaleList:
            FuzzLocaleList(w, bytes);
            break;
        case Kind::SpriteList:
            FuzzAssetList(w, "sprites.json", bytes);
            break;
        case Kind::SoundList:
            FuzzAssetList(w, "sounds.json", bytes);
            break;
        case Kind::TimeReply:
            FuzzTimeReply(bytes);
            break;
        case Kind::Count:
            break;
    }
    eng::Debug::ClearRecords();
    return 0;
}
