/*
 * Runs the real Level_1 scene from a prepared save and checks what a player would see and touch
 * there. OpenLevel writes the save, loads the scene and steps one frame so that the menu has
 * started before a test looks at it. Tap then drives the input system with a finger, and the tests
 * step time forward to watch boxes, stations and animations change. The expected figures and
 * counts belong to the level's own data, so editing the scene can change them.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "KitchenTestScene.h"
#include "app/GameRegistration.h"
#include "engine/anim/FeedbackSequence.h"
#include "engine/core/Assets.h"
#include "engine/core/Engine.h"
#include "engine/core/Transform.h"
#include "engine/input/InputSystem.h"
#include "engine/ui/Camera.h"
#include "engine/ui/SpriteRenderer.h"
#include "game/kitchen/ActivateAnimationStation.h"

namespace kitchentest {
namespace {

class Level1Kitchen : public KitchenScene {
  protected:
    // Registration is done here, before a test calls OpenLevel, so that the game's component types
    // are known by the time the scene is loaded.
    void SetUp() override {
        KitchenScene::SetUp();
        game::RegisterGameComponents();
    }

    // Opens Level_1 from a save in which dish_01 was bought at level 9.
    game::MenuManager& OpenLevel() {
        // The save has to be in place before LoadScene, because the menu reads its dish records
        // when it starts in the first frame.
        game::GameData data;
        data.ToTheNextLevel = false;
        data.dishSaveData = {Record("dish_01", {true, false, false}, 9)};
        data.dishSaveData[0].IsAvalibleDish = true;
        data.dishSaveData[0].IsNewlyOpened = true;
        LoadSave(data);
        EXPECT_TRUE(runner().LoadScene("Level_1"));
        // A camera is made only if the loaded scene left none. Tap turns world points into screen
        // points through the main camera and cannot work without one.
        if (!eng::Camera::main()) {
            eng::GameObject& cam = eng::GameObject::Create("Main Camera");
            cam.tag = "MainCamera";
            cam.AddComponent<eng::Camera>().orthographicSize = 8;
        }
        Step();
        auto* menu = engine().FindObjectOfType<game::MenuManager>();
        EXPECT_NE(menu, nullptr);
        return *menu;
    }

    // A finger press and release on a world point, one frame each.
    void Tap(eng::Vec3 world) {
        // The screen point is worked out once, before the press, so the release lands on the same
        // spot even when the touched object moves or changes scale in between.
        const eng::Vec3 screen = eng::Camera::main()->WorldToScreenPoint(world);
        auto* input = engine().GetSystem<eng::InputSystem>();
        input->FeedTouch(0, eng::TouchPhase::Began, {screen.x, screen.y});
        Step();
        input->FeedTouch(0, eng::TouchPhase::Ended, {screen.x, screen.y});
        Step();
    }
};

TEST_F(Level1Kitchen, ShowsTheDishPlacesAsTheSaveHasThem) {
    game::MenuManager& menu = OpenLevel();
    ASSERT_EQ(menu.Dishes().size(), 4u);
    const game::Dish& bought = menu.Dishes()[0];
    EXPECT_TRUE(bought.IsAvailable());
    EXPECT_FALSE(bought.buyStation->activeInHierarchy());
    EXPECT_EQ(LookOf(bought.cookingStations[0]), Look::Open);
    EXPECT_EQ(LookOf(bought.cookingStations[1]), Look::Absent);
    EXPECT_EQ(LookOf(bought.cookingStations[2]), Look::Absent);
    // This is the reward at the saved level 9; the same dish pays 13 at level 1, as checked below.
    EXPECT_EQ(bought.currentReward.ToString(), "18");
    for (size_t i = 1; i < 4; ++i) {
        const game::Dish& d = menu.Dishes()[i];
        EXPECT_FALSE(d.IsAvailable()) << d.nameDish;
        EXPECT_TRUE(d.buyStation->activeInHierarchy()) << d.nameDish;
        EXPECT_FALSE(d.stationManager->activeInHierarchy()) << d.nameDish;
    }
    // The first portion pays exactly what the first booster costs.
    game::Dish fresh = menu.Dishes()[0];
    // The level is changed on a copy, so the menu's own dish stays at level 9. RecalcDish is
    // needed because setting currentLevel alone does not refresh the reward.
    fresh.currentLevel = 1;
    fresh.RecalcDish(fresh.nameDish);
    EXPECT_EQ(fresh.currentReward.ToString(), "13");
}

TEST_F(Level1Kitchen, TappingTheNewBoxOpensTheStationAndItsCookingAnimationRunsOnRequest) {
    game::MenuManager& menu = OpenLevel();
    game::Dish& d = menu.Dishes()[0];
    // Level 10 is an unlock level: the upgrade shows the second station's box.
    d.currentLevel = 10;
    // The level was written straight into the field, so the figures and the stations are brought
    // up to date by hand.
    d.RecalcDish(d.nameDish);
    menu.ActivateStationsForDish(d.nameDish);
    game::CookingStation& station = d.cookingStations[1];
    ASSERT_EQ(LookOf(station), Look::Box);
    eng::GameObject& box = *station.components.boxObject;
    auto* renderer = box.GetComponent<eng::SpriteRenderer>();
    ASSERT_NE(renderer, nullptr);
    // Remembered before the tap, to show afterwards that the picture was swapped.
    const eng::Sprite* closed = renderer->sprite;
    // Until it is opened the box pulses, with a hand tapping at it.
    eng::Transform* cue = box.transform().Find("TapCue");
    ASSERT_NE(cue, nullptr);
    ASSERT_NE(cue->Find("Hand"), nullptr);
    eng::GameObject* hand = &cue->Find("Hand")->gameObject();
    EXPECT_TRUE(hand->activeInHierarchy());
    // The limits start outside the pulse's range, so the first sample replaces both. The scale is
    // sampled over 60 frames because a single frame could fall anywhere in the pulse.
    float least = 10, most = 0;
    for (int i = 0; i < 60; ++i) {
        Step();
        least = std::min(least, box.transform().localScale.x);
        most = std::max(most, box.transform().localScale.x);
    }
    EXPECT_LT(least, 1.02f);
    EXPECT_GT(most, 1.1f);

    Tap(box.transform().position());
    EXPECT_FALSE(hand->activeInHierarchy()) << "the cue goes with the first touch";
    EXPECT_NE(renderer->sprite, closed);  // the box shows itself opened at once
    EXPECT_EQ(box.GetComponent<eng::FeedbackSequence>()->playCount(), 1);
    EXPECT_FALSE(station.IsOpen());
    // The tap only starts the opening: the station is still closed right after it, and opens once
    // the box's sequence has had time to play.
    runner().StepSeconds(0.35);
    EXPECT_TRUE(station.IsOpen());
    EXPECT_EQ(LookOf(station), Look::Open);
    EXPECT_FALSE(box.activeSelf());
    EXPECT_TRUE(station.IsPurchased());

    auto* anim = station.mainObject->GetComponent<game::ActivateAnimationStation>();
    ASSERT_NE(anim, nullptr);
    eng::Transform& art = station.components.stationSpriteObject->transform();
    // A copy of the resting scale, taken before the animation starts; art itself is a live
    // reference and shows the scale of the moment.
    const eng::Vec3 scale = art.localScale;
    anim->ActivateStationAnim();
    runner().StepSeconds(0.2);
    EXPECT_EQ(anim->cookingAnimation->state(), eng::FeedbackSequence::State::Playing);
    EXPECT_NE(art.localScale.x, scale.x);
    ASSERT_NE(anim->cookingSign.get(), nullptr);
    EXPECT_TRUE(anim->cookingSign->activeInHierarchy()) << "steam while the chef cooks";
    // Stopping partway must put the exact resting scale back. Otherwise the picture would keep the
    // size it had in that frame, and the next run would start from it.
    anim->DisableStationAnim();  // halfway through a pulse
    EXPECT_FALSE(anim->cookingSign->activeInHierarchy());
    EXPECT_NE(anim->cookingAnimation->state(), eng::FeedbackSequence::State::Playing);
    EXPECT_EQ(art.localScale.x, scale.x);
    EXPECT_EQ(art.localScale.y, scale.y);
    // Ten more frames show that nothing goes on writing the scale after the stop.
    Step(10);
    EXPECT_EQ(art.localScale.x, scale.x);
}

// Each station, open, shows the picture of the dish it cooks: the one its purchase spot shows.
TEST_F(Level1Kitchen, EveryStationShowsItsDish) {
    game::MenuManager& menu = OpenLevel();
    for (game::Dish& dish : menu.Dishes()) {
        eng::GameObject* spot = dish.buyStation.get();
        ASSERT_NE(spot, nullptr) << dish.nameDish;
        eng::Transform* picture = spot->transform().Find("DishPicture");
        ASSERT_NE(picture, nullptr) << dish.nameDish;
        const eng::Sprite* food = picture->gameObject().GetComponent<eng::SpriteRenderer>()->sprite;
        ASSERT_NE(food, nullptr);
        ASSERT_EQ(dish.cookingStations.size(), 3u);
        // Closed and absent stations are checked as well, since their pictures are in the scene
        // before they are shown. Sprites are compared by pointer, so a look-alike copy of the food
        // picture would fail.
        for (game::CookingStation& station : dish.cookingStations) {
            eng::GameObject& art = *station.components.stationSpriteObject;
            eng::Transform* shown = art.transform().Find("Dish");
            ASSERT_NE(shown, nullptr) << art.Path();
            EXPECT_EQ(shown->gameObject().GetComponent<eng::SpriteRenderer>()->sprite, food)
                << art.Path() << " shows " << food->name;
            const eng::Sprite* base = art.GetComponent<eng::SpriteRenderer>()->sprite;
            ASSERT_NE(base, nullptr);
            EXPECT_FALSE(base->pieces.empty()) << art.Path() << " stands on a drawn counter";
        }
    }
}

}  // namespace
}  // namespace kitchentest
