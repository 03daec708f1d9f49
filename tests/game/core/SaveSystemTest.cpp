#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

#include "engine/core/Debug.h"
#include "engine/platform/AtomicFile.h"
#include "engine/platform/PlayerPrefs.h"
#include "game/core/InitialLoadManager.h"
#include "game/core/SampleSaves.h"
#include "game/core/SaveSystem.h"
#include "game/core/SaveTestFolder.h"

using game::GameData;
using game::SaveSystem;

namespace coretest {
namespace {

using Status = SaveSystem::LoadStatus;

void ExpectDefaults(const GameData& g) {
    EXPECT_EQ(g.currentLevel, "Level_1");
    EXPECT_EQ(g.coins, "");
    EXPECT_EQ(g.diamonds, 0);
    EXPECT_TRUE(g.ToTheNextLevel);
    EXPECT_TRUE(g.queueControllerData.tables.empty());
    EXPECT_TRUE(g.multiplicatorSaveData.usedBoosterIDs.empty());
    EXPECT_TRUE(g.chefsData.empty());
    EXPECT_TRUE(g.dishSaveData.empty());
    EXPECT_FALSE(g.levelOpened || g.beginningOfLevelEventSent || g.compleateOfLevelEventSent);
    EXPECT_EQ(g.progressTrackingData, game::ProgressTrackingTutorData{});
    EXPECT_EQ(g.levelStartTime.Ticks(), 0);
    EXPECT_EQ(g.totalLevelPlayTime, 0);
    EXPECT_EQ(g.chefSpeedMultiplierIndex, 0);
}

TEST_F(SaveTest, NoSaveFileLoadsTheDefaultsSilently) {
    auto r = SaveSystem::TryLoadGameData();
    EXPECT_EQ(r.status, Status::NoSave);
    ExpectDefaults(SaveSystem::LoadGameData());
    EXPECT_TRUE(eng::Debug::Records().empty());
    EXPECT_FALSE(Exists(SavePath()));
}

TEST_F(SaveTest, SaveThenLoadGivesTheSameRecordAndCoinsDropWhileALevelChangeIsPending) {
    GameData g = MidLevelSave();
    g.dishSaveData[1].DishName = "Борщ";  // Cyrillic survives scrambling, writing and reading
    g.chefsData[0].MoveSpeed = 0.1f;
    g.dishSaveData[2].CurrentBoosPreparationTime = 1.0f / 3.0f;
    g.totalLevelPlayTime = 0.1 + 0.2;
    ASSERT_TRUE(SaveSystem::SaveGameData(g));
    auto r = SaveSystem::TryLoadGameData();
    EXPECT_EQ(r.status, Status::Loaded);
    EXPECT_EQ(r.data, g);
    EXPECT_EQ(r.data.levelStartTime.Ticks(), g.levelStartTime.Ticks());
    EXPECT_EQ(r.data.coins, "123456789012345");

    g.ToTheNextLevel = true;
    ASSERT_TRUE(SaveSystem::SaveGameData(g));
    GameData loaded = SaveSystem::LoadGameData();
    EXPECT_EQ(loaded.coins, "");
    loaded.coins = g.coins;
    EXPECT_EQ(loaded, g);
    // The plain copy is the same record, unscrambled, with the coins still in it.
    EXPECT_EQ(Bytes(PlainPath()), g.ToJsonText());
    EXPECT_EQ(Bytes(SavePath()), SaveSystem::EncryptDecrypt(g.ToJsonText()));
}

TEST_F(SaveTest, ScramblingIsCodeUnitXorWithTheRepeatingKey) {
    struct Case {
        std::string plain, scrambled;
    };
    const Case cases[] = {
        {"", ""},
        {"{", "\x0B"},                             // '{' ^ 'p': the first letter starts each text
        {"plumTiger", std::string(9, '\0')},       // each letter meets itself: NUL characters
        {"plumTigerp", std::string(10, '\0')},     // the key starts over after nine
        {"\xD0\x91", "\xD1\xA1"},                  // U+0411 ^ 'p' = U+0461, still two bytes
        {"\xF0\x9F\x8D\xB3", "\xF0\xA3\x8C\x9F"},  // U+1F373: D83C^'p', DF73^'l' -> U+2331F
        {"a\xF0\x9F\x8D\xB3", "\x11\xF0\xA4\x8C\x86"},  // the pair takes key letters 1 and 2
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.plain);
        EXPECT_EQ(SaveSystem::EncryptDecrypt(c.plain), c.scrambled);
        EXPECT_EQ(SaveSystem::EncryptDecrypt(c.scrambled), c.plain);
    }
    // The code-unit form agrees with the UTF-8 form.
    EXPECT_EQ(
        SaveSystem::EncryptDecrypt(std::u16string(u"a\U0001F373")),
        std::u16string({char16_t(u'a' ^ u'p'), char16_t(0xD83C ^ 'l'), char16_t(0xDF73 ^ 'u')}));
    EXPECT_THROW(SaveSystem::EncryptDecrypt(std::string("\xC0\xAF")), std::invalid_argument);
}

TEST_F(SaveTest, AJsonCharacterEqualToItsKeyLetterIsWrittenAsByteZeroAndReadsBack) {
    GameData g;
    g.dishSaveData.push_back({});
    g.dishSaveData[0].DishName = "X";
    const std::string text = g.ToJsonText();
    const size_t at = text.find("\"X\"") + 1;
    g.dishSaveData[0].DishName = std::string(1, SaveSystem::kDefaultObfuscationKey[at % 9]);
    ASSERT_TRUE(SaveSystem::SaveGameData(g));
    const std::string bytes = Bytes(SavePath());
    ASSERT_EQ(bytes.size(), text.size());
    EXPECT_EQ(bytes[at], '\0');
    EXPECT_EQ(SaveSystem::LoadGameData(), g);
}

TEST_F(SaveTest, EmptyFileIsANewGameButDamagedBytesAreKeptAsideOnce) {
    Write(SavePath(), "");
    EXPECT_EQ(SaveSystem::TryLoadGameData().status, Status::NoSave);
    EXPECT_FALSE(Exists(BadPath()));
    EXPECT_TRUE(eng::Debug::Records().empty());

    const std::string damaged[] = {
        "not json at all",
        SaveSystem::EncryptDecrypt("[1,2,3]"),           // JSON, but not a record
        SaveSystem::EncryptDecrypt("{\"diamonds\":12"),  // cut short
        std::string("\xFF\xFE\x00", 3),                  // not UTF-8
        SaveSystem::EncryptDecrypt(std::string(40, '[') + std::string(40, ']')),  // too deep
        // A whole record, then a NUL character and junk: not a save as written by the game.
        SaveSystem::EncryptDecrypt(MidLevelSave().ToJsonText() + std::string("\0{\"x\":", 6)),
        SaveSystem::EncryptDecrypt("{\"diamonds\":3}" + std::string(1, '\0') +
                                   std::string(40, '[')),
        SaveSystem::EncryptDecrypt("{\"diamonds\":3}  x"),  // anything but white space after it
    };
    for (const std::string& bytes : damaged) {
        SCOPED_TRACE(bytes);
        eng::Debug::ClearRecords();
        Write(SavePath(), bytes);
        auto r = SaveSystem::TryLoadGameData();
        EXPECT_EQ(r.status, Status::Unreadable);
        ExpectDefaults(r.data);
        EXPECT_EQ(Bytes(BadPath()), bytes);
        EXPECT_TRUE(eng::Debug::Contains(eng::LogLevel::Error, "savefile.json.bad"));
        // Loading the same damage again keeps the copy and says nothing more.
        eng::Debug::ClearRecords();
        SaveSystem::LoadGameData();
        EXPECT_TRUE(eng::Debug::Records().empty());
    }
    // The next save replaces the damaged file; the copy stays.
    ASSERT_TRUE(SaveSystem::SaveGameData(MidLevelSave()));
    EXPECT_EQ(Bytes(BadPath()), damaged[std::size(damaged) - 1]);
    EXPECT_EQ(SaveSystem::TryLoadGameData().status, Status::Loaded);
    // White space after the record is still a record.
    Write(SavePath(), SaveSystem::EncryptDecrypt("{\"diamonds\":3} \r\n\t"));
    EXPECT_EQ(SaveSystem::LoadGameData().diamonds, 3);
}

TEST_F(SaveTest, EachDamageKeepsTheSaveAndItsPlainCopyAsideAndTheLastThreePairsStay) {
    GameData whole = MidLevelSave();
    ASSERT_TRUE(SaveSystem::SaveGameData(whole));
    const std::string plainWhole = Bytes(PlainPath());
    // The scrambled file cut by one byte; the plain copy still holds the whole record.
    const std::string saved = Bytes(SavePath());
    Write(SavePath(), saved.substr(0, saved.size() - 1));
    GameData fresh = SaveSystem::LoadGameData();
    EXPECT_EQ(fresh, GameData());
    EXPECT_EQ(Bytes(BadPath()), saved.substr(0, saved.size() - 1));
    EXPECT_EQ(Bytes(PlainBadPath()), plainWhole);
    EXPECT_TRUE(eng::Debug::Contains(eng::LogLevel::Error, PlainBadPath()));
    EXPECT_TRUE(eng::Debug::Contains(eng::LogLevel::Error, BadPath()));
    // The game goes on from defaults and overwrites both files; the whole record survives aside,
    // and the game does not restore it by itself.
    ASSERT_TRUE(SaveSystem::SaveGameData(fresh));
    EXPECT_EQ(GameData::FromJson(nlohmann::ordered_json::parse(Bytes(PlainBadPath()))), whole);
    EXPECT_EQ(SaveSystem::LoadGameData(), fresh);

    // Three more damages, each different: the newest pair is ".bad", older ones move down, and
    // the oldest beyond three is dropped.
    for (int damage = 2; damage <= 4; ++damage) {
        GameData g = MidLevelSave();
        g.diamonds = damage;
        ASSERT_TRUE(SaveSystem::SaveGameData(g));
        Write(SavePath(), "damage " + std::to_string(damage));
        EXPECT_EQ(SaveSystem::TryLoadGameData().status, Status::Unreadable);
    }
    for (int age = 0; age < 3; ++age) {
        SCOPED_TRACE(age);
        const std::string suffix = age == 0 ? "" : "." + std::to_string(age);
        EXPECT_EQ(Bytes(BadPath() + suffix), "damage " + std::to_string(4 - age));
        const auto plain = nlohmann::ordered_json::parse(Bytes(PlainBadPath() + suffix));
        EXPECT_EQ(GameData::FromJson(plain).diamonds, 4 - age);
    }
    EXPECT_FALSE(Exists(BadPath() + ".3"));
    EXPECT_FALSE(Exists(PlainBadPath() + ".3"));

    // A damage with no plain copy beside it leaves no stale plain copy in its pair.
    std::filesystem::remove(PlainPath());
    Write(SavePath(), "damage 5");
    SaveSystem::LoadGameData();
    EXPECT_EQ(Bytes(BadPath()), "damage 5");
    EXPECT_FALSE(Exists(PlainBadPath()));
    EXPECT_EQ(Bytes(BadPath() + ".1"), "damage 4");
    EXPECT_TRUE(Exists(PlainBadPath() + ".1"));

    SaveSystem::ClearAllSaveData();
    for (const auto& e : std::filesystem::directory_iterator(dir_))
        if (e.path().filename() != eng::PlayerPrefs::kFileName)
            ADD_FAILURE() << "left after clearing: " << e.path().filename();
}

TEST_F(SaveTest, AWrongTypedFieldLoadsAsItsDefaultWithAWarningNamingIt) {
    struct Case {
        std::string json;
        const char* field;  // named in the warning; none when the value is kept as written
        std::function<bool(const GameData&)> holds;
    };
    const Case cases[] = {
        {R"({"coins":5,"ToTheNextLevel":false})", "coins",
         [](const GameData& g) { return g.coins.empty(); }},
        {R"({"coins":"abc","ToTheNextLevel":false})", "coins",
         [](const GameData& g) { return g.coins.empty(); }},
        {R"({"coins":"-250","ToTheNextLevel":false})", nullptr,
         [](const GameData& g) { return g.coins == "-250"; }},
        {R"({"diamonds":"x","currentLevel":"Level_2"})", "diamonds",
         [](const GameData& g) { return g.diamonds == 0 && g.currentLevel == "Level_2"; }},
        {R"({"diamonds":1e30})", "diamonds", [](const GameData& g) { return g.diamonds == 0; }},
        {R"({"diamonds":2147483648})", "diamonds",
         [](const GameData& g) { return g.diamonds == 0; }},
        {R"({"diamonds":-7})", nullptr, [](const GameData& g) { return g.diamonds == -7; }},
        {R"({"diamonds":"x","diamonds":7})", nullptr,  // the last value under a key counts
         [](const GameData& g) { return g.diamonds == 7; }},
        {R"({"dishSaveData":[{"DishName":"dish_01"},{"CurrentLevel":"9","ISPurchased":[true,1]}]})",
         "dishSaveData[1].CurrentLevel",
         [](const GameData& g) {
             return g.dishSaveData.size() == 2 && g.dishSaveData[1].CurrentLevel == 0 &&
                    g.dishSaveData[1].ISPurchased == std::vector<bool>{true, false};
         }},
        {R"({"dishSaveData":[{"ISPurchased":[true,1]}]})", "dishSaveData[0].ISPurchased[1]",
         [](const GameData& g) { return g.dishSaveData[0].ISPurchased.size() == 2; }},
        {R"({"levelStartTime":"yesterday","progressTrackingData":{"Step2Completed":1}})",
         "progressTrackingData.Step2Completed",
         [](const GameData& g) { return g.levelStartTime.Ticks() == 0; }},
        {R"({"chefsData":null})", "chefsData",
         [](const GameData& g) { return g.chefsData.empty(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.json);
        eng::Debug::ClearRecords();
        Write(SavePath(), SaveSystem::EncryptDecrypt(c.json));
        auto r = SaveSystem::TryLoadGameData();
        ASSERT_EQ(r.status, Status::Loaded);
        EXPECT_TRUE(c.holds(r.data));
        if (c.field) {
            EXPECT_TRUE(eng::Debug::Contains(eng::LogLevel::Warning,
                                             "Saved field \"" + std::string(c.field) + "\""));
        } else {
            EXPECT_FALSE(eng::Debug::Contains(eng::LogLevel::Warning, "Saved field"));
        }
        // Each load of the same file does not say it again.
        eng::Debug::ClearRecords();
        SaveSystem::LoadGameData();
        EXPECT_FALSE(eng::Debug::Contains(eng::LogLevel::Warning, "Saved field"));
    }
    // The warnings name every field that was repaired.
    Write(SavePath(), SaveSystem::EncryptDecrypt(R"({"levelStartTime":"yesterday","coins":[]})"));
    eng::Debug::ClearRecords();
    SaveSystem::LoadGameData();
    EXPECT_TRUE(eng::Debug::Contains(eng::LogLevel::Warning, "Saved field \"levelStartTime\""));
    EXPECT_TRUE(eng::Debug::Contains(eng::LogLevel::Warning, "Saved field \"coins\""));
}

TEST_F(SaveTest, AFileFarLargerThanASaveIsKeptAsideWithoutBeingParsed) {
    std::string big(SaveSystem::kMaxSaveBytes + 1, ' ');
    Write(SavePath(), big);
    auto r = SaveSystem::TryLoadGameData();
    EXPECT_EQ(r.status, Status::Unreadable);
    EXPECT_EQ(std::filesystem::file_size(BadPath()), big.size());
    EXPECT_TRUE(SaveSystem::SaveGameData(r.data));
}

TEST_F(SaveTest, AReadErrorAbortsTheSaveOfThatChange) {
    // A folder where the save should be: it exists, but no bytes can be read from it.
    std::filesystem::create_directory(SavePath());
    GameData g = SaveSystem::LoadGameData();
    EXPECT_TRUE(g.FromFailedRead());
    ExpectDefaults(g);
    EXPECT_TRUE(eng::Debug::Contains(eng::LogLevel::Error, "Could not read the save file"));

    g.diamonds = 5;  // a change made to the stand-in record
    eng::Debug::ClearRecords();
    EXPECT_FALSE(SaveSystem::SaveGameData(g));
    EXPECT_TRUE(eng::Debug::Contains(eng::LogLevel::Error, "The save is skipped"));
    EXPECT_TRUE(std::filesystem::is_directory(SavePath()));
    EXPECT_FALSE(Exists(PlainPath()));

    // The level change does not write a fresh record over a save it could not read either, and
    // names no next level: the player stays where the diamonds are.
    EXPECT_FALSE(SaveSystem::SaveLavel("Level_2"));
    EXPECT_TRUE(eng::Debug::Contains(eng::LogLevel::Error, "is not saved: the save file"));
    EXPECT_TRUE(std::filesystem::is_directory(SavePath()));
    EXPECT_EQ(game::InitialLoadManager::SceneToLoad, "");
}

TEST_F(SaveTest, AFailedWriteIsLoggedAndLeavesThePreviousSaveWhole) {
    GameData before = MidLevelSave();
    ASSERT_TRUE(SaveSystem::SaveGameData(before));
    const std::string savedBytes = Bytes(SavePath());
    const std::string plainBytes = Bytes(PlainPath());
    for (auto step : {eng::AtomicFile::Step::CreateTemp, eng::AtomicFile::Step::Write,
                      eng::AtomicFile::Step::Sync, eng::AtomicFile::Step::Rename}) {
        eng::AtomicFile::SetFailureHook([step](eng::AtomicFile::Step s) { return s == step; });
        GameData after = before;
        after.diamonds = 999;
        eng::Debug::ClearRecords();
        EXPECT_FALSE(SaveSystem::SaveGameData(after));
        EXPECT_TRUE(eng::Debug::Contains(eng::LogLevel::Error, "Could not write the save file"));
        EXPECT_EQ(Bytes(SavePath()), savedBytes);
        EXPECT_EQ(Bytes(PlainPath()), plainBytes);  // no plain copy of a save that did not land
    }
    eng::AtomicFile::SetFailureHook({});
    EXPECT_EQ(SaveSystem::LoadGameData(), before);
    // Nothing but the two files is left in the folder.
    size_t entries = 0;
    for ([[maybe_unused]] auto& e : std::filesystem::directory_iterator(dir_)) ++entries;
    EXPECT_EQ(entries, 2u);
}

TEST_F(SaveTest, LevelChangeWritesAFreshRecordKeepingOnlyTheDiamonds) {
    GameData g = MidLevelSave();
    g.diamonds = 12;
    ASSERT_TRUE(SaveSystem::SaveGameData(g));
    const std::string plainBefore = Bytes(PlainPath());

    SaveSystem::SaveLavel("Level_2");
    GameData expected;
    expected.currentLevel = "Level_2";
    expected.diamonds = 12;
    auto r = SaveSystem::TryLoadGameData();
    EXPECT_EQ(r.status, Status::Loaded);
    EXPECT_EQ(r.data, expected);
    EXPECT_TRUE(r.data.ToTheNextLevel);
    EXPECT_EQ(Bytes(SavePath()), SaveSystem::EncryptDecrypt(expected.ToJsonText()));
    EXPECT_EQ(Bytes(PlainPath()), plainBefore);
    EXPECT_EQ(game::InitialLoadManager::SceneToLoad, "Level_2");
}

TEST_F(SaveTest, LevelChangeWithoutASaveCarriesNoDiamonds) {
    SaveSystem::SaveLavel("Level_2");
    GameData loaded = SaveSystem::LoadGameData();
    EXPECT_EQ(loaded.diamonds, 0);
    EXPECT_EQ(loaded.currentLevel, "Level_2");
    EXPECT_FALSE(Exists(PlainPath()));
}

TEST_F(SaveTest, ClearSaveFileEmptiesAnExistingFileAndCreatesNone) {
    SaveSystem::ClearSaveFile();
    EXPECT_FALSE(Exists(SavePath()));
    ASSERT_TRUE(SaveSystem::SaveGameData(MidLevelSave()));
    SaveSystem::ClearSaveFile();
    EXPECT_EQ(Bytes(SavePath()), "");
    EXPECT_EQ(SaveSystem::TryLoadGameData().status, Status::NoSave);
    EXPECT_FALSE(Exists(BadPath()));
}

TEST_F(SaveTest, ClearAllSaveDataRemovesBothFilesAndEveryPreference) {
    ASSERT_TRUE(SaveSystem::SaveGameData(MidLevelSave()));
    eng::PlayerPrefs::SetInt("PolicyAccepted", 1);
    eng::PlayerPrefs::SetString("SelectedLanguage", "ru");
    ASSERT_TRUE(eng::PlayerPrefs::Save());
    SaveSystem::ClearAllSaveData();
    EXPECT_FALSE(Exists(SavePath()));
    EXPECT_FALSE(Exists(PlainPath()));
    eng::PlayerPrefs::Reset();  // as the next start would read them
    EXPECT_FALSE(eng::PlayerPrefs::HasKey("PolicyAccepted"));
    EXPECT_FALSE(eng::PlayerPrefs::HasKey("SelectedLanguage"));
}

TEST_F(SaveTest, TheObfuscationKeyIsASettingThatTakesOnlyAscii) {
    EXPECT_EQ(SaveSystem::ObfuscationKey(), "plumTiger");
    EXPECT_FALSE(SaveSystem::SetObfuscationKey(""));
    EXPECT_FALSE(SaveSystem::SetObfuscationKey("ключ"));
    EXPECT_EQ(SaveSystem::ObfuscationKey(), "plumTiger");
    ASSERT_TRUE(SaveSystem::SaveGameData(MidLevelSave()));
    const std::string withDefault = Bytes(SavePath());

    ASSERT_TRUE(SaveSystem::SetObfuscationKey("abc"));
    EXPECT_EQ(SaveSystem::EncryptDecrypt("abcd"), std::string("\0\0\0\x05", 4));
    // A save scrambled with another key does not read, and is kept aside rather than lost.
    EXPECT_EQ(SaveSystem::TryLoadGameData().status, Status::Unreadable);
    EXPECT_EQ(Bytes(BadPath()), withDefault);
}

}  // namespace
}  // namespace coretest
