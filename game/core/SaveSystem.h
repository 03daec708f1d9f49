#pragma once
// The save file: where it lives, how it is scrambled, and the load / save / level-change
// operations every other part of the game goes through (read the whole record, change only
// your own fields, save the whole record back at once).
#include <atomic>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Behaviour.h"
#include "game/core/GameData.h"

namespace game {

class SaveSystem : public eng::Behaviour {
  public:
    static constexpr const char* kSaveFileName = "savefile.json";
    static constexpr const char* kPlainFileName = "unencrypted_savefile.json";
    // Before anything can overwrite an unreadable save, it and its plain copy (which may still
    // hold the whole record) are copied to NAME.bad; the pair kept before moves to NAME.bad.1,
    // and so on up to the last three damaged pairs. The game never restores from them itself:
    // the scrambled file is the one it trusts, and a person can restore by hand.
    static constexpr const char* kBadCopySuffix = ".bad";
    static constexpr int kKeptDamagedPairs = 3;
    static constexpr const char* kDefaultObfuscationKey = "plumTiger";
    // A save is a couple of kilobytes; anything far beyond that is damage, not progress.
    static constexpr size_t kMaxSaveBytes = 1 << 20;
    static constexpr int kMaxJsonDepth = 32;

    // Set when a save component is created (the loading scene holds one).
    static inline std::string saveFilePath;
    static inline std::string unencryptedSaveFilePath;
    static void SetPaths(std::string_view folder);
    // The save file's path, set from the data folder first if no save component has set it.
    static std::string SaveFilePath();

    // The scrambling key keeps the save from being edited by accident in a text editor; it is
    // obfuscation, not encryption. ASCII only, so the scrambled text stays valid UTF-16.
    static const std::string& ObfuscationKey();
    static bool SetObfuscationKey(std::string_view key);  // false (and unchanged) when unusable

    // In a run that writes durably (the window; headless runs only with --durable-saves) the
    // scrambled save reaches the device before it counts as written (temporary file, fsync,
    // rename, fsync of the folder). The plain copy is replaced atomically too, but without syncs
    // of its own: the game never reads it back, so a coin change costs the device two syncs, not
    // four.

    enum class LoadStatus {
        Loaded,      // a whole record came from the file
        NoSave,      // no file, or an empty one: a new game
        Unreadable,  // the bytes do not decode or parse; a copy was kept aside
        ReadError,   // the file is there but the file system would not give its bytes
    };
    struct LoadResult {
        GameData data;
        LoadStatus status = LoadStatus::NoSave;
        std::string error;
        // Fields that held a value of the wrong type and were read as their defaults.
        std::vector<std::string> repairedFields;
    };
    // Loads without logging a read error, so callers can decide what a failure means to them.
    static LoadResult TryLoadGameData();
    // The same for a given save path; touches no path state, so a worker may call it while the
    // main thread loads too.
    static LoadResult TryLoadFile(const std::string& path);

    // Always gives a record: the saved one, or the defaults. A read error is logged, and the
    // record it returns refuses to be saved.
    static GameData LoadGameData();
    // Writes the scrambled save, then the plain copy. A failure is logged and the result is
    // false; the previous files stay whole either way.
    static bool SaveGameData(const GameData& data);
    static bool SaveGameDataUnencrypted(const GameData& data);

    // XOR of each UTF-16 code unit with the repeating key; applying it twice gives the input
    // back. The UTF-8 form throws std::invalid_argument on text that is not valid UTF-8.
    static std::string EncryptDecrypt(std::string_view text);
    static std::u16string EncryptDecrypt(std::u16string_view text);

    // The kept copy of `file` (a save file's path) for damage `age`: 0 the newest, ".bad".
    static std::string DamagedCopyPath(const std::string& file, int age);

    static void ClearSaveFile();
    // A fresh record with only these two values, scrambled; the plain copy is left alone.
    static bool SaveLevelName(std::string_view levelName, int32_t diamonds);
    // The level change: a fresh record that carries the saved diamonds over, with
    // `diamondsEarned` (the finish reward, at least 0) added, and names the next level, which the
    // loading scene then opens. False, with the error logged and nothing changed, when the save
    // cannot be read (its diamonds would be lost) or the fresh record cannot be written.
    static bool SaveLavel(std::string_view levelName, int32_t diamondsEarned = 0);
    static void ClearAllSaveData();

    // Once a level scene has written the next level's fresh save, that scene is finished: none of
    // its later writes (a tip, play time on quit, a second finish) may reach the next level's
    // save. True while the active scene is such a scene; another scene's start ends it.
    static bool ActiveSceneFinished();

    // The level-complete panel's button.
    void LoadNewLevel(std::string levelName);

    // Sets the paths, and clears the data folder of what interrupted saves of earlier runs left.
    void Awake() override;

    // Paths, key and write mode back to their start-up state.
    static void ResetStatics();

  private:
    static void EnsurePaths();
    static std::optional<GameData> Decode(std::string_view bytes, std::string& error,
                                          std::vector<std::string>& repaired);
    static void KeepAside(const std::string& path, const std::string& why);
    static void WarnRepairs(std::string_view bytes, const std::vector<std::string>& fields);
    static bool WriteFile(const std::string& path, std::string_view bytes, const char* what,
                          bool sync = true);
    // True (logged once per scene) when the active scene is finished and may not write.
    static bool WritesClosed();

    static inline bool pathsFromDataFolder_ = false;
    static inline uint64_t pathsGeneration_ = 0;
    // The last save text whose repaired fields were reported, so each load of it does not again.
    static inline std::atomic<size_t> lastRepairsReported_{0};
    // The scene that wrote the level change's fresh save (Scene::id), 0 for none.
    static inline uint64_t finishedScene_ = 0;
    static inline uint64_t refusalLogged_ = 0;
};

}  // namespace game
