#pragma once
// Owns the dishes' upgrade panels: opens one (closing every other panel of both kinds), draws a
// dish's times, level, cost, reward, stars and star progress on it, and closes them all.
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "game/kitchen/StationPanelPair.h"
#include "game/money/BigIntegerValue.h"

namespace eng {
class AudioSource;
class LocalizedText;
}  // namespace eng

namespace game {

class MenuManager;
class StationPurchaseUIManager;
struct Dish;

class CookingStationUIManager : public eng::Behaviour {
  public:
    // Drawn on the progress bar's fill once the dish is at the maximum level.
    static constexpr eng::Color kMaxLevelFill{0, 1, 0, 1};

    // Editor data.
    std::vector<StationPanelPair> stationPanelPairs;
    eng::Ref<MenuManager> menuManager;
    eng::Ref<StationPurchaseUIManager> stationPurchaseUIManager;
    eng::Ref<eng::AudioSource> audioOpenStation;

    void Fields(eng::FieldVisitor& v) override;
    void Start() override;

    // Opens the dish's upgrade panel and draws it, or closes it when it is open; every other
    // panel closes.
    void ActivatePanel(std::string stationTag);
    void CloseAllUpgradePanels();

    void UpdateDishInfoUI(StationPanelPair& pair);
    void UpdateStarsAndProgress(StationPanelPair& pair);
    void InitializeStarImages(const Dish& dish, StationPanelPair& pair);

    StationPanelPair* GetStationPanelPair(const std::string& dishName);
    std::vector<StationPanelPair>& GetStationPanelPairs() { return stationPanelPairs; }
    // The named dish's next upgrade cost, or zero when no dish has that name.
    BigIntegerValue GetUpgradeCost(const std::string& dishName);

    // Binds a name label to its table entry. A label whose text component does not take
    // localized texts by itself gets each text handed to it.
    static void BindLabel(eng::LocalizedText& label, const std::string& table,
                          const std::string& key);

  private:
    Dish* DishOf(const StationPanelPair& pair) const;
};

}  // namespace game
