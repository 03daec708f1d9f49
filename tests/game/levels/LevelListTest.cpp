// The level list: its button opens it with the current level's entry brought into view, and the
// level messages carry their level numbers through a change of language.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/ui/ScrollRect.h"
#include "game/feedback/LanguageManager.h"
#include "game/levels/LevelScrollManager.h"
#include "tests/game/levels/LevelScene.h"

namespace leveltest {
namespace {

TEST(LevelScroll, TheEntryIsCentredByItsPlaceAndHeight) {
    struct Case {
        int index, count;
        float entry, content, position;
    };
    for (const Case& c : std::vector<Case>{
             {5, 11, 100, 1100, 1 - (0.5f + 0.5f * (100.0f / 1100.0f))},
             {0, 5, 200, 1100, 1 - 0.5f * (200.0f / 1100.0f)},
             {4, 5, 200, 1100, 0},  // past the end: the bottom
             // One entry, or a content without height: the top, never a division by nothing.
             {0, 1, 100, 100, 1},
             {2, 5, 100, 0, 1},
             {0, 0, 100, 100, 1}}) {
        const float p = game::LevelScrollManager::PositionFor(c.index, c.count, c.entry, c.content);
        EXPECT_FALSE(std::isnan(p));
        EXPECT_NEAR(p, c.position, 1e-5f) << c.index << " of " << c.count;
    }
}

class LevelList : public LevelScene {
  protected:
    void OpenLevel(const std::string& scene = "Level_1") {
        game::GameData save;
        save.currentLevel = scene;
        save.ToTheNextLevel = false;
        save.levelOpened = true;
        Open(scene, save);
    }
    eng::ScrollRect& Scroll() {
        return *Find("LevelsCanvas/PanelLevels/Window/Scroll").GetComponent<eng::ScrollRect>();
    }
};

TEST_F(LevelList, ItsButtonOpensTheListAtTheCurrentLevel) {
    OpenLevel();
    EXPECT_FALSE(Shown(kLevelList));
    Scroll().SetVerticalNormalizedPosition(0);
    Tap(kLevelButton);
    Seconds(0.3);
    EXPECT_TRUE(Shown(kLevelList));
    // Entry 0 of 5, 200 high in a content of 1100.
    EXPECT_NEAR(Scroll().verticalNormalizedPosition(), 1 - 0.5f * 200 / 1100, 1e-3f);
    EXPECT_TRUE(Shown("LevelsCanvas/PanelLevels/Window/Scroll/Content/Level_1/Current"));
    EXPECT_TRUE(Shown("LevelsCanvas/PanelLevels/Window/Scroll/Content/Level_2/Lock"));
    Tap("LevelsCanvas/PanelLevels/Window/Close");
    Seconds(0.3);
    EXPECT_FALSE(Shown(kLevelList));
}

TEST_F(LevelList, LevelMessagesKeepTheirNumbersInEveryLanguage) {
    OpenLevel();
    const std::string card = "LevelsCanvas/PanelCompliteLevels/Card/";
    EXPECT_EQ(TextOf(card + "Title"), "Level 1 complete!");
    EXPECT_EQ(TextOf(card + "Message"), "Level 2 is open");
    The<game::LanguageManager>().SetLanguage("ru");
    EXPECT_EQ(TextOf(card + "Title"), "Уровень 1 пройден!");
    EXPECT_EQ(TextOf(card + "Message"), "Открыт уровень 2");
    EXPECT_EQ(TextOf("LevelsCanvas/LevelOpenPanel/Card/Title"), "Уровень 1");
}

}  // namespace
}  // namespace leveltest
