// Buying a dish: its panel and price, the charge, the saved records, the first station's box,
// and the purchases that must not go through.
#include <gtest/gtest.h>

#include "PanelTestScene.h"
#include "game/core/GameData.h"

namespace kitchentest {
namespace {

using eng::Debug;

class StationPurchase : public PanelScene {};

TEST_F(StationPurchase, BuyingADishFromItsPanel) {
    BuildRestaurant({{"dish_01"}, {"dish_02"}}, "10");
    StepSeconds(0.2);
    game::StationPurchasePanelData& record = purchaseUI_->stationPurchasePanels[0];
    EXPECT_EQ(record.purchaseCostText->text, "10");
    EXPECT_EQ(purchaseUI_->stationPurchasePanels[1].purchaseCostText->text, "1.50a");
    EXPECT_EQ(record.nameBuyDishTextLocalizer->entry, "dish_01_name");
    EXPECT_EQ(record.nameBuyDishTextLocalizer->table, "DishNames");

    TapWorld(BuySpotAt(0));
    Settle();
    ASSERT_TRUE(BuyPanelOpen(0));

    // The buy button of the open panel.
    Press(BuyButtonCentre(0));
    Release(BuyButtonCentre(0));
    Settle();

    const game::Dish& dish = menu().Dishes()[0];
    EXPECT_EQ(wallet_->GetCurrentCoins(), 0);
    EXPECT_EQ(coinLabel_->text, "0");
    EXPECT_FALSE(BuyPanelOpen(0));
    EXPECT_TRUE(dish.IsAvailable());
    EXPECT_FALSE(dish.buyStation->activeInHierarchy());
    EXPECT_TRUE(dish.stationManager->activeInHierarchy());
    // Bought, but closed until the player taps its box; no chef may cook there yet.
    EXPECT_EQ(LookOf(dish.cookingStations[0]), Look::Box);
    EXPECT_FALSE(dish.cookingStations[0].IsOpen());

    game::GameData saved = Saved();
    EXPECT_EQ(saved.coins, "0");
    ASSERT_FALSE(saved.dishSaveData.empty());
    EXPECT_EQ(saved.dishSaveData[0].DishName, "dish_01");
    EXPECT_TRUE(saved.dishSaveData[0].IsAvalibleDish);
    ASSERT_FALSE(saved.dishSaveData[0].ISPurchased.empty());
    EXPECT_TRUE(saved.dishSaveData[0].ISPurchased[0]);

    // The player comes back: the bought station is open, without its box.
    ReopenGame();
    game::GameData again = Saved();
    again.ToTheNextLevel = false;
    LoadSave(again);
    BuildRestaurant({{"dish_01"}, {"dish_02"}}, "10");
    EXPECT_EQ(LookOf(menu().Dishes()[0].cookingStations[0]), Look::Open);
    EXPECT_FALSE(menu().Dishes()[0].buyStation->activeInHierarchy());
}

TEST_F(StationPurchase, PurchasesThatChargeNothing) {
    BuildRestaurant({{"dish_01"}, {"dish_02"}}, "1500");
    // A panel record whose dish the menu does not have.
    game::StationPurchasePanelData stray = purchaseUI_->stationPurchasePanels[1];
    stray.stationName = "dish_09";
    purchaseUI_->stationPurchasePanels.push_back(stray);

    purchaseUI_->OnPurchaseButtonClicked("dish_09");
    EXPECT_TRUE(Debug::Contains(eng::LogLevel::Error, "Блюдо с именем dish_09 не найдено в меню."));
    EXPECT_EQ(wallet_->GetCurrentCoins(), 1500);
    EXPECT_TRUE(menu().Dishes()[1].buyStation->activeSelf());  // nothing was swapped

    purchaseUI_->OnPurchaseButtonClicked("no_such_record");
    EXPECT_EQ(wallet_->GetCurrentCoins(), 1500);

    // The balance exactly buys dish_02; a second tap while its panel closes buys nothing.
    purchaseUI_->OnPurchaseButtonClicked("dish_02");
    EXPECT_EQ(wallet_->GetCurrentCoins(), 0);
    wallet_->AddCoins(game::Money(1500));
    purchaseUI_->OnPurchaseButtonClicked("dish_02");
    EXPECT_TRUE(Debug::Contains(eng::LogLevel::Info, "Блюдо dish_02 уже куплено"));
    EXPECT_EQ(wallet_->GetCurrentCoins(), 1500);

    // Too few coins: the panel stays open and nothing changes.
    wallet_->SubtractCoins(game::Money(1495));
    TapWorld(BuySpotAt(0));
    Settle();
    ASSERT_TRUE(BuyPanelOpen(0));
    purchaseUI_->OnPurchaseButtonClicked("dish_01");
    EXPECT_TRUE(Debug::Contains(eng::LogLevel::Info, "Недостаточно монет для покупки"));
    EXPECT_EQ(wallet_->GetCurrentCoins(), 5);
    EXPECT_FALSE(menu().Dishes()[0].IsAvailable());
    Settle();
    EXPECT_TRUE(BuyPanelOpen(0));
}

}  // namespace
}  // namespace kitchentest
