#pragma once
// A small menu and kitchen built in code for the kitchen tests: dishes with their stations as
// real scene objects (station, box, picture), and the menu started by one frame.
#include <string>
#include <vector>

#include "EngineFixture.h"
#include "engine/core/GameObject.h"
#include "engine/platform/AtomicFile.h"
#include "game/core/GameDataManager.h"
#include "game/core/SaveSystem.h"
#include "game/kitchen/KitchenManager.h"
#include "game/kitchen/MenuManager.h"
#include "tests/game/SceneSupport.h"

namespace kitchentest {

struct DishSetup {
    std::string name;
    int baseWeight = 10;
    int stations = 3;
    std::vector<int> stationUnlockLevels{10, 20};
    std::vector<int> starUnlockLevels{10, 20, 30};
};

class KitchenScene : public EngineFixture {
  protected:
    void SetUp() override {
        EngineFixture::SetUp();
        eng::AtomicFile::SetDurable(false);
    }

    // Writes `data` as the save file and reads it into the data manager, as the loading scene
    // does before a level opens.
    void LoadSave(const game::GameData& data) { scenetest::LoadSave(runner(), data); }
    static game::DishSaveData Record(const std::string& name, std::vector<bool> purchased,
                                     int level = 1) {
        game::DishSaveData r;
        r.DishName = name;
        r.ISPurchased = std::move(purchased);
        r.CurrentLevel = level;
        r.CurrentBoosReward = 1;
        r.CurrentBoosPreparationTime = 1;
        return r;
    }

    // Builds the menu; stations after the first start absent, as in the level data. Does not
    // run the menu's start.
    game::MenuManager& BuildMenu(const std::vector<DishSetup>& setups, int maxLevel = 30) {
        kitchen_ = &eng::GameObject::Create("Kitchen").AddComponent<game::KitchenManager>();
        eng::GameObject& menuObject = eng::GameObject::Create("Menu");
        menu_ = &menuObject.AddComponent<game::MenuManager>();
        menu_->kitchenManager = kitchen_;
        menu_->maxLevelsForStations = maxLevel;
        menu_->currentLevelFolder = "level_test";
        for (const DishSetup& setup : setups) {
            game::Dish d;
            d.nameDish = setup.name;
            d.baseWeight = setup.baseWeight;
            d.preparationTimes = 3;
            d.starUnlockLevels = setup.starUnlockLevels;
            d.stationUnlockLevels = setup.stationUnlockLevels;
            eng::GameObject& group = eng::GameObject::Create(setup.name);
            eng::GameObject& buy = eng::GameObject::Create("BuySpot", &group.transform());
            eng::GameObject& stations = eng::GameObject::Create("Stations", &group.transform());
            stations.SetActive(false);
            d.buyStation = &buy;
            d.stationManager = &stations;
            for (int k = 0; k < setup.stations; ++k) {
                eng::GameObject& station =
                    eng::GameObject::Create("Station_" + std::to_string(k), &stations.transform());
                eng::GameObject& cook = eng::GameObject::Create("CookPoint", &station.transform());
                eng::GameObject& box = eng::GameObject::Create("Box", &station.transform());
                eng::GameObject& art = eng::GameObject::Create("Art", &station.transform());
                art.SetActive(false);
                if (k > 0) station.SetActive(false);
                game::CookingStation s;
                s.mainObject = &station;
                s.components.position = &cook.transform();
                s.components.boxObject = &box;
                s.components.stationSpriteObject = &art;
                d.cookingStations.push_back(s);
            }
            menu_->dishes.push_back(std::move(d));
        }
        return *menu_;
    }
    // Builds and starts the menu.
    game::MenuManager& StartMenu(const std::vector<DishSetup>& setups, int maxLevel = 30) {
        BuildMenu(setups, maxLevel);
        Step();
        return *menu_;
    }

    game::MenuManager& menu() { return *menu_; }
    game::KitchenManager& kitchen() { return *kitchen_; }
    game::Dish& dish(size_t i) { return menu_->dishes.at(i); }

  public:
    // What a player sees of a station: absent, a closed box, or open.
    enum class Look { Absent, Box, Open };
    static Look LookOf(const game::CookingStation& s) {
        if (!s.mainObject->activeInHierarchy()) return Look::Absent;
        if (s.components.boxObject->activeSelf() && !s.components.stationSpriteObject->activeSelf())
            return Look::Box;
        return Look::Open;
    }

  protected:
  private:
    game::MenuManager* menu_ = nullptr;
    game::KitchenManager* kitchen_ = nullptr;
};

}  // namespace kitchentest
