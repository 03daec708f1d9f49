/*
 * Holds the preferences as one flat JSON object in memory, loaded on first use and written to disk
 * only by Save. Every public call takes the store's mutex, and those that work on the values go
 * through Loaded, which loads again when the data folder has changed. A file that fails a check is
 * moved aside as a whole and the store starts empty, so no part of a damaged file reaches the
 * game.
 */
#include "engine/platform/PlayerPrefs.h"

#include <cstdint>
#include <exception>
#include <filesystem>
#include <limits>
#include <mutex>

#include "engine/core/Debug.h"
#include "engine/core/FrameProfile.h"
#include "engine/core/JsonFiles.h"
#include "engine/platform/AtomicFile.h"
#include "engine/platform/DataFolder.h"

namespace eng {

namespace {
using Json = nlohmann::ordered_json;

struct Store {
    // Not recursive: the helpers below expect it to be held and do not lock it, and code running
    // under it must not call a public PlayerPrefs method.
    std::mutex mutex;
    bool loaded = false;
    uint64_t generation = 0;  // of the data folder it was loaded from
    Json values = Json::object();
    bool dirty = false;
    int saves = 0;
};

// The store is built at the first call, so it is ready even for a caller that runs during static
// initialisation.
Store& S() {
    static Store store;
    return store;
}

// The file holds one flat object whose values are 32-bit integers or texts; anything else means
// it was not written by us, and guessing at it could hand the game nonsense flags.
std::string ShapeError(const Json& j) {
    if (!j.is_object()) return "the top level is not an object";
    for (auto it = j.begin(); it != j.end(); ++it) {
        const Json& v = it.value();
        if (v.is_string()) continue;
        if (v.is_number_integer()) {
            // The parser keeps non-negative integers as unsigned, so the two kinds are tested
            // apart. 3000000000 is refused, being above 2147483647, while -2147483648 just fits.
            // Read as int64_t, 18446744073709551615 would turn into -1 and pass.
            const bool fits = v.is_number_unsigned()
                                  ? v.get<uint64_t>() <= uint64_t(std::numeric_limits<int>::max())
                                  : v.get<int64_t>() >= std::numeric_limits<int>::min() &&
                                        v.get<int64_t>() <= std::numeric_limits<int>::max();
            if (fits) continue;
        }
        return "the value of \"" + it.key() + "\" is neither a 32-bit integer nor a text";
    }
    return {};
}

// The damaged file stays in the same folder under the other name, taking the place of one moved
// there earlier.
void MoveAside(const std::filesystem::path& file, const std::string& reason) {
    const std::filesystem::path bad = file.parent_path() / PlayerPrefs::kBadFileName;
    std::error_code ec;
    std::filesystem::rename(file, bad, ec);
    if (ec)
        Debug::LogWarning("PlayerPrefs: " + std::string(PlayerPrefs::kFileName) + " is damaged (" +
                          reason + ") and could not be moved aside (" + ec.message() +
                          "); starting with no preferences");
    else
        Debug::LogWarning("PlayerPrefs: " + std::string(PlayerPrefs::kFileName) + " is damaged (" +
                          reason + "); moved it to " + PlayerPrefs::kBadFileName +
                          " and starting with no preferences");
}

void Load(Store& s) {
    // Set before anything can fail, so each early return below leaves a usable empty store and the
    // file is not tried again on every call.
    s.loaded = true;
    s.generation = DataFolder::Generation();
    // Values of the folder used before are dropped, unsaved ones included, so they cannot end up
    // in the new folder's file.
    s.values = Json::object();
    s.dirty = false;

    std::filesystem::path file;
    try {
        file = DataFolder::File(PlayerPrefs::kFileName);
    } catch (const std::exception& e) {
        Debug::LogWarning(std::string("PlayerPrefs: no data folder (") + e.what() +
                          "); starting with no preferences");
        return;
    }

    std::error_code ec;
    const auto size = std::filesystem::file_size(file, ec);
    // Checked before reading, so an oversized file is never taken into memory. When the size
    // cannot be had, as for a missing file, ReadAll below decides.
    if (!ec && size > PlayerPrefs::kMaxFileBytes) {
        MoveAside(file, "it is " + std::to_string(size) + " bytes, more than " +
                            std::to_string(PlayerPrefs::kMaxFileBytes));
        return;
    }

    std::optional<std::string> text;
    try {
        text = AtomicFile::ReadAll(file);
    } catch (const std::system_error& e) {
        MoveAside(file, std::string("it cannot be read: ") + e.what());
        return;
    }
    if (!text) return;  // first run

    JsonParseResult parsed =
        JsonFiles::Parse(*text, {.maxBytes = PlayerPrefs::kMaxFileBytes, .maxDepth = 4});
    if (!parsed) {
        MoveAside(file, "not JSON: " + parsed.error);
        return;
    }
    if (std::string err = ShapeError(*parsed.value); !err.empty()) {
        MoveAside(file, err);
        return;
    }
    // Taken over only after every check has passed.
    s.values = std::move(*parsed.value);
}

// Callers hold the store's lock.
Store& Loaded() {
    Store& s = S();
    if (!s.loaded || s.generation != DataFolder::Generation()) Load(s);
    return s;
}

// The pointer leads into the store's values, so it is good only while the lock is held and the
// values are unchanged.
const Json* Find(Store& s, std::string_view key) {
    auto it = s.values.find(std::string(key));
    return it == s.values.end() ? nullptr : &*it;
}
}  // namespace

int PlayerPrefs::GetInt(std::string_view key, int def) {
    std::lock_guard lock(S().mutex);
    const Json* v = Find(Loaded(), key);
    // A key that holds a text gives the default; nothing is converted. ShapeError and SetInt let
    // in only integers that fit an int, so the value is not cut.
    return v && v->is_number_integer() ? v->get<int>() : def;
}

void PlayerPrefs::SetInt(std::string_view key, int value) {
    std::lock_guard lock(S().mutex);
    Store& s = Loaded();
    // Replaces whatever the key held, a text too.
    s.values[std::string(key)] = value;
    s.dirty = true;
}

std::string PlayerPrefs::GetString(std::string_view key, std::string_view def) {
    std::lock_guard lock(S().mutex);
    const Json* v = Find(Loaded(), key);
    return v && v->is_string() ? v->get<std::string>() : std::string(def);
}

void PlayerPrefs::SetString(std::string_view key, std::string_view value) {
    std::lock_guard lock(S().mutex);
    Store& s = Loaded();
    s.values[std::string(key)] = std::string(value);
    s.dirty = true;
}

bool PlayerPrefs::HasKey(std::string_view key) {
    std::lock_guard lock(S().mutex);
    return Find(Loaded(), key) != nullptr;
}

void PlayerPrefs::DeleteKey(std::string_view key) {
    std::lock_guard lock(S().mutex);
    Store& s = Loaded();
    // Deleting a key that is not there leaves nothing to save.
    if (s.values.erase(std::string(key)) > 0) s.dirty = true;
}

void PlayerPrefs::DeleteAll() {
    std::lock_guard lock(S().mutex);
    Store& s = Loaded();
    s.values = Json::object();
    s.dirty = true;
}

bool PlayerPrefs::Save() {
    // Started before the lock is taken, so time spent waiting for it counts as well.
    ProfileScope timing(FrameStage::Saves);
    std::lock_guard lock(S().mutex);
    Store& s = Loaded();
    const std::string text = JsonFiles::Dump(s.values, 2) + "\n";
    // A file that the next start would reject as damaged must never replace a good one.
    if (text.size() > kMaxFileBytes) {
        Debug::LogError("PlayerPrefs: not saved: the preferences take " +
                        std::to_string(text.size()) + " bytes, more than " +
                        std::to_string(kMaxFileBytes));
        return false;
    }
    try {
        // Done under the lock, so the text matches the values when dirty is cleared, and other
        // threads' calls wait for the write.
        AtomicFile::WriteAtomic(DataFolder::File(kFileName), text);
    } catch (const std::exception& e) {
        Debug::LogError(std::string("PlayerPrefs: not saved: ") + e.what());
        return false;
    }
    // Cleared only after the write has succeeded; a failed save still reads as unsaved changes and
    // can be tried again.
    s.dirty = false;
    ++s.saves;
    return true;
}

// Forgets what is in memory, unsaved changes included, and leaves the file alone. The next call
// that needs the values loads them again.
void PlayerPrefs::Reset() {
    std::lock_guard lock(S().mutex);
    Store& s = S();
    s.loaded = false;
    s.values = Json::object();
    s.dirty = false;
    s.saves = 0;
}

int PlayerPrefs::SaveCount() {
    std::lock_guard lock(S().mutex);
    return S().saves;
}

bool PlayerPrefs::HasUnsavedChanges() {
    std::lock_guard lock(S().mutex);
    // Asks S and not Loaded, so the question itself never reads the file. Setting a key to the
    // value it already has counts as a change.
    return S().dirty;
}

}  // namespace eng
