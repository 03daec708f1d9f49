// Bad bytes must never crash the loader. A seeded mutation loop feeds the save loader damaged
// saves, both as raw byte damage of a scrambled file and as damage to the JSON inside it, and
// checks that every record it does accept saves and loads back as itself.
#include <gtest/gtest.h>

#include <cstdio>
#include <random>

#include "engine/core/Debug.h"
#include "engine/core/JsonFiles.h"
#include "engine/platform/AtomicFile.h"
#include "game/core/GameDataText.h"
#include "game/core/SampleSaves.h"
#include "game/core/SaveSystem.h"
#include "game/core/SaveTestFolder.h"

namespace coretest {
namespace {

// Makes the damaged inputs. All choices come from one seeded generator, so a run can be repeated
// with the same standard library, and adding or removing a draw changes every input after it.
class Mutator {
  public:
    explicit Mutator(uint32_t seed) : rng_(seed) {}

    // Gives 0 to n - 1, as the distribution includes both ends. n must be at least 1, so callers
    // check for empty text first.
    int Below(int n) { return std::uniform_int_distribution<int>(0, n - 1)(rng_); }

    // Applies one to four random edits to raw bytes. Earlier edits may empty the string, so those
    // that need an existing byte check for that again.
    std::string Bytes(std::string s) {
        const int steps = 1 + Below(4);
        for (int i = 0; i < steps; ++i) {
            const size_t at =
                s.empty() ? 0 : static_cast<size_t>(Below(static_cast<int>(s.size())));
            switch (Below(7)) {
                case 0:
                    if (!s.empty()) s[at] = static_cast<char>(s[at] ^ (1 << Below(8)));
                    break;
                case 1:
                    s.insert(at, 1, static_cast<char>(Below(256)));
                    break;
                case 2:
                    // Removes up to eight bytes; erase stops at the end of the string by itself.
                    if (!s.empty()) s.erase(at, 1 + Below(8));
                    break;
                case 3:
                    // Cuts the text short, down to nothing when the position is 0.
                    s.resize(at);
                    break;
                case 4:
                    // Repeats up to 32 bytes in front of themselves.
                    s.insert(at, s.substr(at, 1 + Below(32)));
                    break;
                case 5: {
                    const char* odd[] = {"\xC0\x80",     "\xED\xA0\x80", "\xF4\x90\x80\x80",
                                         "\xEF\xBB\xBF", "\xE2\x82",     "\x00",
                                         "\xFF"};
                    s.insert(at, odd[Below(7)]);
                    break;
                }
                default:
                    if (!s.empty()) s[at] = static_cast<char>(Below(256));
                    break;
            }
        }
        return s;
    }

    // Damage to the JSON text itself, scrambled afterwards as the game would.
    std::string Json(std::string s) {
        // Values at the edges of what the fields hold: 2147483648 and -2147483649 lie just outside
        // a 32-bit int, 1e999 is too large for a double and 9e-400 too small. The brackets
        // unbalance the text or nest it too deep.
        static const std::string tokens[] = {"true",
                                             "null",
                                             "-0",
                                             "1e999",
                                             "2147483648",
                                             "-2147483649",
                                             "1.5",
                                             "\"\"",
                                             "\"\\u0000\"",
                                             "\"\\ud800\"",
                                             "[]",
                                             "{}",
                                             "[[[[[[[[",
                                             "]]]]",
                                             "{\"a\":",
                                             ",",
                                             ":",
                                             "\"Level_1\"",
                                             "\"\xD0\x91\"",
                                             "9e-400",
                                             "\"0001-01-01T00:00:00.0000000Z\"",
                                             "\"9999-12-31T23:59:59.9999999+14:00\"",
                                             std::string(64, '[')};
        const int steps = 1 + Below(3);
        for (int i = 0; i < steps; ++i) {
            // Replace the value after a random colon, or splice in a token anywhere.
            const size_t colon =
                s.find(':', static_cast<size_t>(Below(static_cast<int>(s.size()))));
            std::string token = tokens[Below(static_cast<int>(std::size(tokens)))];
            // Two times in three the value is replaced, if a colon was found at or after the
            // random position; otherwise the token goes in anywhere.
            if (colon != std::string::npos && Below(3) > 0) {
                // The value is taken to end at the first comma or brace, even inside an array.
                // Putting null into "a":[1,2] gives "a":null,2], so this also breaks the
                // structure.
                size_t end = s.find_first_of(",}", colon + 1);
                if (end == std::string::npos) end = s.size();
                s.replace(colon + 1, end - colon - 1, token);
            } else {
                // The added one allows a position after the last character, which puts junk behind
                // a whole record.
                s.insert(static_cast<size_t>(Below(static_cast<int>(s.size()) + 1)), token);
            }
        }
        return s;
    }

