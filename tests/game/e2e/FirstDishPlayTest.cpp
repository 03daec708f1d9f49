// A new player's first minutes, by scripted taps on the real scenes: consent, the first dish
// bought and its box opened, the first coins, an upgrade held up to the first star with its
// diamond flying to the counter, and the camera dragged up to the dishes higher up.
#include <gtest/gtest.h>

#include <string>

#include "EngineFixture.h"
#include "app/GameRegistration.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneManager.h"
#include "engine/input/InputSystem.h"
#include "engine/platform/Analytics.h"
#include "engine/platform/AtomicFile.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/platform/Screen.h"
#include "engine/ui/Camera.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/core/SaveSystem.h"
#include "game/kitchen/MenuManager.h"
#include "game/money/CurrencyManager.h"
#include "game/money/DiamondManager.h"

namespace {

class FirstDishPlay : public EngineFixture {
  protected:
    void SetUp() override {
        EngineFixture::SetUp();
        game::RegisterGameComponents();
        eng::Screen::SetSize(1080, 1920);
        eng::AtomicFile::SetDurable(false);
    }

    // One frame, with the worker tasks (the save read, path finding) done first.
    void Frame() {
        engine().workers().RunPending();
        Step();
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) Frame();
    }
    bool FramesUntil(const std::function<bool()>& done, int maxFrames) {
        for (int i = 0; i < maxFrames; ++i) {
            if (done()) return true;
            Frame();
        }
        return done();
    }
    eng::InputSystem& input() { return *engine().GetSystem<eng::InputSystem>(); }
    eng::Vec2 ScreenOfWorld(const std::string& path) {
        eng::Vec3 s = eng::Camera::main()->WorldToScreenPoint(Find(path).transform().position());
        return {s.x, s.y};
    }
    eng::Vec2 ScreenOfUi(const std::string& path) {
        auto* rect = dynamic_cast<eng::RectTransform*>(&Find(path).transform());
        eng::Vec3 lo, hi;
        rect->GetWorldCorners(lo, hi);
        return {(lo.x + hi.x) / 2, (lo.y + hi.y) / 2};
    }
    void Tap(eng::Vec2 at) {
        input().FeedTouch(0, eng::TouchPhase::Began, at);
        Frame();
        input().FeedTouch(0, eng::TouchPhase::Ended, at);
        Frame();
    }
};

