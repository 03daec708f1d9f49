/*
 * Holds the save record to its exact JSON text and files, and checks that a bad value costs only
 * the field or list element it sits in. Records go out through ToJsonText and come back either
 * through FromJson over a parsed tree or straight from the text through GameDataText::Read; the
 * last tests require both routes to agree. The golden files fix the bytes on disk, so a change to
 * field order, number format or scrambling shows up here. Only the golden test touches the save
 * folder, which is why it uses the SaveTest fixture while the others work in memory.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "game/core/GameData.h"
#include "game/core/GameDataText.h"
#include "game/core/SampleSaves.h"
#include "game/core/SaveSystem.h"
#include "game/core/SaveTestFolder.h"

using game::GameData;
using game::SaveSystem;
using Json = nlohmann::ordered_json;

namespace coretest {
namespace {

// Built from the path the compiler saw for this source, so the golden files are looked up in the
// source tree and it has to be present when the test runs.
std::string GoldenDir() {
    return std::filesystem::path(__FILE__).parent_path().append("golden").string();
}

// The golden files hold exactly this record, so a change here or in MidLevelSave needs new golden
// files too.
GameData GoldenRecord() {
    GameData g = MidLevelSave();
    g.dishSaveData[3].DishName = "Пирог \"Наполеон\"";  // non-ASCII and an escaped quote
    // 0.1 has no exact binary form, so the golden text also fixes how such a float is printed.
    g.chefsData[1].MoveSpeed = 0.1f;
    g.dishSaveData[0].CurrentBoosPreparationTime = 0.5f;
    return g;
}

// Compares the whole text at once, so a renamed, moved, added or dropped field fails, as does a
// changed default.
TEST(GameDataJson, NewRecordWritesEveryFieldInOrder) {
    EXPECT_EQ(
        GameData().ToJsonText(),
        "{\"queueControllerData\":{\"tables\":[]},\"multiplicatorSaveData\":{\"usedBoosterIDs\":[]}"
        ","
        "\"chefsData\":[],\"chefSpeedMultiplierIndex\":0,\"dishSaveData\":[],\"coins\":\"\","
        "\"diamonds\":0,\"currentLevel\":\"Level_1\",\"levelOpened\":false,\"ToTheNextLevel\":true,"
        "\"beginningOfLevelEventSent\":false,\"levelStartTime\":\"0001-01-01T00:00:00.0000000Z\","
        "\"totalLevelPlayTime\":0.0,\"compleateOfLevelEventSent\":false,\"progressTrackingData\":"
        "{\"Step1Completed\":false,\"Step2Completed\":false,\"Step3Completed\":false,"
        "\"Step4Completed\":false,\"Step5Completed\":false}}");
}

// The files a save of GoldenRecord leaves, byte for byte. The scrambled one was checked against
// an independent XOR over UTF-16 code units.
TEST_F(SaveTest, GoldenFilesMatchByteForByte) {
    // One call writes both the plain and the scrambled file, which are compared separately below.
    ASSERT_TRUE(SaveSystem::SaveGameData(GoldenRecord()));
    const auto goldenPlain = Read(GoldenDir() + "/unencrypted_savefile.json");
    const auto goldenSave = Read(GoldenDir() + "/savefile.json");
    ASSERT_TRUE(goldenPlain && goldenSave);
    EXPECT_EQ(Bytes(PlainPath()), *goldenPlain);
    EXPECT_EQ(Bytes(SavePath()), *goldenSave);
    // A character equal to the key character it is combined with becomes zero. The file therefore
    // contains NUL bytes and has to be handled by length, not as a C string.
    EXPECT_NE(goldenSave->find('\0'), std::string::npos);
    // The file must start directly with its content, without the three-byte UTF-8 byte order mark.
    EXPECT_NE(goldenSave->substr(0, 3), "\xEF\xBB\xBF");

    // And the golden save reads back as the record, the coins kept since no level change waits.
    Write(SavePath(), *goldenSave);
    EXPECT_EQ(SaveSystem::LoadGameData(), GoldenRecord());
}

TEST(GameDataJson, FloatsAndTheStartTimeReadBackExactly) {
    // These need care in printing: 16777217 is 2^24 + 1, which a float rounds to 16777216, and max
    // and denorm_min are the two ends of the positive range.
    const float floats[] = {0.1f,
                            1.0f / 3.0f,
                            5.0f,
                            1e-7f,
                            16777217.0f,
                            std::numeric_limits<float>::max(),
                            std::numeric_limits<float>::denorm_min(),
                            -2.5f};
    // 0.1 + 0.2 gives 0.30000000000000004, which takes 17 digits to read back, and 5e-324 is the
    // smallest positive double.
    const double doubles[] = {0.1 + 0.2, 1e300, 5e-324, 86400.000001};
    for (float f : floats) {
        GameData g;
        g.chefsData = {{f, true, true}};
        g.dishSaveData.push_back({});
        g.dishSaveData[0].CurrentBoosPreparationTime = f;
        GameData back = GameData::FromJson(Json::parse(g.ToJsonText()));
        // Exact equality is intended here: a tolerance would hide a lost last bit, which would add
        // up over repeated saves.
        EXPECT_EQ(back.chefsData[0].MoveSpeed, f);
        EXPECT_EQ(back.dishSaveData[0].CurrentBoosPreparationTime, f);
    }
    for (double d : doubles) {
        GameData g;
        g.totalLevelPlayTime = d;
        EXPECT_EQ(GameData::FromJson(Json::parse(g.ToJsonText())).totalLevelPlayTime, d);
    }
    // A float is written as its own short text, not as the double it widens to.
    GameData g;
    g.chefsData = {{0.1f, false, false}};
    // The comma is part of the check. The widened value would print as 0.10000000149011612, which
    // also starts with 0.1 but has no comma there.
    EXPECT_NE(g.ToJsonText().find("\"MoveSpeed\":0.1,"), std::string::npos);

    // The latest time there is, and a leap day one tick short of midnight: 9999999 ticks after
    // 23:59:59 need all seven fraction digits.
    const eng::DateTime times[] = {
        eng::DateTime::MaxValue(eng::DateTimeKind::Utc),
        eng::DateTime(eng::DateTime::FromParts(2024, 2, 29, 23, 59, 59).Ticks() + 9999999,
                      eng::DateTimeKind::Utc),
    };
    for (eng::DateTime t : times) {
        g.levelStartTime = t;
        GameData back = GameData::FromJson(Json::parse(g.ToJsonText()));
        EXPECT_EQ(back.levelStartTime.Ticks(), t.Ticks());
        // Ticks alone do not tell UTC from local time, so the kind is checked as well.
        EXPECT_EQ(back.levelStartTime.Kind(), eng::DateTimeKind::Utc);
    }
}

// Each text pairs a bad or unusual value with a rule, often beside a good neighbour that must
// still load.
TEST(GameDataJson, AWrongTypedValueLoadsThatFieldsDefaultAndKeepsTheRest) {
    struct Case {
        const char* json;
        std::function<bool(const GameData&)> holds;
    };
    // Nothing is converted between types: the text "12", the fraction 12.5 and 2147483648, one
    // past the largest int32, all leave diamonds at 0. ToTheNextLevel defaults to true, so the
    // text "false" leaves it true. Coins are text, but "abc" is still dropped while "-250" is
    // kept.
    const Case cases[] = {
        {R"({"diamonds":"12","currentLevel":"Level_3"})",
         [](const GameData& g) { return g.diamonds == 0 && g.currentLevel == "Level_3"; }},
        {R"({"diamonds":2147483648,"coins":"7"})",
         [](const GameData& g) { return g.diamonds == 0 && g.coins == "7"; }},
        {R"({"diamonds":12.5,"levelOpened":1})",
         [](const GameData& g) { return g.diamonds == 0 && !g.levelOpened; }},
        {R"({"ToTheNextLevel":"false","coins":5})",
         [](const GameData& g) { return g.ToTheNextLevel && g.coins.empty(); }},
        {R"({"coins":"abc","diamonds":4})",
         [](const GameData& g) { return g.coins.empty() && g.diamonds == 4; }},
        {R"({"coins":"-250"})", [](const GameData& g) { return g.coins == "-250"; }},
        {R"({"dishSaveData":{"DishName":"x"},"diamonds":3})",
         [](const GameData& g) { return g.dishSaveData.empty() && g.diamonds == 3; }},
        {R"({"dishSaveData":[7,{"DishName":"dish_02","ISPurchased":[true,1,null,false]}]})",
         [](const GameData& g) {
             // A bad element becomes a default one instead of being skipped, so later elements
             // keep their index: 7 turns into an empty dish and dish_02 stays second. The flags 1
             // and null likewise become false in place.
             return g.dishSaveData.size() == 2 && g.dishSaveData[0] == game::DishSaveData{} &&
                    g.dishSaveData[1].DishName == "dish_02" &&
                    g.dishSaveData[1].ISPurchased == std::vector<bool>{true, false, false, false};
         }},
        {R"({"chefsData":[{"MoveSpeed":"fast","IsActive":true},{"MoveSpeed":1e39}]})",
         [](const GameData& g) {
             // 1e39 is beyond the float maximum of about 3.4e38 and loads as 0, not as infinity.
             return g.chefsData.size() == 2 && g.chefsData[0].MoveSpeed == 0 &&
                    g.chefsData[0].IsActive && g.chefsData[1].MoveSpeed == 0;
         }},
        {R"({"chefsData":[{"MoveSpeed":5}],"totalLevelPlayTime":12})",
         [](const GameData& g) {
             // Whole numbers are accepted where a fraction is expected.
             return g.chefsData[0].MoveSpeed == 5.0f && g.totalLevelPlayTime == 12;
         }},
        {R"({"queueControllerData":[true],"multiplicatorSaveData":{"usedBoosterIDs":[1,"2",3]}})",
         [](const GameData& g) {
             // "2" becomes 0 in the middle, so 3 remains the third ID.
             return g.queueControllerData.tables.empty() &&
                    g.multiplicatorSaveData.usedBoosterIDs == std::vector<int32_t>{1, 0, 3};
         }},
        {R"({"levelStartTime":"yesterday","levelOpened":true})",
         [](const GameData& g) { return g.levelStartTime.Ticks() == 0 && g.levelOpened; }},
        {R"({"levelStartTime":638500000000000000})",
         [](const GameData& g) { return g.levelStartTime.Ticks() == 0; }},
        {R"({"levelStartTime":"2026-05-01T13:20:30+03:00"})",
         [](const GameData& g) {
             // The offset is taken off: 13:20:30 at +03:00 is 10:20:30 UTC.
             return g.levelStartTime == eng::DateTime::FromParts(2026, 5, 1, 10, 20, 30);
         }},
        {R"({"progressTrackingData":{"Step2Completed":true,"Step3Completed":"yes"},"unknown":[1]})",
         [](const GameData& g) {
             return g.progressTrackingData.Step2Completed && !g.progressTrackingData.Step3Completed;
         }},
    };
    for (const Case& c : cases) {
        // A failed predicate only reports false, so the trace names the JSON that caused it.
        SCOPED_TRACE(c.json);
        EXPECT_TRUE(c.holds(GameData::FromJson(Json::parse(c.json))));
    }
}

// The text of every save is written and read without a JSON tree; the tree form is the
// reference, and the two must agree on every record, odd texts and numbers included.
TEST(GameDataJson, TheDirectWriterAndReaderAgreeWithTheJsonTree) {
    std::vector<GameData> records = {GameData(), MidLevelSave(), GoldenRecord()};
    // The explicit lengths keep control bytes and the embedded NUL. "bad" is a separate literal
    // because its letters are hex digits and would otherwise join the \xFE escape. \xE2\x82 is a
    // three-byte character cut short.
    const std::string texts[] = {std::string("\x01\x1f\x7f\b\f\n\r\t", 8),
                                 "\"\\/",
                                 "\xFF\xFE"
                                 "bad",
                                 "\xE2\x82",
                                 "\xF0\x9F\x8D\xB3",
                                 std::string("a\0b", 3),
                                 ""};
    for (const std::string& t : texts) {
        GameData g = MidLevelSave();
        g.coins = t;
        g.currentLevel = t;
        g.dishSaveData[0].DishName = t;
        records.push_back(g);
    }
    // NaN and infinity have no JSON number, and the tree writes them as null.
    const float floats[] = {NAN, INFINITY, -0.0f, 1e-7f, 123456789.0f};
    for (float f : floats) {
        GameData g = MidLevelSave();
        g.chefsData[0].MoveSpeed = f;
        g.dishSaveData[1].CurrentBoosPreparationTime = f;
        g.totalLevelPlayTime = f;
        records.push_back(g);
    }
    for (const GameData& g : records) {
        const std::string text = g.ToJsonText();
        // With the replace handler, dump puts a replacement character for invalid UTF-8, where the
        // default handler would throw.
        ASSERT_EQ(text, g.ToJson().dump(-1, ' ', false, Json::error_handler_t::replace));
        GameData read;
        std::string error;
        ASSERT_TRUE(game::GameDataText::Read(text, read, error, 32)) << error;
        // Compared with the tree's reading and not with g, since NaN and broken UTF-8 do not come
        // back as they went in.
        EXPECT_EQ(read, GameData::FromJson(Json::parse(text)));
    }
    // Duplicate keys: the last one counts, as in the tree, whatever came before it.
    const char* dup =
        R"({"diamonds":5,"diamonds":"x","dishSaveData":[{}],"dishSaveData":[{"DishName":"a"},3],)"
        R"("queueControllerData":{"tables":[{"IsOpen":true}]},"queueControllerData":{}})";
    GameData read;
    std::string error;
    ASSERT_TRUE(game::GameDataText::Read(dup, read, error, 32));
    // Equality also covers the queue: its second value, an empty object, must clear the table read
    // from the first.
    EXPECT_EQ(read, GameData::FromJson(Json::parse(dup)));
    // The last value has the wrong type, so the result is the default 0 and not the earlier 5.
    EXPECT_EQ(read.diamonds, 0);
    // The second list replaces the first: "a" and the default for 3 make two, where appending
    // would give three.
    EXPECT_EQ(read.dishSaveData.size(), 2u);
    // The top level has to be an object.
    EXPECT_FALSE(game::GameDataText::Read("[1]", read, error, 32));
    EXPECT_FALSE(game::GameDataText::Read(std::string(33, '{'), read, error, 32));
}

}  // namespace
}  // namespace coretest