  private:
    std::mt19937 rng_;
};

TEST_F(SaveTest, DamagedSavesNeverCrashTheLoaderAndAcceptedOnesRoundTrip) {
    const std::string plain = MidLevelSave().ToJsonText();
    // Starting points for the byte damage: a full record, a default one, and tiny files. Accepted
    // inputs are added during the run, so later damage builds on earlier damage.
    std::vector<std::string> corpus = {
        game::SaveSystem::EncryptDecrypt(plain),
        game::SaveSystem::EncryptDecrypt(game::GameData().ToJsonText()), "", "{}",
        std::string(1, '\0')};
    eng::AtomicFile::SetDurable(false);  // the flushes prove nothing here and cost most
    Mutator m(424242);
    const int executions = 6000;
    int loaded = 0, unreadable = 0, empty = 0;
    for (int i = 0; i < executions; ++i) {
        std::string input;
        // Each kind gets about a third of the runs: damaged file bytes, damaged JSON scrambled
        // again, and up to 199 bytes of noise.
        switch (m.Below(3)) {
            case 0:
                input =
                    m.Bytes(corpus[static_cast<size_t>(m.Below(static_cast<int>(corpus.size())))]);
                break;
            case 1: {
                std::string text = m.Json(plain);
                try {
                    // Scrambling is its own inverse, so the loader gets back exactly this damaged
                    // text. It throws when a later splice lands between the two bytes of a
                    // Cyrillic letter put in by an earlier one.
                    input = game::SaveSystem::EncryptDecrypt(text);
                } catch (const std::invalid_argument&) {
                    input = text;  // the damage broke the UTF-8: feed it as it is
                }
                break;
            }
            default: {
                input.resize(static_cast<size_t>(m.Below(200)));
                for (char& c : input) c = static_cast<char>(m.Below(256));
            }
        }
        Write(SavePath(), input);
        auto r = game::SaveSystem::TryLoadFile(SavePath());
        // The loader reads without a JSON tree; the tree form must come to the same verdict.
        {
            std::optional<game::GameData> viaTree;
            std::string plainText;
            try {
                // Throws on bytes that are not UTF-8. viaTree then stays empty, which stands for a
                // refusal.
                plainText = game::SaveSystem::EncryptDecrypt(input);
                auto parsed = eng::JsonFiles::Parse(
                    plainText, {game::SaveSystem::kMaxSaveBytes, game::SaveSystem::kMaxJsonDepth});
                // Valid JSON is not enough: an array or a bare number is not a record.
                if (parsed && parsed.value->is_object())
                    viaTree = game::GameData::FromJson(*parsed.value);
            } catch (const std::invalid_argument&) {
            }
            // The loader drops the coins while a level change is pending and FromJson does not, so
            // the tree's record needs the same step before the two are compared.
            if (viaTree && viaTree->ToTheNextLevel) viaTree->coins.clear();
            // Only the Loaded verdict is compared; an empty file and an unreadable one both count
            // as no record here.
            ASSERT_EQ(viaTree.has_value(), r.status == game::SaveSystem::LoadStatus::Loaded)
                << "input #" << i;
            if (viaTree) {
                ASSERT_EQ(*viaTree, r.data) << "input #" << i;
            }
        }
        switch (r.status) {
            case game::SaveSystem::LoadStatus::Loaded: {
                ++loaded;
                // Whatever was accepted is a record the game can save and read back unchanged.
                const std::string text = r.data.ToJsonText();
                // The direct writer must match the JSON library's compact output byte for byte.
                ASSERT_EQ(text,
                          r.data.ToJson().dump(-1, ' ', false,
                                               nlohmann::ordered_json::error_handler_t::replace));
                game::GameData again;
                std::string error;
                // Reads the text directly, without file or scrambling. The coins were already
                // dropped from r.data if they had to be, so the records must be equal as they are.
                ASSERT_TRUE(
                    game::GameDataText::Read(text, again, error, game::SaveSystem::kMaxJsonDepth));
                ASSERT_EQ(again, r.data) << "input #" << i;
                // Keeps the first 49 accepted inputs, then only those whose run number divides by
                // 7, which limits how far the corpus grows.
                if (loaded < 50 || i % 7 == 0)
                    corpus.push_back(input);  // keep some accepted shapes
                break;
            }
            case game::SaveSystem::LoadStatus::Unreadable:
                ++unreadable;
                break;
            case game::SaveSystem::LoadStatus::NoSave:
                ++empty;
                // Only a file of no bytes may count as no save; any other content must load or be
                // reported as unreadable.
                ASSERT_TRUE(input.empty());
                break;
            case game::SaveSystem::LoadStatus::ReadError:
                // The file was written just before, so failing to read it is an error of the test
                // run and not a result of the damage.
                FAIL() << r.error;
        }
        // Unreadable inputs log errors, so the records are dropped now and then to keep them from
        // piling up over the run.
        if (i % 1000 == 0) eng::Debug::ClearRecords();
    }
    // The loop proves something only if it reached both sides: records that were accepted and
    // damage that was refused.
    EXPECT_GT(loaded, 0);
    EXPECT_GT(unreadable, 0);
    RecordProperty("executions", executions);
    std::printf("[ fuzz ] %d executions: %d loaded, %d unreadable, %d empty\n", executions, loaded,
                unreadable, empty);
}

}  // namespace
}  // namespace coretest
