/*
 * Runs the preference store against a real folder on disk, a temporary one that the fixture makes
 * the data folder before each test. PlayerPrefs::Reset plays the part of a restart: it drops what
 * is in memory, so the next read has to come from the file. The tests follow that pattern of set,
 * save, reset and read again, and look at the raw file where its content matters. The store, the
 * data folder, the log records and the failure hook are global state, which is why the fixture
 * sets or clears them around each test.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <limits>
#include <nlohmann/json.hpp>

#include "TempFolder.h"
#include "engine/core/Debug.h"
#include "engine/platform/AtomicFile.h"
#include "engine/platform/DataFolder.h"
#include "engine/platform/PlayerPrefs.h"

using eng::PlayerPrefs;

namespace {

class PlayerPrefsTest : public ::testing::Test {
  protected:
    void SetUp() override {
        eng::DataFolder::Set(dir.path().string());
        PlayerPrefs::Reset();
        eng::Debug::ClearRecords();
    }
    // The hook goes first because it is global: left in place, it would make saves fail in
    // whatever test runs next in this process.
    void TearDown() override {
        eng::AtomicFile::SetFailureHook(nullptr);
        PlayerPrefs::Reset();
        eng::DataFolder::Reset();
    }
    // Reads in binary so that NULs and line ends compare byte for byte. A file that can't be
    // opened gives an empty text, the same as an empty file.
    std::string FileText(const std::string& name = PlayerPrefs::kFileName) {
        std::ifstream in(dir / name, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
    // The temporary stream closes at the end of the statement, so the whole text is on disk when
    // this returns.
    void WriteFile(const std::string& text) {
        std::ofstream(dir / PlayerPrefs::kFileName, std::ios::binary) << text;
    }
    testsupport::TempFolder dir;
};

TEST_F(PlayerPrefsTest, SavedValuesSurviveARestartAndUnsavedOnesDoNot) {
    PlayerPrefs::SetInt("PolicyAccepted", 1);
    PlayerPrefs::SetString("SelectedLanguage", "ru");
    // The three Cyrillic letters take 2 bytes each in UTF-8, then come the NUL and the x: 6 + 1 +
    // 1 = 8. Without the explicit length the string would end at the NUL.
    PlayerPrefs::SetString("LastExitTime", std::string("Шеф\0x", 8));
    EXPECT_EQ(PlayerPrefs::GetInt("PolicyAccepted"), 1);  // visible before any save
    EXPECT_TRUE(PlayerPrefs::HasUnsavedChanges());
    EXPECT_FALSE(std::filesystem::exists(dir / "prefs.json"));

    ASSERT_TRUE(PlayerPrefs::Save());
    EXPECT_FALSE(PlayerPrefs::HasUnsavedChanges());
    EXPECT_EQ(PlayerPrefs::SaveCount(), 1);
    // Parsing and dumping again makes the comparison independent of the file's whitespace, while
    // ordered_json keeps the keys in the order they have in the file.
    const auto saved = nlohmann::ordered_json::parse(FileText());
    EXPECT_EQ(saved.dump(), std::string("{\"PolicyAccepted\":1,\"SelectedLanguage\":\"ru\","
                                        "\"LastExitTime\":\"Шеф\\u0000x\"}"));

    PlayerPrefs::SetInt("VibrationEnabled", 0);  // never saved
    PlayerPrefs::Reset();
    EXPECT_EQ(PlayerPrefs::GetInt("PolicyAccepted"), 1);
    EXPECT_EQ(PlayerPrefs::GetString("SelectedLanguage"), "ru");
    EXPECT_EQ(PlayerPrefs::GetString("LastExitTime"), std::string("Шеф\0x", 8));
    EXPECT_FALSE(PlayerPrefs::HasKey("VibrationEnabled"));
    EXPECT_EQ(PlayerPrefs::GetInt("VibrationEnabled", 1), 1);

    // Another data folder is another installation; coming back finds the first one's keys.
    testsupport::TempFolder other;
    // There is no Reset between the folder changes, so the store has to notice by itself that its
    // file is now another one.
    eng::DataFolder::Set(other.path().string());
    EXPECT_FALSE(PlayerPrefs::HasKey("PolicyAccepted"));
    eng::DataFolder::Set(dir.path().string());
    EXPECT_EQ(PlayerPrefs::GetInt("PolicyAccepted"), 1);
}

// Reading a key as the other type gives the caller's default, with no conversion: the text "1"
// read as an integer gives 7 here. Setting the other type replaces the old value.
TEST_F(PlayerPrefsTest, AKeyHoldsAnIntegerOrATextNeverBoth) {
    PlayerPrefs::SetInt("TutorialIndicatorShown", 1);
    EXPECT_EQ(PlayerPrefs::GetString("TutorialIndicatorShown", "none"), "none");
    PlayerPrefs::SetString("TutorialIndicatorShown", "1");
    EXPECT_EQ(PlayerPrefs::GetInt("TutorialIndicatorShown", 7), 7);
    EXPECT_EQ(PlayerPrefs::GetString("TutorialIndicatorShown"), "1");

    PlayerPrefs::SetInt("min", std::numeric_limits<int>::min());
    PlayerPrefs::SetInt("max", std::numeric_limits<int>::max());
    ASSERT_TRUE(PlayerPrefs::Save());
    PlayerPrefs::Reset();
    EXPECT_EQ(PlayerPrefs::GetString("TutorialIndicatorShown"), "1");
    EXPECT_EQ(PlayerPrefs::GetInt("min"), std::numeric_limits<int>::min());
    EXPECT_EQ(PlayerPrefs::GetInt("max"), std::numeric_limits<int>::max());

    PlayerPrefs::DeleteKey("min");
    EXPECT_FALSE(PlayerPrefs::HasKey("min"));
    EXPECT_TRUE(PlayerPrefs::HasKey("max"));
    PlayerPrefs::DeleteAll();
    ASSERT_TRUE(PlayerPrefs::Save());
    EXPECT_EQ(nlohmann::ordered_json::parse(FileText()), nlohmann::ordered_json::object());
}

TEST_F(PlayerPrefsTest, ADamagedFileIsMovedAsideWithAWarning) {
    // Each text must be refused as a whole. 4294967296 is 2^32, which would become 0 if it were
    // cut to 32 bits, and a reader that stopped at the NUL would see a good document before it.
    const std::string cases[] = {
        "not json",
        "",
        "[1, 2]",
        "{\"PolicyAccepted\": 1.5}",
        "{\"PolicyAccepted\": {\"nested\": 1}}",
        "{\"PolicyAccepted\": 4294967296}",
        "{\"PolicyAccepted\": 1}" + std::string("\0{\"x\":", 6),  // a NUL, then junk
        "{\"PolicyAccepted\": 1, " + std::string(PlayerPrefs::kMaxFileBytes, ' ') + "}",
    };
    for (const std::string& bad : cases) {
        SCOPED_TRACE(bad.substr(0, 40));
        PlayerPrefs::Reset();
        eng::Debug::ClearRecords();
        // Removes the last round's copy, so that the one checked below comes from this round.
        std::filesystem::remove(dir / "prefs.json.bad");
        WriteFile(bad);

        // The first read after Reset loads the file, and that is when the damage is found and the
        // file moved.
        EXPECT_EQ(PlayerPrefs::GetInt("PolicyAccepted"), 0);
        EXPECT_FALSE(PlayerPrefs::HasKey("PolicyAccepted"));
        EXPECT_TRUE(eng::Debug::Contains(eng::LogLevel::Warning, "prefs.json.bad"));
        EXPECT_EQ(FileText("prefs.json.bad"), bad);
        EXPECT_FALSE(std::filesystem::exists(dir / "prefs.json"));

        // The store stays usable after the damage, and a new save leaves the set-aside copy as it
        // was.
        PlayerPrefs::SetInt("PolicyAccepted", 1);
        ASSERT_TRUE(PlayerPrefs::Save());
        PlayerPrefs::Reset();
        EXPECT_EQ(PlayerPrefs::GetInt("PolicyAccepted"), 1);
        EXPECT_EQ(FileText("prefs.json.bad"), bad);
    }
}

TEST_F(PlayerPrefsTest, AFailedSaveKeepsTheOldFileAndTheChangesPending) {
    PlayerPrefs::SetInt("MusicEnabled", 1);
    ASSERT_TRUE(PlayerPrefs::Save());
    const std::string before = FileText();

    PlayerPrefs::SetInt("MusicEnabled", 0);
    // The hook is asked at the steps of a file write and returns true for the one that is to fail.
    eng::AtomicFile::SetFailureHook(
        [](eng::AtomicFile::Step s) { return s == eng::AtomicFile::Step::Write; });
    EXPECT_FALSE(PlayerPrefs::Save());
    EXPECT_TRUE(eng::Debug::Contains(eng::LogLevel::Error, "PlayerPrefs: not saved"));
    EXPECT_TRUE(PlayerPrefs::HasUnsavedChanges());
    EXPECT_EQ(PlayerPrefs::SaveCount(), 1);
    EXPECT_EQ(FileText(), before);
    // The default of 1 differs from the expected 0, so the 0 can only be the stored value.
    EXPECT_EQ(PlayerPrefs::GetInt("MusicEnabled", 1), 0);

    eng::AtomicFile::SetFailureHook(nullptr);
    EXPECT_TRUE(PlayerPrefs::Save());
    PlayerPrefs::Reset();
    EXPECT_EQ(PlayerPrefs::GetInt("MusicEnabled", 1), 0);

    // More than the loader accepts is refused rather than written and lost on the next start.
    PlayerPrefs::SetString("huge", std::string(PlayerPrefs::kMaxFileBytes, 'x'));
    // The text alone is kMaxFileBytes long, so with its key and quotes the file would be over the
    // limit.
    EXPECT_FALSE(PlayerPrefs::Save());
    PlayerPrefs::Reset();
    EXPECT_EQ(PlayerPrefs::GetInt("MusicEnabled", 1), 0);
    EXPECT_FALSE(PlayerPrefs::HasKey("huge"));
}

}  // namespace
