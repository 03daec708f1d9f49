// The language picker in the real level's settings: every interface text follows the chosen
// language at once, the choice survives a restart, and a code the game has no language for
// changes nothing the player sees.
#include <gtest/gtest.h>

#include <cctype>
#include <set>

#include "engine/core/Assets.h"
#include "engine/text/LocalizedText.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/feedback/LanguageManager.h"
#include "tests/game/levels/LevelScene.h"

namespace {

using leveltest::LevelScene;

constexpr const char* kWindow = "SettingsCanvas/SettingsPanel/Window";

// Whether the text holds a word: `letters` letters in a row, Latin ones only when `latinOnly`.
bool HasWord(const std::string& text, size_t letters, bool latinOnly) {
    size_t run = 0;
    for (size_t i = 0; i < text.size(); ++i) {
        const unsigned char c = static_cast<unsigned char>(text[i]);
        bool letter = std::isalpha(c) != 0;
        // Cyrillic letters are two bytes in UTF-8, led by 0xD0 or 0xD1.
        if (!latinOnly && (c == 0xD0 || c == 0xD1) && i + 1 < text.size()) {
            letter = true;
            ++i;
        }
        run = letter ? run + 1 : 0;
        if (run >= letters) return true;
    }
    return false;
}

class LanguagePicker : public LevelScene {
  protected:
    // A level whose intro was dismissed before, so the settings can be reached.
    void OpenLevel() {
        game::GameData save;
        save.ToTheNextLevel = false;
        save.levelOpened = true;
        Open("Level_1", save);
    }
    void OpenSettings() {
        Tap("SettingsCanvas/SettingsButton");
        Seconds(0.3);
        ASSERT_TRUE(Shown("SettingsCanvas/SettingsPanel"));
    }
    std::string Stored() { return eng::PlayerPrefs::GetString("SelectedLanguage", "<none>"); }
    bool Checked(const std::string& code) {
        return Find(std::string(kWindow) + "/Language_" + code + "/Check").activeSelf();
    }
    std::string SummaryFlag() {
        const eng::Sprite* s = Find(std::string(kWindow) + "/LanguageRow/CurrentFlag")
                                   .GetComponent<eng::Image>()
                                   ->sprite;
        return s ? s->name : "";
    }
    std::string SummaryName() { return TextOf(std::string(kWindow) + "/LanguageRow/CurrentName"); }

