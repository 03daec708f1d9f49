#pragma once
// One dish upgrade: tests the maximum level and the balance, raises the level, recomputes cost
// and reward, awards a star (with its diamonds) at the star levels, shows a further station box
// at the unlock levels, marks and reports the maximum level, redraws the panel, saves the dish
// records and charges the coins.
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"

namespace eng {
class AudioSource;
}

namespace game {

class AnalizeFirebase;
class CookingStationUIManager;
class CurrencyManager;
class DiamondSplashAnimator;
class MenuManager;
struct Dish;

class UpgradeStation : public eng::Behaviour {
  public:
    // Editor data.
    eng::Ref<MenuManager> menuManager;
    eng::Ref<CurrencyManager> currencyManager;
    eng::Ref<CookingStationUIManager> uiManager;
    eng::Ref<AnalizeFirebase> analizeFirebase;
    eng::Ref<DiamondSplashAnimator> diamondAnimator;
    bool canEarnDiamonds = true;
    eng::Ref<eng::AudioSource> takeStar;
    eng::Ref<eng::AudioSource> clickBut;

    // The latest upgrade earned a star; the button reads and clears it.
    bool starIncreased = false;

    void Fields(eng::FieldVisitor& v) override;

    void OnUpgradeButtonClicked(const std::string& dishName);
    void UpgradeDish(Dish& dish);
    // At most one star per upgrade; true when one was earned.
    bool UpdateStars(Dish& dish);
    void UpdateUI(const std::string& dishName);
};

}  // namespace game
