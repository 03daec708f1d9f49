#pragma once
// The first level's booster and next-level tutorial. Once the first station is bought and the
// player holds 13 coins, it points at the booster shop and keeps the player there (settings and
// the other boosters locked, station panels closed, upgrades held) until the shop's first booster
// is bought; then the bottom bar opens for good and the booster recommendation switches on. When
// the level first becomes full it points at the level list and its finish button. Each part runs
// once per installation, as its preference says.
#include <cstdint>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"

namespace eng {
class Button;
}

namespace game {

class AnalizeFirebase;
class BoosterRecommendationManager;
class CurrencyManager;
class DisavleColliderBackround;
class MenuManager;
class MultiplicatorManager;
class UpgradeStationButton;
struct Dish;

class TutorialBoosterOpen : public eng::Behaviour {
  public:
    static constexpr const char* kBoosterShownKey = "BoosterTutorialShown";
    static constexpr const char* kNextLevelShownKey = "NextLevelTutorialShown";
    // The balance at which the booster step begins: the first booster's price.
    static constexpr int kBoosterStepCoins = 13;
    // The dish whose level 10 ends the station hint, polled this often (real time).
    static constexpr const char* kPolledDish = "dish_01";
    static constexpr int kUnlockLevel = 10;
    static constexpr double kPollSeconds = 0.1;

    // Editor data.
    eng::Ref<CurrencyManager> currencyManager;
    eng::Ref<BoosterRecommendationManager> boosterRecommendationManager;
    eng::Ref<MultiplicatorManager> multiplicatorManager;
    eng::Ref<DisavleColliderBackround> disableCollider;
    eng::Ref<AnalizeFirebase> firebase;
    eng::Ref<MenuManager> menuManager;
    eng::Ref<eng::GameObject> panelArrowButMultiplicator;
    eng::Ref<eng::GameObject> panelArrow;
    eng::Ref<eng::GameObject> imageArrowInBooster;
    eng::Ref<eng::GameObject> textStationUnlock;
    eng::Ref<eng::GameObject> FaderInBoosters;
    eng::Ref<eng::GameObject> holeImage;
    eng::Ref<UpgradeStationButton> upgradeStationButton;
    eng::Ref<eng::GameObject> panelDown;
    eng::Ref<eng::GameObject> butLevel;
    eng::Ref<eng::GameObject> butBooster;
    eng::Ref<eng::GameObject> sliderProgress;
    eng::Ref<eng::Button> butSettings;
    eng::Ref<eng::GameObject> holeImageLevels;
    eng::Ref<eng::GameObject> panelArrowButlevels;
    eng::Ref<eng::GameObject> imageArrowButNextLevels;
    eng::Ref<eng::Button> backLevels;
    eng::Ref<eng::GameObject> arrowTutorLevels;

    // Built when the scene starts.
    std::vector<eng::Ref<eng::Button>> boosterButtons;
    eng::Ref<eng::GameObject> TutorButton;
    Dish* dish01 = nullptr;

    void Fields(eng::FieldVisitor& v) override;
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;
    void OnDestroy() override;

    void CheckAndActivateObject();
    void InitializeTutorialBoosterListeners();
    void OpenPanelBoosterTuturial();
    void FinishTutorBooster();
    void CheckAndStartNextLevelTutorial();
    void ClosepanelLevelsManager();
    void FinishTutorLevels();
    void CheckDishLevelAndUnlockStation();

    bool BoosterStepRunning() const { return boosterStepRunning_; }

  private:
    void BeginBoosterStep();
    // The buttons from the second on: not usable, and locked against the balance's refresh.
    void LockOtherBoosters(bool locked);
    bool FirstBoosterBought();
    // Switches the recommendation on; when it was off, it offers a booster for the balance at
    // once, since the shop's own offer at scene start came while it was still off.
    void RecommendationOn();
    void PollDishLevel();

    uint64_t coinsListener_ = 0;
    uint64_t fullListener_ = 0;
    uint64_t firstBuyListener_ = 0;
    eng::Ref<eng::Button> firstBuyButton_;
    std::vector<int32_t> boosterIds_;
    bool boosterStepRunning_ = false;
    bool gateClosedByStep_ = false;
    bool pollRunning_ = false;
};

}  // namespace game
