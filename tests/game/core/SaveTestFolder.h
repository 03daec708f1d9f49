/*
 * Gives save tests a base fixture whose path helpers all build on one directory, dir_. SetUp fills
 * dir_ before handing it to the engine and the save system, so the helpers are meaningful only
 * once it has run. Tests combine those paths with the static file helpers to plant a file or
 * inspect what a save left behind.
 */
#pragma once
// A fresh data folder for one save test, with the save system's statics pointed at it and put
// back afterwards.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>

#include "EngineFixture.h"
#include "engine/core/Debug.h"
#include "engine/platform/AtomicFile.h"
#include "engine/platform/DataFolder.h"
#include "engine/platform/PlayerPrefs.h"
#include "game/core/InitialLoadManager.h"
#include "game/core/SaveSystem.h"

namespace coretest {

class SaveTest : public ::testing::Test {
  protected:
    void SetUp() override {
        std::string pattern = (std::filesystem::temp_directory_path() / "save-XXXXXX").string();
        // mkdtemp overwrites the X's in place, so pattern holds the real folder name only after
        // this call.
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        dir_ = pattern;
        // Resetting before the two path calls means the reset cannot undo them.
        testsupport::ResetEngineAndGame();
        eng::DataFolder::Set(dir_.string());
        game::SaveSystem::SetPaths(dir_.string());
    }
    void TearDown() override {
        testsupport::ResetEngineAndGame();
        std::error_code ec;
        // Owner rights are added back first, because a folder a test made read-only could not be
        // emptied. The error_code overloads keep a failed cleanup from throwing.
        std::filesystem::permissions(dir_, std::filesystem::perms::owner_all,
                                     std::filesystem::perm_options::add, ec);
        std::filesystem::remove_all(dir_, ec);
    }

    std::string SavePath() const { return (dir_ / "savefile.json").string(); }
    std::string PlainPath() const { return (dir_ / "unencrypted_savefile.json").string(); }
    std::string BadPath() const { return (dir_ / "savefile.json.bad").string(); }
    std::string PlainBadPath() const { return (dir_ / "unencrypted_savefile.json.bad").string(); }
    std::string Path(const std::string& name) const { return (dir_ / name).string(); }

    static std::optional<std::string> Read(const std::string& path) {
        return eng::AtomicFile::ReadAll(path);
    }
    // The bytes of a file that must be there: a missing one fails the test instead of crashing it.
    static std::string Bytes(const std::string& path) {
        std::optional<std::string> bytes = Read(path);
        if (!bytes) {
            // This failure is non-fatal, so the test runs on with the placeholder text.
            ADD_FAILURE() << "no file " << path;
            return "(missing)";
        }
        return *bytes;
    }
    static void Write(const std::string& path, const std::string& bytes) {
        std::ofstream f(path, std::ios::binary | std::ios::trunc);
        f.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    }
    static bool Exists(const std::string& path) { return std::filesystem::exists(path); }

    std::filesystem::path dir_;
};

}  // namespace coretest
