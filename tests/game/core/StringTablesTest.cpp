// Every text a player can see comes from the string tables in every language the game ships, or
// is marked as shown as written (numbers, amounts, "MAX", a language's own name). Read straight
// from the scene and prefab files, so a text no code path happens to show is judged too.
#include <gtest/gtest.h>

#include <cctype>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <nlohmann/json.hpp>
#include <set>
#include <string>
#include <vector>

namespace coretest {
namespace {

using Json = nlohmann::ordered_json;
namespace fs = std::filesystem;

const fs::path kAssets = RESTAURANT_ASSETS_DIR;

Json ReadJson(const fs::path& p) {
    std::ifstream in(p);
    return Json::parse(in, nullptr, false);
}

// locale -> table -> key -> text
using Tables = std::map<std::string, std::map<std::string, Json>>;

Tables ReadTables() {
    Tables t;
    for (const Json& locale : ReadJson(kAssets / "localization" / "locales.json")) {
        const std::string code = locale.get<std::string>();
        for (const auto& f : fs::directory_iterator(kAssets / "localization" / code))
            if (f.path().extension() == ".json")
                t[code][f.path().stem().string()] = ReadJson(f.path());
    }
    return t;
}

std::vector<fs::path> SceneFiles() {
    std::vector<fs::path> files;
    for (const char* folder : {"scenes", "prefabs"})
        for (const auto& f : fs::directory_iterator(kAssets / folder))
            if (f.path().extension() == ".json") files.push_back(f.path());
    return files;
}

// What is wrong with the texts of one object's component list ("" when nothing), given the
// tables. A component list without a text is fine.
std::string TextProblem(const Json& components, const Tables& tables) {
    const Json* localized = nullptr;
    for (const Json& c : components)
        if (c.value("type", "") == "LocalizedText") localized = &c;
    for (const Json& c : components) {
        const std::string type = c.value("type", "");
        if (type != "Text" && type != "TextRenderer") continue;
        const Json fields = c.value("fields", Json::object());
        if (fields.value("verbatim", false)) continue;
        if (!localized) return type + " \"" + fields.value("text", "") + "\" has no table entry";
        const Json lf = localized->value("fields", Json::object());
        const std::string table = lf.value("table", ""), entry = lf.value("entry", "");
        // Bound by the game when it shows (a dish's name, a booster's description): the keys it
        // binds are judged with the fields that name them.
        if (entry.empty()) continue;
        for (const auto& [locale, byTable] : tables) {
            auto t = byTable.find(table);
            if (t == byTable.end() || !t->second.contains(entry))
                return table + "/" + entry + " is not in the " + locale + " tables";
        }
    }
    return "";
}

bool PrefabTextIsVerbatim(const std::string& prefab, const std::string& id,
                          const std::string& type) {
    const Json doc = ReadJson(kAssets / "prefabs" / (prefab + ".json"));
    for (const Json& object : doc.value("objects", Json::array()))
        if (object.value("id", "") == id)
            for (const Json& c : object.value("components", Json::array()))
                if (c.value("type", "") == type)
                    return c.value("fields", Json::object()).value("verbatim", false);
    return false;
}

TEST(StringTables, EveryTextOfEverySceneAndPrefabIsInEveryLanguageOrShownAsWritten) {
    const Tables tables = ReadTables();
    ASSERT_EQ(tables.size(), 2u) << "English and Russian";
    int texts = 0;
    for (const fs::path& file : SceneFiles()) {
        const Json doc = ReadJson(file);
        ASSERT_FALSE(doc.is_discarded()) << file;
        for (const Json& object : doc.value("objects", Json::array())) {
            const Json components = object.value("components", Json::array());
            for (const Json& c : components) {
                const std::string type = c.value("type", "");
                texts += type == "Text" || type == "TextRenderer";
            }
            EXPECT_EQ(TextProblem(components, tables), "")
                << file.filename().string() << ": " << object.value("id", "");
            // A level that writes a text of its own over a shared section's: the section's
            // component must be one shown as written (a level's own reward, say).
            for (const Json& o : object.value("overrides", Json::array()))
                for (const Json& c : o.value("components", Json::array())) {
                    const std::string type = c.value("type", "");
                    if ((type != "Text" && type != "TextRenderer") ||
                        !c.value("fields", Json::object()).contains("text"))
                        continue;
                    EXPECT_TRUE(PrefabTextIsVerbatim(object.value("prefab", ""),
                                                     o.value("object", ""), type))
                        << file.filename().string() << ": " << o.value("object", "")
                        << " writes a text no table holds";
                }
        }
    }
    EXPECT_GT(texts, 100) << "the walk found the texts";
}

TEST(StringTables, MissingEntriesAndUnmarkedTextsAreFound) {
    const Tables tables = ReadTables();
    const std::vector<std::pair<const char*, const char*>> cases = {
        {R"([{"type":"Text","fields":{"text":"Welcome"}}])", "has no table entry"},
        {R"([{"type":"TextRenderer","fields":{"text":""}}])", "has no table entry"},
        {R"([{"type":"Text"},{"type":"LocalizedText","fields":{"table":"UIStrings","entry":"no_such"}}])",
         "UIStrings/no_such is not in the en tables"},
        {R"([{"type":"Text"},{"type":"LocalizedText","fields":{"table":"NoTable","entry":"ui_start"}}])",
         "NoTable/ui_start is not in the en tables"},
        {R"([{"type":"Text"},{"type":"LocalizedText","fields":{"table":"UIStrings","entry":"ui_start"}}])",
         ""},
        {R"([{"type":"Text","fields":{"text":"MAX","verbatim":true}}])", ""},
        {R"([{"type":"Image"}])", ""},
    };
    for (const auto& [components, problem] : cases)
        EXPECT_NE(TextProblem(Json::parse(components), tables).find(problem), std::string::npos)
            << components << " -> " << TextProblem(Json::parse(components), tables);
    // A key only one language holds.
    Tables lopsided = tables;
    lopsided["en"]["UIStrings"]["only_english"] = "Only English";
    EXPECT_EQ(TextProblem(Json::parse(R"([{"type":"Text"},{"type":"LocalizedText",)"
                                      R"("fields":{"table":"UIStrings","entry":"only_english"}}])"),
                          lopsided),
              "UIStrings/only_english is not in the ru tables");
}

// The fields through which the game binds a label when it shows: a dish's name, a booster's
// description and effect.
TEST(StringTables, EveryKeyTheGameBindsIsInEveryLanguage) {
    const Tables tables = ReadTables();
    std::set<std::string> keys;
    std::function<void(const Json&)> collect = [&](const Json& j) {
        if (j.is_object()) {
            for (auto& [k, v] : j.items()) {
                if ((k == "descriptionKey" || k == "effectKey" || k == "nameDishKey") &&
                    v.is_string() && !v.get<std::string>().empty())
                    keys.insert(v.get<std::string>());
                collect(v);
            }
        } else if (j.is_array()) {
            for (const Json& v : j) collect(v);
        }
    };
    for (const fs::path& file : SceneFiles()) collect(ReadJson(file));
    EXPECT_GE(keys.size(), 15u);
    for (const std::string& key : keys)
        for (const auto& [locale, byTable] : tables) {
            bool found = false;
            for (const auto& [name, table] : byTable) found = found || table.contains(key);
            EXPECT_TRUE(found) << key << " in " << locale;
        }
}

// The same keys in every language, each with a text, and Russian texts without Latin words.
TEST(StringTables, EveryLanguageHoldsTheSameKeysAndRussianHasNoLatinWord) {
    const Tables tables = ReadTables();
    const auto& en = tables.at("en");
    const auto& ru = tables.at("ru");
    ASSERT_EQ(en.size(), ru.size());
    for (const auto& [name, table] : en) {
        ASSERT_TRUE(ru.count(name)) << name;
        for (auto& [key, text] : table.items())
            EXPECT_TRUE(ru.at(name).contains(key)) << name << "/" << key << " missing in ru";
        for (auto& [key, text] : ru.at(name).items()) {
            EXPECT_TRUE(table.contains(key)) << name << "/" << key << " missing in en";
            ASSERT_TRUE(text.is_string()) << name << "/" << key;
            const std::string s = text.get<std::string>();
            EXPECT_FALSE(s.empty()) << name << "/" << key;
            int run = 0;
            for (unsigned char ch : s) {
                run = std::isalpha(ch) ? run + 1 : 0;
                EXPECT_LT(run, 2) << name << "/" << key << ": \"" << s << "\"";
                if (run >= 2) break;
            }
        }
    }
}

}  // namespace
}  // namespace coretest
