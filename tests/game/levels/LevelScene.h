#pragma once
// The real level scenes, opened the way the loading scene opens them: a save written, read into
// the data manager, the level loaded and run frame by frame. With the helpers the level tests
// share: taps on interface objects, the save as the player's files hold it, the level's texts.
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "EngineFixture.h"
#include "app/GameRegistration.h"
#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/platform/Analytics.h"
#include "engine/platform/AtomicFile.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/platform/Screen.h"
#include "engine/text/Localization.h"
#include "engine/ui/Text.h"
#include "game/core/GameData.h"
#include "game/core/InitialLoadManager.h"
#include "game/core/SaveSystem.h"
#include "game/feedback/DisavleColliderBackround.h"
#include "game/feedback/VerticalCameraMover.h"
#include "game/kitchen/MenuManager.h"
#include "game/levels/LevelProgressManager.h"
#include "game/money/DiamondManager.h"
#include "tests/game/SceneSupport.h"

namespace leveltest {

using ojson = nlohmann::ordered_json;

inline std::string SceneFileText(const std::string& name) {
    std::ifstream in(std::string(RESTAURANT_ASSETS_DIR) + "/scenes/" + name + ".json");
    std::ostringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

// The boosters of a save: the first `count` of the level's list bought.
inline game::MultiplicatorSaveData BoostersBought(int count) {
    game::MultiplicatorSaveData d;
    for (int i = 0; i < count; ++i) d.usedBoosterIDs.push_back(i);
    return d;
}

// A dish record of a save: its stations bought as given, at a level.
inline game::DishSaveData DishAt(const std::string& name, int level, int stations = 1) {
    game::DishSaveData r;
    r.DishName = name;
    for (int i = 0; i < 3; ++i) r.ISPurchased.push_back(i < stations);
    r.CurrentLevel = level;
    r.CurrentBoosReward = 1;
    r.CurrentBoosPreparationTime = 1;
    r.IsAvalibleDish = level > 0;
    return r;
}

class LevelScene : public EngineFixture {
  protected:
    void SetUp() override {
        EngineFixture::SetUp();
        Prepare();
    }
    void TearDown() override {
        eng::AtomicFile::SetFailureHook({});
        CleanUp();
        EngineFixture::TearDown();
    }
    static void CleanUp() {
        game::DisavleColliderBackround::CanOpenPanels = false;
        game::VerticalCameraMover::cameraMoved = false;
        game::DiamondManager::OnDiamondsChanged.Clear();
        game::LevelProgressManager::OnFullProgressAchieved.Clear();
        scenetest::ResetRestaurantStatics();
        eng::Analytics::Reset();
        eng::Localization::Reset();
        eng::Screen::Reset();
    }
    void Prepare() {
        CleanUp();
        game::RegisterGameComponents();
        eng::Screen::SetSize(1080, 1920);
    }

    // A level of the game under another name, changed by `edit`.
    static void RegisterVariant(const std::string& from, const std::string& as,
                                const std::function<void(ojson&)>& edit = {}) {
        ojson doc = ojson::parse(SceneFileText(from));
        doc["scene"] = as;
        if (edit) edit(doc);
        eng::SceneManager::RegisterSceneJson(as, doc.dump());
    }
    // Adds an override to the placed section `section` of a scene document.
    static void Override(ojson& doc, const std::string& section, const ojson& change) {
        for (auto& o : doc["objects"])
            if (o["id"] == section) {
                o["overrides"].push_back(change);
                return;
            }
        throw std::runtime_error("no section " + section);
    }

    // The player opens the game on `save`: the loading scene reads it, then the level starts.
    // The level tests play with the first level's tutorials done, as a player who has been
    // through them; the tutorials' own tests start from a new installation.
    bool tutorialsDone = true;
    static void PresetTutorialsDone() {
        for (const char* key : {"TutorialIndicatorShown", "BoosterTutorialShown",
                                "NextLevelTutorialShown", "BoosterMoneyTutorialShown",
                                "BoosterMoneyTutorialActivated", "TipsTutorialCompleted"})
            eng::PlayerPrefs::SetInt(key, 1);
    }
    void Open(const std::string& scene, const game::GameData& save) {
        if (tutorialsDone) PresetTutorialsDone();
        scenetest::LoadSave(runner(), save);
        ASSERT_TRUE(runner().LoadScene(scene)) << LastError();
        Frames(2);
    }
    static std::string LastError() {
        for (auto it = eng::Debug::Records().rbegin(); it != eng::Debug::Records().rend(); ++it)
            if (it->level == eng::LogLevel::Error) return it->text;
        return {};
    }

    void Frames(int n) {
        for (int i = 0; i < n; ++i) {
            engine().workers().RunPending();
            Step();
        }
    }
    void Seconds(double s) { Frames(static_cast<int>(s * 60 + 0.5)); }

    bool Shown(const std::string& path) { return Find(path).activeInHierarchy(); }
    std::string TextOf(const std::string& path) {
        auto* t = Find(path).GetComponent<eng::Text>();
        if (!t) throw std::runtime_error("no text on " + path);
        return t->text;
    }
    void Tap(const std::string& path) {
        ASSERT_TRUE(runner().TapObject(path)) << path;
        Frames(1);
    }

    // The save as the scrambled file holds it, and its bytes.
    static game::GameData Saved() { return game::SaveSystem::LoadGameData(); }
    std::string SaveBytes() const {
        return eng::AtomicFile::ReadAll(dataDir() / game::SaveSystem::kSaveFileName).value_or("");
    }

    template <class T>
    T& The() {
        T* c = engine().FindObjectOfType<T>();
        if (!c) throw std::runtime_error("no component of the asked type");
        return *c;
    }
};

// The level's paths, as the player sees them.
inline constexpr const char* kLevelButton = "ShopCanvas/BottomBar/BtnLevel";
inline constexpr const char* kBadge = "ShopCanvas/BottomBar/BtnLevel/LevelBadge";
inline constexpr const char* kLevelBar = "ShopCanvas/BottomBar/LevelProgress";
inline constexpr const char* kLevelList = "LevelsCanvas/PanelLevels";
inline constexpr const char* kFinishButton = "LevelsCanvas/PanelLevels/Window/BtnFinish";
inline constexpr const char* kFinishReward =
    "LevelsCanvas/PanelLevels/Window/BtnFinish/DiamondReward";
inline constexpr const char* kCompletePanel = "LevelsCanvas/PanelCompliteLevels";
inline constexpr const char* kNextButton = "LevelsCanvas/PanelCompliteLevels/Card/NextButton";
inline constexpr const char* kIntro = "LevelsCanvas/LevelOpenPanel";
inline constexpr const char* kStartButton = "LevelsCanvas/LevelOpenPanel/Card/StartButton";
inline constexpr const char* kDiamondLabel = "DiamondCanvas/DiamondBar/DiamondLabel";

}  // namespace leveltest
