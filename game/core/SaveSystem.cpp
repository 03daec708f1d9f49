/*
 * Loads and saves the game record as JSON text XORed with a repeating key, with a plain copy
 * beside it. TryLoadFile reads the bytes, decodes them, sets a damaged file aside and reports a
 * status. The saving methods first check that the active scene is not finished, then that the
 * paths are set, and replace files atomically. A failed read marks the record, and SaveGameData
 * refuses a marked one, so defaults do not replace unread progress. SaveLavel ends a level: once
 * it succeeds, further saves from that scene are refused.
 */
#include "game/core/SaveSystem.h"

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <limits>
#include <mutex>
#include <stdexcept>
#include <system_error>

#include "engine/core/Debug.h"
#include "engine/core/FrameProfile.h"
#include "engine/core/SceneManager.h"
#include "engine/platform/AtomicFile.h"
#include "engine/platform/DataFolder.h"
#include "engine/platform/FileIO.h"
#include "engine/platform/PlayerPrefs.h"
#include "game/core/GameDataText.h"
#include "game/core/InitialLoadManager.h"

namespace game {

namespace {

std::string& KeyStorage() {
    static std::string key = SaveSystem::kDefaultObfuscationKey;
    return key;
}

// Wraps the key index by comparison, which spares a division per character. `n` must not be 0, or
// the index would run past the key.
void Advance(size_t& k, size_t n) {
    if (++k == n) k = 0;
}

// `out` must already have room for `len` bytes at `at`, and `len` must be the length `cp` needs.
// For U+00E9 and length 2, 0xC0 | 3 gives 0xC3 and 0x80 | 0x29 gives 0xA9.
void PutUtf8(std::string& out, size_t at, uint32_t cp, int len) {
    switch (len) {
        case 2:
            out[at] = static_cast<char>(0xC0 | (cp >> 6));
            out[at + 1] = static_cast<char>(0x80 | (cp & 0x3F));
            break;
        case 3:
            out[at] = static_cast<char>(0xE0 | (cp >> 12));
            out[at + 1] = static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
            out[at + 2] = static_cast<char>(0x80 | (cp & 0x3F));
            break;
        default:
            out[at] = static_cast<char>(0xF0 | (cp >> 18));
            out[at + 1] = static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
            out[at + 2] = static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
            out[at + 3] = static_cast<char>(0x80 | (cp & 0x3F));
            break;
    }
}

// The UTF-16 code-unit XOR, done straight on the UTF-8 bytes. Each key letter is below 0x80, so a
// code unit keeps its block of 128: every character keeps its UTF-8 length, and a surrogate pair
// stays a pair. False when `in` is not valid UTF-8.
bool XorUtf8(std::string_view in, std::string& out, std::string_view key) {
    const auto* s = reinterpret_cast<const unsigned char*>(in.data());
    const size_t size = in.size(), n = key.size();
    // Sized once and then written by index. After a false return it holds partly converted bytes
    // that must not be used.
    out.resize(size);
    size_t k = 0;
    for (size_t i = 0; i < size;) {
        const unsigned char c = s[i];
        if (c < 0x80) {
            out[i] = static_cast<char>(c ^ static_cast<unsigned char>(key[k]));
            Advance(k, n);
            ++i;
            continue;
        }
        int len;
        uint32_t cp;
        // 0xC0 and 0xC1 could only start overlong forms of ASCII, so two-byte leads begin at 0xC2.
        if (c >= 0xC2 && c <= 0xDF) {
            len = 2;
            cp = c & 0x1F;
        } else if ((c & 0xF0) == 0xE0) {
            len = 3;
            cp = c & 0x0F;
        } else if (c >= 0xF0 && c <= 0xF4) {
            len = 4;
            cp = c & 0x07;
        } else {
            return false;
        }
        // Tested before the following bytes are read, so a character cut off at the end is refused
        // instead of read past the buffer.
        if (size - i < static_cast<size_t>(len)) return false;
        for (int j = 1; j < len; ++j) {
            const unsigned char b = s[i + j];
            if ((b & 0xC0) != 0x80) return false;
            cp = (cp << 6) | (b & 0x3F);
        }
        // Refuses overlong three-byte forms and lone surrogates, neither of which is valid UTF-8.
        if (len == 3 && (cp < 0x800 || (cp >= 0xD800 && cp <= 0xDFFF))) return false;
        if (len == 4 && (cp < 0x10000 || cp > 0x10FFFF)) return false;
        if (cp < 0x10000) {
            cp ^= static_cast<unsigned char>(key[k]);
            Advance(k, n);
        } else {
            // A character above U+FFFF is two UTF-16 units and so uses two key letters. U+1F600
            // splits into 0xD83D and 0xDE00; key letters 0x01 and 0x02 turn these into 0xD83C and
            // 0xDE02, which join to U+1F202.
            uint32_t hi = 0xD800 + ((cp - 0x10000) >> 10);
            uint32_t lo = 0xDC00 + ((cp - 0x10000) & 0x3FF);
            hi ^= static_cast<unsigned char>(key[k]);
            Advance(k, n);
            lo ^= static_cast<unsigned char>(key[k]);
            Advance(k, n);
            cp = 0x10000 + ((hi - 0xD800) << 10) + (lo - 0xDC00);
        }
        PutUtf8(out, i, cp, len);
        i += static_cast<size_t>(len);
    }
    return true;
}

std::string Quoted(const std::string& s) { return "\"" + s + "\""; }

// True when both regular files are there and hold the same bytes; streamed, as a damaged file
// may be of any size.
bool SameBytes(const std::string& a, const std::string& b) {
    std::error_code ec1, ec2;
    const auto sizeA = std::filesystem::file_size(a, ec1),
               sizeB = std::filesystem::file_size(b, ec2);
    // A missing file sets its error code and counts as different, so KeepAside goes on to make the
    // copy.
    if (ec1 || ec2 || sizeA != sizeB) return false;
    std::ifstream fa(a, std::ios::binary), fb(b, std::ios::binary);
    char bufA[16 * 1024], bufB[16 * 1024];
    while (fa && fb) {
        fa.read(bufA, sizeof bufA);
        fb.read(bufB, sizeof bufB);
        if (fa.gcount() != fb.gcount() ||
            std::memcmp(bufA, bufB, static_cast<size_t>(fa.gcount())) != 0)
            return false;
    }
    // The last read comes up short, sets eof and ends the loop after its bytes were compared. A
    // read error ends the loop without eof, so the files then count as different.
    return fa.eof() && fb.eof();
}

}  // namespace

void SaveSystem::SetPaths(std::string_view folder) {
    std::string base(folder);
    saveFilePath = base + "/" + kSaveFileName;
    unencryptedSaveFilePath = base + "/" + kPlainFileName;
    // Marks the folder as the caller's choice, which a later change of the data folder does not
    // replace. Awake and EnsurePaths set the flag back after this call.
    pathsFromDataFolder_ = false;
}

void SaveSystem::EnsurePaths() {
    // A new data folder (a test, --data-dir) means new paths, as a fresh save component would set.
    if (!saveFilePath.empty() &&
        !(pathsFromDataFolder_ && pathsGeneration_ != eng::DataFolder::Generation()))
        return;
    SetPaths(eng::DataFolder::Path());
    pathsFromDataFolder_ = true;
    pathsGeneration_ = eng::DataFolder::Generation();
}

std::string SaveSystem::SaveFilePath() {
    EnsurePaths();
    return saveFilePath;
}

void SaveSystem::Awake() {
    const std::string folder = eng::DataFolder::Path();
    SetPaths(folder);
    pathsFromDataFolder_ = true;
    pathsGeneration_ = eng::DataFolder::Generation();
    // A game killed in the middle of a save leaves its temporary file behind; the save itself is
    // whole (the old one or the new one), so the leftover is only clutter.
    if (int removed = eng::AtomicFile::RemoveAbandonedTemps(folder); removed > 0)
        eng::Debug::Log("Removed " + std::to_string(removed) +
                        " unfinished save file(s) left by an earlier run.");
}

void SaveSystem::ResetStatics() {
    finishedScene_ = 0;
    refusalLogged_ = 0;
    // Empty paths make the next EnsurePaths work them out again.
    saveFilePath.clear();
    unencryptedSaveFilePath.clear();
    pathsFromDataFolder_ = false;
    pathsGeneration_ = 0;
    KeyStorage() = kDefaultObfuscationKey;
    lastRepairsReported_ = 0;
}

const std::string& SaveSystem::ObfuscationKey() { return KeyStorage(); }

bool SaveSystem::SetObfuscationKey(std::string_view key) {
    // An empty key would leave XorUtf8 nothing to step through, and a letter of 0x80 or more could
    // change a character's UTF-8 length. A refused key leaves the current one in force.
    if (key.empty()) return false;
    for (char c : key)
        if (static_cast<unsigned char>(c) >= 0x80) return false;
    KeyStorage() = std::string(key);
    return true;
}

// XOR undoes itself, so the same call encodes and decodes while the key stays the same. Invalid
// UTF-8 throws here, whereas Decode reports it through its error text.
std::string SaveSystem::EncryptDecrypt(std::string_view text) {
    std::string out;
    if (!XorUtf8(text, out, ObfuscationKey()))
        throw std::invalid_argument("the text is not valid UTF-8");
    return out;
}

// Works on UTF-16 units, one key letter each. XorUtf8 gives the same characters because it also
// spends one letter per unit, two for a surrogate pair.
std::u16string SaveSystem::EncryptDecrypt(std::u16string_view text) {
    const std::string& key = ObfuscationKey();
    std::u16string out(text);
    for (size_t i = 0; i < out.size(); ++i)
        out[i] = static_cast<char16_t>(out[i] ^ static_cast<unsigned char>(key[i % key.size()]));
    return out;
}

std::optional<GameData> SaveSystem::Decode(std::string_view bytes, std::string& error,
                                           std::vector<std::string>& repaired) {
    std::string plain;
    if (!XorUtf8(bytes, plain, ObfuscationKey())) {
        error = "the bytes are not valid UTF-8";
        return std::nullopt;
    }
    GameData data;
    if (!GameDataText::Read(plain, data, error, kMaxJsonDepth, &repaired)) return std::nullopt;
    return data;
}

// Age 0 is the newest copy and carries no number; age 1 adds ".1" after the suffix, age 2 adds
// ".2".
std::string SaveSystem::DamagedCopyPath(const std::string& file, int age) {
    std::string path = file + kBadCopySuffix;
    if (age > 0) {
        path += '.';
        path += std::to_string(age);
    }
    return path;
}

void SaveSystem::KeepAside(const std::string& path, const std::string& why) {
    // The worker's read and the loading routine's may find the same damage at once.
    static std::mutex keeping;
    std::lock_guard lock(keeping);
    const std::string plain = (std::filesystem::path(path).parent_path() / kPlainFileName).string();
    const std::string bad = DamagedCopyPath(path, 0), plainBad = DamagedCopyPath(plain, 0);
    try {
        // Once per damaged file: the loads that follow find the same bytes already kept.
        if (SameBytes(path, bad)) return;
        for (const std::string& file : {path, plain}) {
            // Goes from the oldest slot down, so a copy is moved on before its slot is filled.
            // With three pairs kept, copy 1 replaces copy 2, then copy 0 becomes copy 1, which
            // leaves slot 0 free for the new damage.
            for (int age = kKeptDamagedPairs - 1; age > 0; --age) {
                const std::string older = DamagedCopyPath(file, age - 1);
                const std::string slot = DamagedCopyPath(file, age);
                // A pair moves as a pair: a damage without a plain copy leaves no stale one.
                if (eng::FileIO::Exists(older))
                    std::filesystem::rename(older, slot);
                else
                    eng::FileIO::Delete(slot);
            }
        }
        // Copied, not moved: the damaged file stays in place until a save replaces it, so later
        // loads meet the same bytes again.
        eng::AtomicFile::CopyAtomic(path, bad);
        if (eng::FileIO::Exists(plain)) eng::AtomicFile::CopyAtomic(plain, plainBad);
    } catch (const std::exception& e) {
        // TryLoadFile catches this and marks the record, which keeps SaveGameData from overwriting
        // the only copy.
        throw std::runtime_error("could not keep a copy of it as " + Quoted(bad) + ": " + e.what());
    }
    const std::string plainKept = eng::FileIO::Exists(plainBad)
                                      ? ", its plain copy in " + Quoted(plainBad) + ","
                                      : " (there is no plain copy)";
    eng::Debug::LogError("The save file " + Quoted(path) + " could not be read (" + why +
                         "); its bytes are kept in " + Quoted(bad) + plainKept +
                         " and the game goes on from a new save.");
}

void SaveSystem::WarnRepairs(std::string_view bytes, const std::vector<std::string>& fields) {
    if (fields.empty()) return;
    const size_t text = std::hash<std::string_view>{}(bytes);
    // Repeated loads of an unchanged file warn once. The exchange stores the new hash and returns
    // the old one in a single step, so of two threads loading the same bytes only one reports.
    if (lastRepairsReported_.exchange(text) == text) return;
    // A file of nothing but odd values would otherwise flood the log.
    constexpr size_t kNamed = 10;
    for (size_t i = 0; i < fields.size() && i < kNamed; ++i)
        eng::Debug::LogWarning("Saved field \"" + fields[i] +
                               "\": the value is not of the field's type; its default is used.");
    // With 13 such fields, ten are named above and this line counts the other 3.
    if (fields.size() > kNamed)
        eng::Debug::LogWarning("Saved fields: " + std::to_string(fields.size() - kNamed) +
                               " more values are not of their fields' types; their defaults "
                               "are used.");
}

SaveSystem::LoadResult SaveSystem::TryLoadGameData() {
    eng::ProfileScope timing(eng::FrameStage::Saves);
    try {
        EnsurePaths();
    } catch (const std::exception& e) {
        LoadResult result;
        result.status = LoadStatus::ReadError;
        result.error = e.what();
        // The data returned here is only defaults. With the mark set, SaveGameData will not write
        // it over progress that may still be on the disk.
        result.data.fromFailedRead_ = true;
        return result;
    }
    return TryLoadFile(saveFilePath);
}

// Sorts the outcome by what is known of the file: NoSave when there are no bytes, ReadError when
// they could not be fetched, Unreadable when they are too many or do not decode, and Loaded
// otherwise. Except for Loaded, `data` stays a new record.
SaveSystem::LoadResult SaveSystem::TryLoadFile(const std::string& path) {
    LoadResult result;
    std::optional<std::string> bytes;
    std::string why;
    const auto readError = [&](const std::exception& e) {
        result.status = LoadStatus::ReadError;
        result.error = e.what();
        result.data.fromFailedRead_ = true;
        return std::move(result);
    };
    try {
        bytes = eng::AtomicFile::ReadAll(path, kMaxSaveBytes);
    } catch (const std::system_error& e) {
        if (e.code() != std::errc::file_too_large) return readError(e);
        // Too big to be ours: kept aside by copying, without reading it into memory.
        std::error_code ec;
        why = "it is " + std::to_string(std::filesystem::file_size(path, ec)) +
              " bytes, far more than a save";
    } catch (const std::exception& e) {
        return readError(e);
    }
    // `why` is already set for a file over the size limit, which must not pass for a missing one.
    // An empty file is no damage, since ClearSaveFile writes exactly that.
    if (why.empty() && (!bytes || bytes->empty())) {
        result.status = LoadStatus::NoSave;
        return result;
    }
    std::optional<GameData> data;
    // An oversized file has no bytes here, so it skips decoding and is handled below like a
    // damaged one.
    if (bytes) data = Decode(*bytes, why, result.repairedFields);
    if (!data) {
        result.status = LoadStatus::Unreadable;
        result.error = why;
        // Repairs noted before the decoding failed belong to a record that is thrown away.
        result.repairedFields.clear();
        try {
            // When this succeeds the mark stays unset, so the game may then save over the damaged
            // file.
            KeepAside(path, why);
        } catch (const std::exception& e) {
            // Without a copy, the next save would destroy the only one: refuse to save over it.
            result.error += "; " + std::string(e.what());
            result.data.fromFailedRead_ = true;
            eng::Debug::LogError("The save file " + Quoted(path) + " could not be read (" +
                                 result.error + "); it will not be saved over.");
        }
        return result;
    }
    WarnRepairs(*bytes, result.repairedFields);
    // A record flagged for the next level starts without its old coins. Only the loaded data
    // changes; the file keeps them until the next save.
    if (data->ToTheNextLevel) data->coins.clear();
    result.data = std::move(*data);
    result.status = LoadStatus::Loaded;
    return result;
}

GameData SaveSystem::LoadGameData() {
    // An unreadable file is logged while it is being set aside, so only a read error needs a
    // message here.
    LoadResult r = TryLoadGameData();
    if (r.status == LoadStatus::ReadError)
        eng::Debug::LogError("Could not read the save file " + Quoted(saveFilePath) + ": " +
                             r.error + ". Changes are not saved over it until it reads again.");
    return std::move(r.data);
}

bool SaveSystem::WriteFile(const std::string& path, std::string_view bytes, const char* what,
                           bool sync) {
    // Turns the writer's exceptions into a logged false, so a failed save does not stop the game.
    try {
        eng::AtomicFile::WriteAtomic(path, bytes, sync);
        return true;
    } catch (const std::exception& e) {
        eng::Debug::LogError(std::string("Could not write the ") + what + " " + Quoted(path) +
                             ": " + e.what() + ". The previous file is kept.");
        return false;
    }
}

bool SaveSystem::ActiveSceneFinished() {
    // An id of 0 stands for no finished scene, so it must not match an active scene whose id is 0.
    return finishedScene_ != 0 && finishedScene_ == eng::SceneManager::ActiveSceneId();
}

bool SaveSystem::WritesClosed() {
    if (!ActiveSceneFinished()) return false;
    // Remembers the scene already logged, so repeated save attempts in it add one line, not one
    // each.
    if (refusalLogged_ != finishedScene_) {
        refusalLogged_ = finishedScene_;
        eng::Debug::Log(
            "This level is finished: the next level's fresh save is written, and "
            "nothing of this level is saved any more.");
    }
    return true;
}

bool SaveSystem::SaveGameData(const GameData& data) {
    eng::ProfileScope timing(eng::FrameStage::Saves);
    if (WritesClosed()) return false;
    try {
        EnsurePaths();
    } catch (const std::exception& e) {
        eng::Debug::LogError(std::string("Could not save the game: ") + e.what());
        return false;
    }
    if (data.FromFailedRead()) {
        eng::Debug::LogError("The save is skipped: the save file " + Quoted(saveFilePath) +
                             " could not be read, and writing this change would replace the " +
                             "player's progress with defaults.");
        return false;
    }
    const std::string plain = data.ToJsonText();
    // The save goes first, and the plain copy is written only after it succeeds, so this call
    // cannot leave a copy newer than the save. False can therefore also mean that the save was
    // written and only the copy failed.
    if (!WriteFile(saveFilePath, EncryptDecrypt(plain), "save file")) return false;
    // The plain copy is never read back: replaced atomically, it need not wait for the device.
    return WriteFile(unencryptedSaveFilePath, plain, "plain copy of the save", false);
}

bool SaveSystem::SaveGameDataUnencrypted(const GameData& data) {
    eng::ProfileScope timing(eng::FrameStage::Saves);
    if (WritesClosed()) return false;
    try {
        EnsurePaths();
    } catch (const std::exception& e) {
        eng::Debug::LogError(std::string("Could not save the game: ") + e.what());
        return false;
    }
    return WriteFile(unencryptedSaveFilePath, data.ToJsonText(), "plain copy of the save", false);
}

void SaveSystem::ClearSaveFile() {
    eng::ProfileScope timing(eng::FrameStage::Saves);
    if (WritesClosed()) return;
    try {
        EnsurePaths();
        // Without this test, clearing would create an empty file where there was none.
        if (!eng::FileIO::Exists(saveFilePath)) return;
    } catch (const std::exception& e) {
        eng::Debug::LogError(std::string("Could not clear the save file: ") + e.what());
        return;
    }
    // An empty replacement rather than a deletion; the next load reports it as NoSave. The plain
    // copy is left as it is.
    WriteFile(saveFilePath, "", "save file");
}

bool SaveSystem::SaveLevelName(std::string_view levelName, int32_t diamonds) {
    eng::ProfileScope timing(eng::FrameStage::Saves);
    if (WritesClosed()) return false;
    try {
        EnsurePaths();
    } catch (const std::exception& e) {
        eng::Debug::LogError(std::string("Could not save the game: ") + e.what());
        return false;
    }
    // Only the level name and the diamonds carry over; the rest starts at its defaults. Whether
    // the old save could be read is not checked here, so SaveLavel does that before calling.
    GameData fresh;
    fresh.currentLevel = std::string(levelName);
    fresh.diamonds = diamonds;
    return WriteFile(saveFilePath, EncryptDecrypt(fresh.ToJsonText()), "save file");
}

bool SaveSystem::SaveLavel(std::string_view levelName, int32_t diamondsEarned) {
    const std::string notSaved =
        "The level change to " + Quoted(std::string(levelName)) + " is not saved: ";
    if (ActiveSceneFinished()) {
        // A second change from the same scene would start from the next level's save.
        eng::Debug::LogError(notSaved + "this level has already been finished.");
        return false;
    }
    LoadResult r = TryLoadGameData();
    // NoSave is let through: without a save the count starts from a new record's diamonds.
    if (r.status == LoadStatus::ReadError || r.status == LoadStatus::Unreadable ||
        r.data.FromFailedRead()) {
        // The diamonds are unknown: a fresh save now would zero them.
        eng::Debug::LogError(notSaved + "the save file " + Quoted(saveFilePath) +
                             " could not be read (" + r.error + "). The level goes on.");
        return false;
    }
    // Added in 64 bits and capped below, as two 32-bit amounts can overflow: 2147483000 plus 1000
    // is 2147484000 and is saved as 2147483647. A negative amount earned counts as 0.
    const int64_t diamonds = static_cast<int64_t>(r.data.diamonds) +
                             std::max<int64_t>(0, static_cast<int64_t>(diamondsEarned));
    // One replacement: the fresh record is written over the old one, so there is no moment at
    // which the file is empty.
    if (!SaveLevelName(levelName, static_cast<int32_t>(std::min<int64_t>(
                                      diamonds, std::numeric_limits<int32_t>::max())))) {
        eng::Debug::LogError(notSaved + "the fresh save could not be written. The level goes on.");
        return false;
    }
    // Set only after the write, because it closes saving for this scene: set earlier, it would
    // make SaveLevelName refuse this very save.
    finishedScene_ = eng::SceneManager::ActiveSceneId();
    InitialLoadManager::SceneToLoad = std::string(levelName);
    return true;
}

void SaveSystem::ClearAllSaveData() {
    try {
        EnsurePaths();
        // The numbered damaged copies go too, or old progress would stay on the disk under other
        // names.
        for (const std::string& file : {saveFilePath, unencryptedSaveFilePath}) {
            eng::FileIO::Delete(file);
            for (int age = 0; age < kKeptDamagedPairs; ++age)
                eng::FileIO::Delete(DamagedCopyPath(file, age));
        }
    } catch (const std::exception& e) {
        eng::Debug::LogError(std::string("Could not delete the save files: ") + e.what());
    }
    // Outside the try, so the prefs are wiped even when a file could not be deleted. The stored
    // last exit time goes with them.
    eng::PlayerPrefs::DeleteAll();
    eng::PlayerPrefs::Save();
}

// The name passed in is not used. SaveLavel puts the level's name in
// InitialLoadManager::SceneToLoad, so it has to succeed before this opens the loading scene.
void SaveSystem::LoadNewLevel(std::string /*levelName*/) {
    eng::SceneManager::LoadScene("InitialLoadingScene");
}

}  // namespace game
