/*
 * Gives the chef tests a running scene and short ways to reach its parts. SetUp registers the
 * component types and the scene text, and Open then loads the scene, runs one frame, looks up the
 * managers and sets the dishes' price and cooking time. The accessors dereference pointers that
 * stay null until Open has run, so nothing else may come first except loading a save. Opening
 * again looks the managers up afresh, and references to chefs, clients or tables must then be
 * fetched again too.
 */
#pragma once
// A small restaurant for the chef tests: the level's real wallet, income and chef blocks, two
// closed tables (so no client comes by itself), a menu of two dishes whose stations stand in the
// kitchen, an open floor to walk on, and clients made by the test and seated at a table.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "EngineFixture.h"
#include "app/GameRegistration.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "engine/nav/PathAgent.h"
#include "engine/platform/Application.h"
#include "engine/platform/Screen.h"
#include "engine/platform/Vibrator.h"
#include "game/chefs/ChefAI.h"
#include "game/chefs/ChefManager.h"
#include "game/clients/ClientsMovement.h"
#include "game/clients/QueueController.h"
#include "game/core/CoreRegistration.h"
#include "game/core/GameDataManager.h"
#include "game/core/SaveSystem.h"
#include "game/income/BoosterMoney.h"
#include "game/income/CoinTapHandler.h"
#include "game/income/CoinsDropManager.h"
#include "game/kitchen/KitchenManager.h"
#include "game/kitchen/MenuManager.h"
#include "game/money/CurrencyManager.h"
#include "tests/game/SceneSupport.h"

namespace cheftest {

// Child positions are relative to the parent: the first table stands at (-3, 0), so its seat is at
// (-4, 0), its order place at (-2, 0), and the cooking place of Station_10 at (-3, 5). The floor
// has 80 cells of 0.25 from -10, so it reaches 10 on both axes and holds every place a chef walks
// to. Some tests search this text for exact fragments such as "baseWeight":10, so a change of
// spelling or spacing here can make their replacements miss.
inline const char* kRestaurant =
    R"({"scene":"ChefTest","sortingLayers":["Background","Default","Overlay"],"objects":[
  {"id":"cam","name":"Main Camera","tag":"MainCamera","components":[{"type":"Camera","fields":{"orthographicSize":8}}]},
  {"id":"money","prefab":"Level1Money"},
  {"id":"income","prefab":"Level1Income"},
  {"id":"floor","name":"Floor","components":[{"type":"WalkableGrid","fields":{"origin":[-10,-10],"cellSize":0.25,"width":80,"height":80}}]},
  {"id":"t1","name":"Table_1","pos":[-3,0]},
  {"id":"t1_seat","parent":"t1","pos":[-1,0]},
  {"id":"t1_order","parent":"t1","pos":[1,0]},
  {"id":"t1_coin","parent":"t1","pos":[0,0.4]},
  {"id":"t2","name":"Table_2","pos":[3,0]},
  {"id":"t2_seat","parent":"t2","pos":[1,0]},
  {"id":"t2_order","parent":"t2","pos":[-1,0]},
  {"id":"t2_coin","parent":"t2","pos":[0,0.4]},
  {"id":"clients/root","name":"Queue","components":[{"type":"QueueController","fields":{"tables":[
    {"Position":{"ref":"t1_seat"},"IsOpen":false,"OrderPosition":{"ref":"t1_order"},"CoinPosition":{"ref":"t1_coin"}},
    {"Position":{"ref":"t2_seat"},"IsOpen":false,"OrderPosition":{"ref":"t2_order"},"CoinPosition":{"ref":"t2_coin"}}]}}]},
  {"id":"kitchen/queue","name":"KitchenQueue","components":[{"type":"KitchenManager"}]},
  {"id":"s10","name":"Station_10","pos":[-3,6],"components":[
    {"type":"ActivateAnimationStation","fields":{"cookingAnimation":{"ref":"s10"},"spriteStation":{"ref":"s10"}}},
    {"type":"FeedbackSequence","fields":{"steps":[{"kind":"scale","duration":30,"from":[1,1,1],"to":[1.1,1.1,1]}]}}]},
  {"id":"s10_cook","parent":"s10","pos":[0,-1]},
  {"id":"s11","name":"Station_11","pos":[-1,6]},
  {"id":"s11_cook","parent":"s11","pos":[0,-1]},
  {"id":"s20","name":"Station_20","pos":[3,6]},
  {"id":"s20_cook","parent":"s20","pos":[0,-1]},
  {"id":"kitchen/menu","name":"Menu","components":[{"type":"MenuManager","fields":{"kitchenManager":{"ref":"kitchen/queue"},
    "currentLevelFolder":"level_test","maxLevelsForStations":30,"dishes":[
    {"nameDish":"dish_01","spriteDish":"burger","baseWeight":10,"preparationTimes":3,"isAvailable":true,"isNewlyOpened":true,
     "currentBoosReward":1,"currentBoosPreparationTime":1,"starUnlockLevels":[10,20,30],"stationUnlockLevels":[10,20],
     "cookingStations":[
       {"mainObject":{"ref":"s10"},"components":{"position":{"ref":"s10_cook"}},"tablePosition":"LeftPosition","isOpen":true},
       {"mainObject":{"ref":"s11"},"components":{"position":{"ref":"s11_cook"}},"tablePosition":"RightPosition","isOpen":false}]},
    {"nameDish":"dish_02","spriteDish":"pizza","baseWeight":10,"preparationTimes":5,"isAvailable":false,
     "currentBoosReward":1,"currentBoosPreparationTime":1,"starUnlockLevels":[10,20,30],"stationUnlockLevels":[10,20],
     "cookingStations":[
       {"mainObject":{"ref":"s20"},"components":{"position":{"ref":"s20_cook"}},"tablePosition":"UpPosition","isOpen":true}]}]}}]},
  {"id":"chefs","prefab":"Level1Chefs"}]})";

