/*
 * Exercises whole-file writing and reading on a real disk, each test in a temporary folder of its
 * own. Failures are forced through a hook that names the step to break, or provoked with folders
 * and files standing in the way; afterwards both the old content and the folder's listing are
 * compared, so a leftover temporary file is noticed. The hook, the data folder and the environment
 * variable outlive a test, so whoever changes them has to put them back.
 */
#include <gtest/gtest.h>
#include <stdlib.h>

#include <fstream>
#include <system_error>

#include "TempFolder.h"
#include "engine/platform/AtomicFile.h"
#include "engine/platform/DataFolder.h"
#include "engine/platform/FileIO.h"

using eng::AtomicFile;
using eng::FileIO;

namespace {

// Reads without the code under test, so an error shared by its reader and writer cannot hide.
std::string ReadBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Clears the hook on every way out of the scope, an exception included.
struct HookGuard {
    ~HookGuard() { AtomicFile::SetFailureHook(nullptr); }
};

TEST(AtomicFile, BytesWithNulsRoundTripAndAShorterWriteReplacesEverything) {
    testsupport::TempFolder dir;
    const std::string path = dir / "save.bin";
    // The length keeps the inner NULs: ten characters are spelled out and the literal's own
    // terminator is the eleventh.
    const std::string bytes("a\0b\0\0\xff\xfe{}\0", 11);
    AtomicFile::WriteAtomic(path, bytes);
    EXPECT_EQ(AtomicFile::ReadAll(path), bytes);

    AtomicFile::WriteAtomic(path, std::string_view("z\0", 2), false);
    EXPECT_EQ(ReadBytes(path), std::string("z\0", 2));
    AtomicFile::WriteAtomic(path, "");
    EXPECT_EQ(AtomicFile::ReadAll(path), "");
    // Three writes have gone by, and no temporary file may remain from any of them.
    EXPECT_EQ(dir.Entries(), std::vector<std::string>{"save.bin"});
}

TEST(AtomicFile, AFailureAtAnyStepLeavesTheOldFileWholeAndNoTemporaryFile) {
    const AtomicFile::Step steps[] = {AtomicFile::Step::CreateTemp, AtomicFile::Step::Write,
                                      AtomicFile::Step::Sync, AtomicFile::Step::Rename};
    for (AtomicFile::Step failing : steps) {
        SCOPED_TRACE(static_cast<int>(failing));
        testsupport::TempFolder dir;
        const std::string path = dir / "savefile.json";
        AtomicFile::WriteAtomic(path, "{\"coins\":\"100\"}");

        // Without this the hook would still be set in the next pass, whose first write has to
        // succeed.
        HookGuard guard;
        AtomicFile::SetFailureHook([failing](AtomicFile::Step s) { return s == failing; });
        // Far longer than the 15 bytes already there, so a write made in place would show up in
        // the comparison below.
        EXPECT_THROW(AtomicFile::WriteAtomic(path, std::string(10000, 'x')), std::system_error);
        EXPECT_EQ(ReadBytes(path), "{\"coins\":\"100\"}");
        EXPECT_EQ(dir.Entries(), std::vector<std::string>{"savefile.json"});
    }
}

TEST(AtomicFile, RealFailuresThrowAndLeaveNothingBehind) {
    testsupport::TempFolder dir;
    // A folder standing where the file should go cannot be replaced by a rename.
    std::filesystem::create_directory(dir / "prefs.json");
    try {
        AtomicFile::WriteAtomic(dir / "prefs.json", "{}");
        FAIL() << "no exception";
    } catch (const std::system_error& e) {
        // The message must name the target, as that is the file the caller knows.
        EXPECT_NE(std::string(e.what()).find("prefs.json"), std::string::npos) << e.what();
    }
    EXPECT_TRUE(std::filesystem::is_directory(dir / "prefs.json"));
    EXPECT_EQ(dir.Entries(), std::vector<std::string>{"prefs.json"});

    // The target's folder was replaced by a file: the temporary file cannot even be created.
    AtomicFile::WriteAtomic(dir / "blocker", "keep");
    EXPECT_THROW(AtomicFile::WriteAtomic(dir / "blocker/savefile.json", "{}"), std::system_error);
    EXPECT_EQ(ReadBytes(dir / "blocker"), "keep");
}

TEST(AtomicFile, ReadTellsMissingFromUnreadable) {
    testsupport::TempFolder dir;
    EXPECT_EQ(AtomicFile::ReadAll(dir / "absent"), std::nullopt);
    AtomicFile::WriteAtomic(dir / "file", "x");
    // A path that leads through a plain file counts as missing, like an absent name; a folder
    // exists but cannot be read as a file, so it throws.
    EXPECT_EQ(AtomicFile::ReadAll(dir / "file/below"), std::nullopt);
    std::filesystem::create_directory(dir / "folder");
    EXPECT_THROW(AtomicFile::ReadAll(dir / "folder"), std::system_error);

    // A limit refuses a larger file without reading it, and takes one of its size whole.
    AtomicFile::WriteAtomic(dir / "big", std::string(100, 'x'));
    EXPECT_EQ(AtomicFile::ReadAll(dir / "big", 100), std::string(100, 'x'));
    try {
        AtomicFile::ReadAll(dir / "big", 99);
        ADD_FAILURE() << "read past its limit";
    } catch (const std::system_error& e) {
        EXPECT_EQ(e.code(), std::errc::file_too_large);
    }
    // A file whose size says nothing of its length is still read to its end.
    auto status = AtomicFile::ReadAll("/proc/self/status");
    // Linux reports a size of zero for this file, so a reader relying on the size would return an
    // empty text.
    ASSERT_TRUE(status);
    EXPECT_NE(status->find("Pid:"), std::string::npos);
}

TEST(FileIO, TextIsWrittenAsGivenAndDeleteToleratesAMissingFile) {
    testsupport::TempFolder dir;
    const std::string path = dir / "unencrypted_savefile.json";
    const std::string text = "{\"name\":\"Шеф\"}";
    EXPECT_FALSE(FileIO::Exists(path));
    // A missing file is an exception here, where AtomicFile::ReadAll returns an empty optional.
    EXPECT_THROW(FileIO::ReadAllText(path), std::system_error);

    FileIO::WriteAllText(path, text);
    EXPECT_TRUE(FileIO::Exists(path));
    EXPECT_EQ(ReadBytes(path), text);  // no byte-order mark in front
    EXPECT_EQ(FileIO::ReadAllText(path), text);

    FileIO::Delete(path);
    EXPECT_FALSE(FileIO::Exists(path));
    EXPECT_NO_THROW(FileIO::Delete(path));
    std::filesystem::create_directory(dir / "folder");
    EXPECT_FALSE(FileIO::Exists(dir / "folder"));
}

TEST(DataFolder, ChosenOrDefaultFolderIsCreatedOnFirstUse) {
    testsupport::TempFolder dir;
    eng::DataFolder::Set((dir.path() / "nested/data/").string());
    // The trailing slash of the chosen folder is dropped.
    EXPECT_EQ(eng::DataFolder::Path(), (dir.path() / "nested/data").string());
    EXPECT_TRUE(std::filesystem::is_directory(dir / "nested/data"));
    EXPECT_EQ(eng::DataFolder::File("savefile.json"), dir / "nested/data/savefile.json");

    const char* old = std::getenv("XDG_DATA_HOME");
    // Copied before setenv, which may invalidate the pointer that getenv returned.
    const std::string saved = old ? old : "";
    ::setenv("XDG_DATA_HOME", (dir / "xdg").c_str(), 1);
    eng::DataFolder::Reset();
    EXPECT_EQ(eng::DataFolder::Path(), dir / "xdg/restaurant");
    EXPECT_TRUE(std::filesystem::is_directory(dir / "xdg/restaurant"));
    // A variable that was unset must be unset again, since an empty one is a different state.
    if (old)
        ::setenv("XDG_DATA_HOME", saved.c_str(), 1);
    else
        ::unsetenv("XDG_DATA_HOME");
    // Otherwise later tests would keep a data folder inside this test's temporary one.
    eng::DataFolder::Reset();
}

}  // namespace
