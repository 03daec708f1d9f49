#pragma once
// Owns the purchase panels of the dishes on sale: fills them when the scene starts, opens one
// (closing every other panel of both kinds), and carries out a purchase: the dish becomes
// available, its first station is bought and shows its box, the spot gives way to the station
// group, the dish records are saved and the price is charged.
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "game/kitchen/StationPurchasePanelData.h"

namespace eng {
class AudioSource;
}

namespace game {

class CookingStationUIManager;
class CurrencyManager;
class MenuManager;

class StationPurchaseUIManager : public eng::Behaviour {
  public:
    // Editor data.
    std::vector<StationPurchasePanelData> stationPurchasePanels;
    eng::Ref<CurrencyManager> currencyManager;
    eng::Ref<MenuManager> menuManager;
    eng::Ref<CookingStationUIManager> cookingStationUIManager;
    eng::Ref<eng::AudioSource> audioOpenStation;

    void Fields(eng::FieldVisitor& v) override;
    void Start() override;

    void InitializePanelData(StationPurchasePanelData& panelData);
    // Opens the dish's purchase panel, or closes it when it is open; every other panel closes.
    void ActivatePanel(std::string stationName);
    void CloseAllBuyedPanels();

    // The buy button.
    void OnPurchaseButtonClicked(std::string stationName);
    // False when the dish is not on the menu; the purchase then stops.
    bool HandlePostPurchaseActions(StationPurchasePanelData& panelData);
    bool ActivateDishInMenu(const std::string& dishName);

    std::vector<StationPurchasePanelData>& GetStationPurchasePanels() {
        return stationPurchasePanels;
    }

  private:
    StationPurchasePanelData* FindRecord(const std::string& stationName);
};

}  // namespace game
