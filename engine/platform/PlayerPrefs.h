#pragma once
// Small settings and flags that belong to the installation rather than to a save game: integer
// and text values by key, kept in "prefs.json" in the data folder. Writes are visible to reads at
// once but reach the disk only on Save, which replaces the file atomically.
#include <cstddef>
#include <string>
#include <string_view>

namespace eng {

class PlayerPrefs {
  public:
    static constexpr const char* kFileName = "prefs.json";
    static constexpr const char* kBadFileName = "prefs.json.bad";
    // A larger file is taken as damaged, and Save refuses to write one.
    static constexpr size_t kMaxFileBytes = 1 << 20;

    // A key holds one value, an integer or a text; reading it as the other kind gives `def`.
    static int GetInt(std::string_view key, int def = 0);
    static void SetInt(std::string_view key, int value);
    static std::string GetString(std::string_view key, std::string_view def = "");
    static void SetString(std::string_view key, std::string_view value);
    static bool HasKey(std::string_view key);
    static void DeleteKey(std::string_view key);
    static void DeleteAll();
    // Writes every key to the file. Never throws: a failure is logged as an error, the file on
    // disk stays as it was, the changes stay unsaved, and the result is false.
    static bool Save();

    // Forgets the in-memory state; the next call loads the file again. Choosing another data
    // folder has the same effect (unsaved changes belonged to the old folder and are dropped).
    static void Reset();
    // Successful saves since the last Reset.
    static int SaveCount();
    static bool HasUnsavedChanges();
};

}  // namespace eng