class ChefScene : public EngineFixture {
  protected:
    // The base fixture comes first because the rest needs the engine. Components must be
    // registered before a scene that names them is loaded, while the scene text is only stored
    // here under its name and is loaded by Open.
    void SetUp() override {
        EngineFixture::SetUp();
        ResetStatics();
        game::RegisterGameComponents();
        eng::Screen::SetSize(540, 960);
        eng::SceneManager::RegisterSceneJson("ChefTest", kRestaurant);
    }
    void TearDown() override { EngineFixture::TearDown(); }
    static void ResetStatics() { scenetest::ResetRestaurantStatics(); }

    // Writes `data` as the save file and reads it into the data manager, as the loading scene
    // does before a level opens.
    void LoadSave(const game::GameData& data) { scenetest::LoadSave(runner(), data); }

    // Opens the restaurant and lets everything start; the dishes keep their scene values, with
    // dish_01 paying `reward` per portion after `cookSeconds` of cooking.
    void Open(int reward = 100, float cookSeconds = 2, const char* scene = "ChefTest") {
        ASSERT_TRUE(runner().LoadScene(scene));
        // The first frame lets the components start before they are looked up, and the values set
        // below come after that start, so they are the ones in force.
        Step();
        FindParts();
        dish(0).currentReward.SetValue(reward);
        dish(0).curentPreparationTime = cookSeconds;
        dish(1).currentReward.SetValue(reward);
        dish(1).curentPreparationTime = cookSeconds;
    }
    // The pointers are borrowed from the scene and are not owned here. All six are required, so a
    // missing manager is reported at once and not later as a null dereference.
    void FindParts() {
        roster_ = engine().FindObjectOfType<game::ChefManager>();
        queue_ = engine().FindObjectOfType<game::QueueController>();
        kitchen_ = engine().FindObjectOfType<game::KitchenManager>();
        menu_ = engine().FindObjectOfType<game::MenuManager>();
        booster_ = engine().FindObjectOfType<game::BoosterMoney>();
        wallet_ = engine().FindObjectOfType<game::CurrencyManager>();
        ASSERT_TRUE(roster_ && queue_ && kitchen_ && menu_ && booster_ && wallet_);
    }

    // A client seated at table `t`, waiting for a chef unless `waiting` is false.
    eng::GameObject& SeatClient(size_t t, bool waiting = true) {
        eng::GameObject& client = eng::GameObject::Create("Client");
        client.AddComponent<eng::PathAgent>();
        auto& walker = client.AddComponent<game::ClientsMovement>();
        game::Table& table = queue_->tables.at(t);
        client.transform().SetPosition(table.Position->position());
        walker.SetCurrentTable(&table);
        table.IsOccupied = true;
        if (waiting) queue_->AddClientToWaitingList(&client);
        return client;
    }
    // Brings the chef of slot `i` into play as if the scene had it active.
    game::ChefAI& BringChef(size_t i) {
        game::ChefPrefabData& slot = roster_->chefPrefabData.at(i);
        slot.chefPrefab->SetActive(true);
        slot.isActive = true;
        game::ChefAI* c = slot.chefPrefab->GetComponent<game::ChefAI>();
        roster_->AddChef(c);
        return *c;
    }
    // Counts by slot and not by place in the manager's working list, so it also reaches chefs that
    // are still hidden.
    game::ChefAI& chef(size_t i) {
        return *roster_->chefPrefabData.at(i).chefPrefab->GetComponent<game::ChefAI>();
    }
    // Returns false when the time runs out, so callers have to check the result. The default of 30
    // s is 1800 frames. The condition may have side effects, such as noting what was seen on the
    // way.
    bool RunUntil(const std::function<bool()>& done, double maxSeconds = 30) {
        return runner().StepUntil(done, static_cast<int>(maxSeconds * 60));
    }
    static std::string Animation(game::ChefAI& c) { return c.skeletonAnimation->AnimationName(); }
    static game::ClientsMovement& Walker(eng::GameObject& client) {
        return *client.GetComponent<game::ClientsMovement>();
    }

    game::ChefManager& roster() { return *roster_; }
    game::QueueController& queue() { return *queue_; }
    game::KitchenManager& kitchen() { return *kitchen_; }
    game::MenuManager& menu() { return *menu_; }
    game::BoosterMoney& booster() { return *booster_; }
    game::CurrencyManager& wallet() { return *wallet_; }
    // Reached through the booster, so both work with the same drop manager.
    game::CoinsDropManager& drops() { return *booster_->coinsDropManager; }
    // Refers to the menu's own dish, so changes made through it affect the running scene.
    game::Dish& dish(size_t i) { return menu_->dishes.at(i); }
    game::Money Coins() const { return wallet_->GetCurrentCoins(); }

  private:
    game::ChefManager* roster_ = nullptr;
    game::QueueController* queue_ = nullptr;
    game::KitchenManager* kitchen_ = nullptr;
    game::MenuManager* menu_ = nullptr;
    game::BoosterMoney* booster_ = nullptr;
    game::CurrencyManager* wallet_ = nullptr;
};

}  // namespace cheftest