TEST_F(FirstDishPlay, BuyUpgradeToAStarAndLookUp) {
    // A player who has been through the first level's tutorials: this play is about the dish.
    for (const char* key :
         {"TutorialIndicatorShown", "BoosterTutorialShown", "NextLevelTutorialShown",
          "BoosterMoneyTutorialShown", "BoosterMoneyTutorialActivated", "TipsTutorialCompleted"})
        eng::PlayerPrefs::SetInt(key, 1);
    ASSERT_TRUE(runner().LoadScene("InitialLoadingScene"));
    Frames(2);
    Tap(ScreenOfUi("Canvas/PrivacyPolicyPanel/Toggle1"));
    Tap(ScreenOfUi("Canvas/PrivacyPolicyPanel/Toggle2"));
    Tap(ScreenOfUi("Canvas/PrivacyPolicyPanel/Accept"));
    ASSERT_TRUE(FramesUntil([] { return eng::SceneManager::ActiveSceneName() == "Level_1"; }, 600));
    Frames(30);
    // The welcome card covers the kitchen until the player starts the level.
    ASSERT_TRUE(Find("LevelsCanvas/LevelOpenPanel").activeInHierarchy());
    Tap(ScreenOfUi("LevelsCanvas/LevelOpenPanel/Card/StartButton"));
    Frames(30);

    auto* menu = engine().FindObjectOfType<game::MenuManager>();
    auto* wallet = engine().FindObjectOfType<game::CurrencyManager>();
    auto* diamonds = engine().FindObjectOfType<game::DiamondManager>();
    ASSERT_TRUE(menu && wallet && diamonds);
    game::Dish& dish = menu->Dishes()[0];
    ASSERT_EQ(wallet->GetCurrentCoins(), 10);

    // The purchase spot opens the panel with the price; its button buys the dish.
    Tap(ScreenOfWorld("Kitchen/Dish_01/BuySpot"));
    Frames(20);
    ASSERT_TRUE(Find("PanelsCanvas/BuyPanel_dish_01").activeSelf());
    EXPECT_EQ(Find("PanelsCanvas/BuyPanel_dish_01/Price").GetComponent<eng::Text>()->text, "10");
    EXPECT_EQ(Find("PanelsCanvas/BuyPanel_dish_01/Name").GetComponent<eng::Text>()->text, "Salad");
    Tap(ScreenOfUi("PanelsCanvas/BuyPanel_dish_01/BuyButton"));
    Frames(20);
    EXPECT_FALSE(Find("PanelsCanvas/BuyPanel_dish_01").activeSelf());
    EXPECT_EQ(wallet->GetCurrentCoins(), 0);
    ASSERT_TRUE(dish.IsAvailable());
    EXPECT_FALSE(dish.cookingStations[0].IsOpen());

    // The box opens the station, and the first portions bring the first coins.
    Tap(ScreenOfWorld("Kitchen/Dish_01/Stations/Station_0/Box"));
    ASSERT_TRUE(FramesUntil([&] { return dish.cookingStations[0].IsOpen(); }, 60));
    ASSERT_TRUE(FramesUntil([&] { return wallet->GetCurrentCoins() > 0; }, 60 * 90));

    // With money for nine upgrades, the upgrade button held up to level 10: the first star.
    wallet->AddCoins(game::Money(5000));
    Tap(ScreenOfWorld("Kitchen/Dish_01/Stations/UpgradeSpot"));
    Frames(20);
    ASSERT_TRUE(Find("PanelsCanvas/UpgradePanel_dish_01").activeSelf());
    const eng::Vec2 button = ScreenOfUi("PanelsCanvas/UpgradePanel_dish_01/UpgradeButton");
    input().FeedTouch(0, eng::TouchPhase::Began, button);
    ASSERT_TRUE(FramesUntil([&] { return dish.currentLevel >= 10; }, 120));
    input().FeedTouch(0, eng::TouchPhase::Ended, button);
    Frame();
    EXPECT_EQ(dish.currentStars, 1);
    EXPECT_EQ(game::SaveSystem::LoadGameData().diamonds, 5);
    auto* label = Find("DiamondCanvas/DiamondBar/DiamondLabel").GetComponent<eng::Text>();
    EXPECT_TRUE(Find("DiamondFlyCanvas/FlyingDiamond_0").activeSelf());
    ASSERT_TRUE(FramesUntil([&] { return label->text == "5"; }, 120));
    EXPECT_FALSE(Find("DiamondFlyCanvas/FlyingDiamond_0").activeSelf());
    EXPECT_EQ(Find("PanelsCanvas/UpgradePanel_dish_01/LevelValue").GetComponent<eng::Text>()->text,
              std::to_string(dish.currentLevel));

    // A tap on the floor closes the panel; a finger dragged down the screen looks up.
    // (between the front tables, above the panel)
    const eng::Vec3 floor = eng::Camera::main()->WorldToScreenPoint({0, 1, 0});
    Tap({floor.x, floor.y});
    Frames(20);
    EXPECT_FALSE(Find("PanelsCanvas/UpgradePanel_dish_01").activeSelf());
    eng::Transform& camera = Find("Main Camera").transform();
    eng::Vec2 at{540, 1400};
    input().FeedTouch(0, eng::TouchPhase::Began, at);
    Frame();
    for (int i = 0; i < 10; ++i) {
        at.y -= 100;
        input().FeedTouch(0, eng::TouchPhase::Moved, at);
        Frame();
    }
    input().FeedTouch(0, eng::TouchPhase::Ended, at);
    Frame();
    EXPECT_GT(camera.position().y, 1.5f);
    EXPECT_EQ(Find("PanelsCanvas/UpgradePanel_dish_01").activeSelf(), false);

    // The level-begin event went out once the analytics service was ready.
    ASSERT_FALSE(eng::Analytics::Events().empty());
    EXPECT_EQ(eng::Analytics::Events()[0].name, "beginning_of_the_level");
}

}  // namespace
