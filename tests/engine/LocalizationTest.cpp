/*
 * Checks text lookup, argument formatting and the choice of locale against a small set of fixture
 * tables in English and Russian. Localization keeps its root, selection and tables as global
 * state, so the fixture resets it around each test and points it at the fixture folder. Setting
 * the root also picks the starting locale from LANG, which is why LANG has to be set first. Bound
 * texts are watched through a label that records what it is given.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <optional>

#include "EngineFixture.h"
#include "engine/core/Debug.h"
#include "engine/core/ITextSink.h"
#include "engine/text/Localization.h"
#include "engine/text/LocalizedText.h"

using namespace eng;

namespace {

// Stands in for a text component.
class Label : public Component, public ITextSink {
  public:
    std::string shown;
    // Counts the calls to SetText(), so a test can tell "not written again" from "written again
    // with the same text".
    int writes = 0;
    void SetText(std::string text) override {
        shown = std::move(text);
        ++writes;
    }
};

// Goes from the assets folder to its parent and down again: "/x/assets" gives
// "/x/tests/engine/fixtures/localization". A trailing slash would break this, as the parent of
// "/x/assets/" is "/x/assets".
std::string FixtureRoot() {
    return (std::filesystem::path(RESTAURANT_ASSETS_DIR).parent_path() / "tests" / "engine" /
            "fixtures" / "localization")
        .string();
}

// Sets LANG for one test and puts the old value back.
class ScopedLang {
  public:
    explicit ScopedLang(const char* value) {
        // Copies the value, because the pointer from getenv may no longer be valid after setenv.
        if (const char* old = std::getenv("LANG")) old_ = old;
        if (value)
            setenv("LANG", value, 1);
        else
            unsetenv("LANG");
    }
    ~ScopedLang() {
        if (old_)
            setenv("LANG", old_->c_str(), 1);
        else
            unsetenv("LANG");
    }

  private:
    // Empty when LANG was not set at all, so the destructor removes the variable again instead of
    // leaving it as an empty text.
    std::optional<std::string> old_;
};

class Localized : public EngineFixture {
  protected:
    void SetUp() override {
        EngineFixture::SetUp();
        Localization::Reset();
        Localization::SetRoot(FixtureRoot());
    }
    void TearDown() override {
        Localization::Reset();
        EngineFixture::TearDown();
    }
    // As a member it is built before SetUp() runs and destroyed after TearDown(), so the root is
    // set with LANG already fixed, whatever the machine uses.
    ScopedLang lang_{"en_GB.UTF-8"};
};

TEST_F(Localized, BoundTextsFollowTheSelectedLocaleEvenWhileHidden) {
    GameObject& shown = GameObject::Create("Title");
    auto& title = shown.AddComponent<Label>();
    auto& titleText = shown.AddComponent<LocalizedText>();
    GameObject& hidden = GameObject::Create("PanelLabel");
    // Hidden before the components are added, so the text is bound without its object having been
    // active with them.
    hidden.SetActive(false);
    auto& panel = hidden.AddComponent<Label>();
    auto& panelText = hidden.AddComponent<LocalizedText>();

    int changes = 0;
    std::string changedTo;
    Localization::SelectedLocaleChanged().Add([&](const Locale& l) {
        ++changes;
        changedTo = l.code;
    });

    titleText.Bind("TestStrings", "greeting");
    panelText.Bind("TestStrings", "level_title");
    panelText.SetArguments({"7"});
    EXPECT_EQ(title.shown, "Hello");
    EXPECT_EQ(panel.shown, "Level 7");

    ASSERT_TRUE(Localization::SelectLocale("ru"));
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(changedTo, "ru");
    EXPECT_EQ(title.shown, "Привет");
    EXPECT_EQ(panel.shown, "Уровень 7");

    // Selecting the locale already selected is no change.
    int writes = title.writes;
    EXPECT_TRUE(Localization::SelectLocale("ru"));
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(title.writes, writes);

    // An unknown code keeps the selection.
    EXPECT_FALSE(Localization::SelectLocale("RU"));
    // Codes are compared with their case: "RU" does not find "ru".
    EXPECT_EQ(Localization::SelectedLocale()->code, "ru");

    // A destroyed text no longer listens.
    DestroyImmediate(&shown);
    // With the title gone, the panel shows that the change still reaches the remaining text.
    EXPECT_TRUE(Localization::SelectLocale("en"));
    EXPECT_EQ(panel.shown, "Level 7");
}

TEST_F(Localized, MissingEntriesFallBackToTheFirstLocaleThenToTheKey) {
    ASSERT_TRUE(Localization::SelectLocale("ru"));
    EXPECT_EQ(Localization::GetString("TestStrings", "only_english"), "Only in English");
    // Falling back to the first locale is normal and stays silent; only a key found in neither
    // locale is worth a warning.
    EXPECT_FALSE(Debug::Contains(LogLevel::Warning, "only_english"));

    EXPECT_EQ(Localization::GetString("TestStrings", "no_such_key"), "no_such_key");
    EXPECT_TRUE(Debug::Contains(LogLevel::Warning, "no_such_key"));
    EXPECT_EQ(Localization::GetString("NoSuchTable", "greeting"), "greeting");

    // A table name never reaches outside the locale folders.
    EXPECT_EQ(Localization::GetString("../ru/TestStrings", "greeting"), "greeting");
    EXPECT_TRUE(Debug::Contains(LogLevel::Warning, "not a valid file name"));
}

TEST_F(Localized, FormatsNumberedArguments) {
    struct Case {
        const char* pattern;
        std::vector<std::string> args;
        const char* expected;
    };
    // Arguments may be repeated and used in any order, and doubled braces stand for one literal
    // brace. What cannot be filled, such as {2} with one argument, a name or a lone brace, stays
    // as written.
    const Case cases[] = {
        {"Level {0}", {"3"}, "Level 3"},
        {"{1} before {0}, {0} again", {"a", "b"}, "b before a, a again"},
        {"{{0}} is literal", {"x"}, "{0} is literal"},
        {"Level {0}", {}, "Level {0}"},  // no argument yet: shown as written
        {"{2} {name} {", {"a"}, "{2} {name} {"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Localization::Format(c.pattern, c.args), c.expected) << c.pattern;

    ASSERT_TRUE(Localization::SelectLocale("ru"));
    EXPECT_EQ(Localization::GetString("TestStrings", "two_args", {"3", "10"}), "3 из 10");
}

TEST_F(Localized, StartupSelectionFollowsTheSystemLanguage) {
    struct Case {
        const char* lang;
        const char* expected;
    };
    // Only the language part counts, so "ru_RU.UTF-8" selects "ru". A language without a table,
    // "C" or an unset variable ends at the first locale, "en".
    const Case cases[] = {
        {"ru_RU.UTF-8", "ru"}, {"ru", "ru"}, {"de_DE.UTF-8", "en"}, {"C", "en"}, {nullptr, "en"},
    };
    for (const Case& c : cases) {
        ScopedLang lang(c.lang);
        // Setting the root again makes the selection anew, now under this row's LANG. Without it
        // the earlier selection would stay.
        Localization::SetRoot(FixtureRoot());
        ASSERT_NE(Localization::SelectedLocale(), nullptr);
        EXPECT_EQ(Localization::SelectedLocale()->code, c.expected) << (c.lang ? c.lang : "unset");
    }
    // The order counts as well as the number, since the first locale is the one that missing
    // entries fall back to.
    ASSERT_EQ(Localization::AvailableLocales().size(), 2u);
    EXPECT_EQ(Localization::AvailableLocales()[0].code, "en");
    EXPECT_EQ(Localization::AvailableLocales()[1].code, "ru");
}

}  // namespace