    // Every text of the scene, shown or not, with whether a string table writes it.
    std::vector<std::pair<eng::Text*, bool>> Texts() {
        std::vector<std::pair<eng::Text*, bool>> out;
        for (eng::GameObject* go : engine().Objects())
            if (auto* t = go->GetComponent<eng::Text>())
                out.push_back({t, go->GetComponent<eng::LocalizedText>() != nullptr});
        return out;
    }
};

TEST_F(LanguagePicker, TheFirstStartKeepsTheLanguageTheGameChoseByItself) {
    eng::Localization::SelectLocale("ru");  // as a phone set to Russian makes the game start
    OpenLevel();
    EXPECT_EQ(Stored(), "ru");
    EXPECT_EQ(eng::Localization::SelectedLocale()->code, "ru");
    EXPECT_TRUE(Checked("ru"));
    EXPECT_FALSE(Checked("en"));
    EXPECT_EQ(SummaryName(), "Русский");
    EXPECT_EQ(SummaryFlag(), "flag_ru");
    OpenSettings();
    EXPECT_EQ(TextOf(std::string(kWindow) + "/Title"), "Настройки");
}

TEST_F(LanguagePicker, ChoosingRussianSwitchesEveryTextAtOnceAndARestartKeepsIt) {
    OpenLevel();
    EXPECT_EQ(Stored(), "en");
    EXPECT_EQ(TextOf("LevelsCanvas/LevelOpenPanel/Card/Title"), "Level 1");
    OpenSettings();
    Tap(std::string(kWindow) + "/Language_ru");

    EXPECT_EQ(Stored(), "ru");
    EXPECT_TRUE(Checked("ru"));
    EXPECT_FALSE(Checked("en"));
    EXPECT_EQ(SummaryName(), "Русский");
    EXPECT_EQ(SummaryFlag(), "flag_ru");
    // The open panel, the intro behind it, and panels not shown yet, all in the same frame.
    EXPECT_EQ(TextOf(std::string(kWindow) + "/Title"), "Настройки");
    EXPECT_EQ(TextOf(std::string(kWindow) + "/MusicRow/Label"), "Музыка");
    EXPECT_EQ(TextOf("LevelsCanvas/LevelOpenPanel/Card/Title"), "Уровень 1");
    EXPECT_EQ(TextOf("LevelsCanvas/LevelOpenPanel/Card/StartButton/Label"), "Начать");
    EXPECT_EQ(TextOf("LevelsCanvas/PanelCompliteLevels/Card/Title"), "Уровень 1 пройден!");
    EXPECT_EQ(TextOf("LevelsCanvas/PanelCompliteLevels/Card/Message"), "Открыт уровень 2");
    EXPECT_EQ(TextOf("LevelsCanvas/PanelLevels/Window/BtnFinish/Label"), "Следующий уровень");
    EXPECT_EQ(TextOf("PanelsCanvas/BuyPanel_dish_01/BuyButton/Label"), "Купить");
    for (auto [text, localized] : Texts()) {
        if (!localized) continue;
        EXPECT_FALSE(HasWord(text->text, 3, true))
            << text->gameObject().Path() << ": " << text->text;
    }

    // A new start of the game, on a phone whose own language is English.
    Restart();
    Prepare();
    OpenLevel();
    EXPECT_EQ(eng::Localization::SelectedLocale()->code, "ru");
    EXPECT_EQ(Stored(), "ru");
    EXPECT_TRUE(Checked("ru"));
    EXPECT_EQ(TextOf("LevelsCanvas/LevelOpenPanel/Card/StartButton/Label"), "Начать");
}

TEST_F(LanguagePicker, EveryInterfaceTextWithWordsComesFromTheStringTables) {
    // Words no string table writes: the language names, each in its own language, the game's
    // name and the version label.
    const std::set<std::string> ownWords = {"English", "Русский"};
    for (const char* scene : {"Level_1", "InitialLoadingScene"}) {
        SCOPED_TRACE(scene);
        Restart();
        Prepare();
        Open(scene, game::GameData{});
        for (auto [text, localized] : Texts()) {
            const bool words = HasWord(text->text, 2, false);
            if (words && !localized && !ownWords.count(text->text) &&
                text->gameObject().Path() != "Canvas/LoadPanel/Title" &&
                text->text.rfind("Version: ", 0) != 0)
                ADD_FAILURE() << text->gameObject().Path() << ": \"" << text->text << "\"";
        }
    }
}

// A picker of its own: buttons for English, Russian twice, a code the game has no language for,
// and English in capitals.
constexpr const char* kPicker = R"({"scene":"Picker","objects":[
  {"id":"canvas","name":"Canvas","rect":{},"components":[{"type":"Canvas"}]},
  {"id":"flag","name":"Flag","parent":"canvas","rect":{},"components":[{"type":"Image"}]},
  {"id":"name","name":"Name","parent":"canvas","rect":{},"components":[{"type":"Text","fields":{"text":"?"}}]},
  {"id":"b0","name":"B0","parent":"canvas","rect":{},"components":[{"type":"Image"},{"type":"Button"}]},
  {"id":"b1","name":"B1","parent":"canvas","rect":{},"components":[{"type":"Image"},{"type":"Button"}]},
  {"id":"b2","name":"B2","parent":"canvas","rect":{},"components":[{"type":"Image"},{"type":"Button"}]},
  {"id":"b3","name":"B3","parent":"canvas","rect":{},"components":[{"type":"Image"},{"type":"Button"}]},
  {"id":"b4","name":"B4","parent":"canvas","rect":{},"components":[{"type":"Image"},{"type":"Button"}]},
  {"id":"m0","name":"M0","active":false},{"id":"m1","name":"M1","active":false},
  {"id":"m2","name":"M2","active":false},{"id":"m3","name":"M3","active":false},
  {"id":"m4","name":"M4","active":false},
  {"id":"picker","name":"Picker","components":[{"type":"LanguageManager","fields":{
    "currentLanguageFlag":{"ref":"flag"},"currentLanguageText":{"ref":"name"},"languageButtons":[
    {"localeCode":"en","languageButton":{"ref":"b0"},"checkmarkImage":{"ref":"m0"},"flagSprite":"flag_en","displayName":"English"},
    {"localeCode":"ru","languageButton":{"ref":"b1"},"checkmarkImage":{"ref":"m1"},"flagSprite":"flag_ru","displayName":"Русский"},
    {"localeCode":"ru","languageButton":{"ref":"b2"},"checkmarkImage":{"ref":"m2"},"flagSprite":"circle","displayName":"Russian"},
    {"localeCode":"de","languageButton":{"ref":"b3"},"checkmarkImage":{"ref":"m3"},"flagSprite":"square","displayName":"Deutsch"},
    {"localeCode":"EN","languageButton":{"ref":"b4"},"checkmarkImage":{"ref":"m4"},"flagSprite":"square","displayName":"ENGLISH"}]}}]}
]})";

