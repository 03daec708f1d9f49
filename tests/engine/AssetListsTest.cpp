// The sprite and sound lists and the string tables are read with the scene loader's care: a value
// of the wrong type is an error naming the file and the JSON path, never the end of the program,
// and it costs only its own entry.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "EngineFixture.h"
#include "engine/core/Assets.h"
#include "engine/core/Debug.h"
#include "engine/text/Localization.h"

using namespace eng;

namespace {

// Chooses both the reader a case is fed to and the lookups that check its entries, so a new value
// needs a branch in both switches of the test below.
enum class List { Sprites, Sounds, Locales, Table };

// One broken text and the one message it must give. The name also becomes the suffix of the
// generated test, so it has to be unique and made of letters, digits or underscores.
struct BadList {
    const char* name;
    List list;
    const char* text;   // the file; an entry "good" must still load, "bad" must not
    // Written with the plain key, as in $.bad.size; for sprites and sounds the test puts the
    // renamed key in before it searches the log.
    const char* error;  // after the file's name
};

// Sprite and sound names of the case's own, since the asset lists are shared by every test.
std::string Named(const BadList& c) {
    // Only keys are renamed, because the pattern takes in both quotes and the colon: in the
    // SpriteSize case "good": becomes "SpriteSize_good": and the same word used as a value would
    // stay as it is.
    std::string s = c.text;
    for (const char* what : {"good", "bad"}) {
        std::string from = std::string("\"") + what + "\":";
        std::string to = std::string("\"") + c.name + "_" + what + "\":";
        // The search goes on behind the inserted text, so the loop moves forward with each
        // replacement and ends at the last match.
        for (size_t at = s.find(from); at != std::string::npos; at = s.find(from, at + to.size()))
            s.replace(at, from.size(), to);
    }
    return s;
}

// Serves the parameterised test and a plain TEST_F alike; the plain one has no parameter and must
// not call GetParam.
class BadLists : public EngineFixture, public ::testing::WithParamInterface<BadList> {
  protected:
    // The root is set through static calls and would outlast the case, leaving the next test to
    // read from this one's folder.
    void TearDown() override {
        Localization::Reset();
        EngineFixture::TearDown();
    }
    std::filesystem::path Write(const std::filesystem::path& rel, const std::string& text) {
        std::filesystem::path p = dataDir() / rel;
        std::filesystem::create_directories(p.parent_path());
        // An output stream creates a file but not its folders, hence the call above. The unnamed
        // stream is closed at the end of this statement, so the bytes are on file before a reader
        // opens it.
        std::ofstream(p) << text;
        return p;
    }
};

TEST_P(BadLists, NameTheFileAndPathAndKeepTheGoodEntries) {
    const BadList& c = GetParam();
    std::string file;
    // Sprites and sounds are read by an explicit call and locales are asked for here; the table's
    // first lookup is the GetString in the second switch.
    switch (c.list) {
        case List::Sprites:
            file = Write("sprites.json", Named(c)).string();
            Assets::ReadSpriteList(file);
            break;
        case List::Sounds:
            file = Write("sounds.json", Named(c)).string();
            Assets::ReadSoundList(file);
            break;
        case List::Locales:
            file = Write("loc/locales.json", c.text).string();
            Localization::SetRoot((dataDir() / "loc").string());
            (void)Localization::AvailableLocales();
            break;
        case List::Table:
            // The table lies in a locale's folder, so a valid list naming en is written first. The
            // variable keeps the path of Words.json, since that is the file the message must name.
            Write("loc/locales.json", R"(["en"])");
            file = Write("loc/en/Words.json", c.text).string();
            Localization::SetRoot((dataDir() / "loc").string());
            break;
    }
    switch (c.list) {
        case List::Sprites:
            EXPECT_NE(Assets::GetSprite(std::string(c.name) + "_good"), nullptr);
            EXPECT_EQ(Assets::GetSprite(std::string(c.name) + "_bad"), nullptr);
            break;
        case List::Sounds:
            EXPECT_NE(Assets::GetClip(std::string(c.name) + "_good"), nullptr);
            EXPECT_EQ(Assets::GetClip(std::string(c.name) + "_bad"), nullptr);
            break;
        case List::Locales:
            // The first character tells the two locale cases apart: ["en", 5] is a list, which
            // loses the 5 and keeps en, while {"en": true} is no list at all and must yield no
            // locale.
            EXPECT_EQ(Localization::FindLocale("en") != nullptr, c.text[0] == '[');
            break;
        case List::Table:
            // The value differs from its key on purpose: a failed lookup returns the key, so only
            // "fine" proves that the entry was read.
            EXPECT_EQ(Localization::GetString("Words", "good"), "fine");
            EXPECT_EQ(Localization::GetString("Words", "bad"), "bad");  // the key stands in
            break;
    }
    std::string error = c.error;
    // The five characters of $.bad give way to the renamed key, so $.bad.size turns into
    // $.SpriteSize_bad.size. Every sprite and sound case must have $.bad in its error: without it
    // find returns npos and replace throws.
    if (c.list == List::Sprites || c.list == List::Sounds)
        error.replace(error.find("$.bad"), 5, "$." + std::string(c.name) + "_bad");
    // Either level will do, but the text must run on from the file's full path to the JSON path
    // and the reason without a gap.
    EXPECT_TRUE(Debug::Contains(LogLevel::Warning, file + ": " + error) ||
                Debug::Contains(LogLevel::Error, file + ": " + error))
        << file + ": " + error;
}

// A NUL would end the parser's reading early; whatever follows it must not pass unread, so the
// whole file is refused.
TEST_F(BadLists, ANulInsideAListRefusesTheWholeFile) {
    // The NUL is added as a counted character, because a string built from the literal "\0junk"
    // would end before its first byte.
    const std::string junk = std::string(1, '\0') + "junk";
    const std::string sprites =
        Write("sprites.json", R"({"NulSprite":{"emoji":"x"}})" + junk).string();
    // The part before the NUL is valid JSON by itself, so NulSprite would load if the reader
    // stopped there without noticing the rest.
    Assets::ReadSpriteList(sprites);
    EXPECT_EQ(Assets::GetSprite("NulSprite"), nullptr);
    EXPECT_TRUE(Debug::Contains(LogLevel::Error, sprites + ": $: not valid JSON"));

    // The locale list stays valid here, so the failed lookup below can only come from the table.
    Write("loc/locales.json", R"(["en"])");
    Write("loc/en/Words.json", R"({"good":"fine"})" + junk);
    Localization::SetRoot((dataDir() / "loc").string());
    EXPECT_EQ(Localization::GetString("Words", "good"), "good");  // the key stands in
}

// Indexes in the expected paths count from zero: in SpritePieceShape the circle at pieces[0] is
// accepted and the star at pieces[1] is named. Several good entries hold a valid form of what
// their neighbour gets wrong, such as [1,1,1] beside "red", so refusing the property altogether
// fails too. SpritePieceBox has a width of 0, and SpritePiecePoint leaves the unit square with x
// at 1.5.
INSTANTIATE_TEST_SUITE_P(
    Table, BadLists,
    ::testing::Values(
        BadList{"SpriteSize", List::Sprites, R"({"good":{"emoji":"x"},"bad":{"size":["wide",1]}})",
                "$.bad.size: expected [width, height]"},
        BadList{"SpriteEmoji", List::Sprites, R"({"good":{"shape":"round"},"bad":{"emoji":7}})",
                "$.bad.emoji: expected a text"},
        BadList{"SpriteColour", List::Sprites,
                R"({"good":{"color":[1,1,1]},"bad":{"color":"red"}})",
                "$.bad.color: expected [r, g, b] or [r, g, b, a]"},
        BadList{"SpriteEntry", List::Sprites, R"({"good":{},"bad":[1,2]})",
                "$.bad: expected an object"},
        BadList{"SpriteKey", List::Sprites, R"({"good":{},"bad":{"colour":[1,1,1]}})",
                "$.bad.colour: unknown property"},
        BadList{"SpritePieceShape", List::Sprites,
                R"({"good":{"pieces":[{"shape":"round","color":[1,0,0],"box":[0,0.5,1,0.5]}]},
                    "bad":{"pieces":[{"shape":"circle"},{"shape":"star"}]}})",
                "$.bad.pieces[1].shape: expected rect, round or circle"},
        BadList{"SpritePieceBox", List::Sprites,
                R"({"good":{"pieces":[{}]},"bad":{"pieces":[{"box":[0,0,0,1]}]}})",
                "$.bad.pieces[0].box: expected [x, y, width, height] with a size"},
        BadList{
            "SpritePieceKey", List::Sprites,
            R"({"good":{"pieces":[{"color":[1,1,1,0.5]}]},"bad":{"pieces":[{"colour":[1,1,1]}]}})",
            "$.bad.pieces[0].colour: unknown property"},
        BadList{"SpritePieces", List::Sprites, R"({"good":{},"bad":{"pieces":[]}})",
                "$.bad.pieces: expected a list of pieces"},
        BadList{"SpritePiecePoint", List::Sprites,
                R"({"good":{"pieces":[{"color":[1,0,0],"points":[[0,0],[1,0],[1,1]]}]},)"
                R"("bad":{"pieces":[{"points":[[0,0],[1,0],[1.5,1]]}]}})",
                "$.bad.pieces[0].points[2]: expected [x, y] within 0..1"},
        BadList{"SpritePieceTwoPoints", List::Sprites,
                R"({"good":{"pieces":[{"shape":"circle"},{"points":[[0,0],[1,0],[0,1]]}]},)"
                R"("bad":{"pieces":[{"points":[[0,0],[1,1]]}]}})",
                "$.bad.pieces[0].points: expected at least three [x, y] points"},
        BadList{"SpritePolygonInABox", List::Sprites,
                R"({"good":{"pieces":[{"box":[0,0,0.5,0.5]}]},)"
                R"("bad":{"pieces":[{"box":[0,0,1,1],"points":[[0,0],[1,0],[0,1]]}]}})",
                "$.bad.pieces[0].box: a piece with points has no box"},
        BadList{"SoundLength", List::Sounds, R"({"good":{"length":1},"bad":{"length":"long"}})",
                "$.bad.length: expected a number"},
        BadList{"SoundMusic", List::Sounds, R"({"good":{"music":true},"bad":{"music":"yes"}})",
                "$.bad.music: expected true or false"},
        BadList{"SoundRecipe", List::Sounds, R"({"good":{},"bad":{"recipe":null}})",
                "$.bad.recipe: expected a text"},
        BadList{"LocaleCode", List::Locales, R"(["en", 5])", "$[1]: expected a locale code"},
        BadList{"LocaleList", List::Locales, R"({"en": true})", "$: expected a JSON list"},
        BadList{"TableEntry", List::Table, R"({"good":"fine","bad":{"text":"x"}})",
                "$.bad: expected a text"}),
    [](const ::testing::TestParamInfo<BadList>& info) { return info.param.name; });

}  // namespace
