// Level_1's booster list against the rest of the level: a level can only be finished with every
// booster bought, so each booster must find what it acts on, and every text it names must exist.
#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <string>

#include "EngineFixture.h"
#include "app/GameRegistration.h"
#include "engine/core/Engine.h"
#include "engine/text/Localization.h"
#include "game/chefs/ChefManager.h"
#include "game/clients/QueueController.h"
#include "game/income/MultiplicatorManager.h"
#include "game/kitchen/MenuManager.h"
#include "game/kitchen/UpgradeButtonColorManager.h"
#include "game/money/CurrencyManager.h"
#include "tests/game/SceneSupport.h"

namespace incometest {
namespace {

// Loads the real level rather than a built one, so a failure here points at the level's data or
// its wiring. The shop is looked up after one step, when the components have started.
class Level1Boosters : public EngineFixture {
  protected:
    void SetUp() override {
        EngineFixture::SetUp();
        scenetest::ResetRestaurantStatics();
        game::RegisterGameComponents();
        ASSERT_TRUE(runner().LoadScene("Level_1"));
        Step();
        shop_ = engine().FindObjectOfType<game::MultiplicatorManager>();
        ASSERT_NE(shop_, nullptr);
    }
    void TearDown() override {
        EngineFixture::TearDown();
        // The statics are reset on both sides of a test: before loading, so nothing left by an
        // earlier test gets in, and here, so nothing of this level gets out.
        scenetest::ResetRestaurantStatics();
        eng::Localization::Reset();
    }
    game::MultiplicatorManager* shop_ = nullptr;
};

TEST_F(Level1Boosters, EveryBoosterFindsWhatItActsOn) {
    const auto& list = shop_->GetButtons();
    ASSERT_EQ(list.size(), 12u);
    EXPECT_EQ(list[0].boosterType, game::BoosterType::NewChef);
    EXPECT_EQ(list[0].cost.ToString(), "13");  // the first salad pays for it

    int chefs = 0, cookingTimes = 0;
    // A float because the quantity field of a booster is one.
    float tables = 0;
    for (const auto& b : list) {
        // The comparison adds 1 for a match and 0 otherwise.
        chefs += b.boosterType == game::BoosterType::NewChef;
        cookingTimes += b.boosterType == game::BoosterType::DecreaseCookingTime;
        // Tables are summed by quantity, not by entry: one booster with a quantity of 2 accounts
        // for two closed tables.
        if (b.boosterType == game::BoosterType::NewTable) tables += b.universalValueForQuantity;
        // Only these two kinds name a dish, and the name must be one the menu can find.
        if (b.boosterType == game::BoosterType::IncreaseSpecificReward ||
            b.boosterType == game::BoosterType::DecreaseCookingTime) {
            EXPECT_NE(shop_->menuManager->FindDish(b.specificDishName), nullptr)
                << b.descripyionBooster;
        }
        EXPECT_NE(b.boosterSprite, nullptr) << b.descripyionBooster;
    }
    int giftBoxSlots = 0;
    for (const auto& slot : shop_->chefManager->chefPrefabData)
        giftBoxSlots += !slot.isPurchased && slot.giftBox ? 1 : 0;
    // Both directions matter: a chef booster more than there are unpurchased slots with a gift box
    // fails, and so does a slot that no booster fills.
    EXPECT_EQ(chefs, giftBoxSlots);
    int closed = 0;
    for (const auto& t : shop_->queueController->tables) closed += t.IsOpen ? 0 : 1;
    EXPECT_FLOAT_EQ(tables, static_cast<float>(closed));
    // There must be exactly one divisor for each cooking time booster, neither a missing one nor a
    // spare.
    EXPECT_EQ(cookingTimes, static_cast<int>(shop_->decreaseTimeMultipliers.size()));
    EXPECT_GE(shop_->increaseInPriceForAllDishes, 2);
}

TEST_F(Level1Boosters, EveryBoosterTextExistsInBothLanguages) {
    for (const char* code : {"en", "ru"}) {
        // Read from each language's own table: a missing text would otherwise quietly fall back
        // to English.
        std::ifstream in(eng::Localization::Root() + "/" + code + "/" +
                         shop_->GetlocalizationTableName() + ".json");
        // With the last argument false the parser does not throw. A file that is missing or
        // malformed gives a discarded value, which is not an object, so the next line fails and
        // names the language.
        const auto table = nlohmann::json::parse(in, nullptr, false);
        ASSERT_TRUE(table.is_object()) << code;
        for (const auto& b : shop_->GetButtons())
            for (const std::string& key : {b.descriptionKey, b.effectKey})
                EXPECT_TRUE(table.contains(key)) << code << " " << key;
    }
}

TEST_F(Level1Boosters, TheWalletReachesTheIndicatorsAndTheRecommendation) {
    auto* wallet = engine().FindObjectOfType<game::CurrencyManager>();
    ASSERT_NE(wallet, nullptr);
    // Compares addresses, so a wallet linked to some indicator object other than the one found in
    // the scene fails too.
    EXPECT_EQ(wallet->upgradeButtonColorManager.get(),
              engine().FindObjectOfType<game::UpgradeButtonColorManager>());
    EXPECT_TRUE(wallet->boosterRecommendationManager);
    // The log must hold no warning that names this field after the load and the first step.
    EXPECT_FALSE(eng::Debug::Contains(eng::LogLevel::Warning, "upgradeButtonColorManager"));
}

}  // namespace
}  // namespace incometest