class OwnPicker : public LevelScene {
  protected:
    void OpenPicker() {
        eng::SceneManager::RegisterSceneJson("Picker", kPicker);
        ASSERT_TRUE(runner().LoadScene("Picker")) << LastError();
        Frames(2);
    }
    std::string Marks() {
        std::string s;
        for (int i = 0; i < 5; ++i) {
            std::string name = "M";
            name += std::to_string(i);  // appended: GCC 12 sees a false overlap in "M" + ...
            s += Find(name).activeSelf() ? '1' : '0';
        }
        return s;
    }
    void Click(int button) {
        auto* b = Find("Canvas/B" + std::to_string(button)).GetComponent<eng::Button>();
        b->onClick.Invoke();
    }
};

TEST_F(OwnPicker, ACodeWithoutALanguageShowsTheLanguageTheTextsAreReallyIn) {
    OpenPicker();
    EXPECT_EQ(Marks(), "10000");
    Click(1);
    // Both buttons of the same language are checked; the summary is the first one's.
    EXPECT_EQ(Marks(), "01100");
    EXPECT_EQ(TextOf("Canvas/Name"), "Русский");
    EXPECT_EQ(eng::PlayerPrefs::GetString("SelectedLanguage"), "ru");
    for (int unknown : {3, 4}) {
        SCOPED_TRACE(unknown);
        Click(unknown);
        EXPECT_EQ(eng::Localization::SelectedLocale()->code, "ru");
        EXPECT_EQ(Marks(), "01100");
        EXPECT_EQ(TextOf("Canvas/Name"), "Русский");
        EXPECT_EQ(eng::PlayerPrefs::GetString("SelectedLanguage"), "ru");
    }
    // Choosing the chosen language again keeps everything as it is.
    Click(2);
    EXPECT_EQ(Marks(), "01100");
    EXPECT_EQ(TextOf("Canvas/Name"), "Русский");
}

TEST_F(OwnPicker, AStoredCodeTheGameDoesNotKnowIsNeitherUsedNorKept) {
    eng::PlayerPrefs::SetString("SelectedLanguage", "../../ru");
    eng::PlayerPrefs::Save();
    OpenPicker();
    EXPECT_TRUE(eng::Debug::Contains(eng::LogLevel::Warning, "../../ru"));
    EXPECT_EQ(eng::Localization::SelectedLocale()->code, "en");
    EXPECT_EQ(eng::PlayerPrefs::GetString("SelectedLanguage"), "en");
    EXPECT_EQ(Marks(), "10000");
    EXPECT_EQ(TextOf("Canvas/Name"), "English");
}

}  // namespace
