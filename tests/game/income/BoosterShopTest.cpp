// The booster shop: the buttons it makes from the list and the save, what a purchase changes,
// saves and charges (and in which order), and the values it refuses to apply.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "ShopScene.h"
#include "game/money/ILevelProgress.h"

namespace incometest {
namespace {

// Stands in for the level progress, the step of the wallet's refresh that runs after the new
// balance is shown and before it is saved: it keeps the save file as it was at that moment.
class SaveAtCharge : public game::ILevelProgress {
  public:
    // Gets one entry per refresh of the wallet, so its size also tells how many refreshes took
    // place.
    std::vector<game::GameData> seen;
    void UpdateLevelProgress() override { seen.push_back(game::SaveSystem::LoadGameData()); }
};

class BoosterShop : public ShopScene {};

TEST_F(BoosterShop, SavedPurchasesGetNoButtonAndTheRestKeepTheirOrder) {
    boosters = {{BoosterType::NewTable, "10"},
                {BoosterType::NewTable, "1500"},
                {BoosterType::NewTable, "30"},
                {BoosterType::NewTable, "2500000"}};
    // Ids are positions in the list: with 0 and 2 bought, buttons remain for 1 and 3, and the gap
    // does not shift their ids.
    SaveBought({0, 2});
    Open("0");

    EXPECT_EQ(ShownButtons(), (std::vector<std::string>{"1.50a", "2.50b"}));
    EXPECT_TRUE(ListShown());
    EXPECT_FALSE(AllBoughtShown());
    for (size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(entry(i).id_Bosster, static_cast<int32_t>(i));
        EXPECT_EQ(entry(i).multiplicatorUsed, i == 0 || i == 2) << i;
    }
    // A bought booster is marked as used but has no button parts, so code that walks the list has
    // to expect an empty buttonUI.
    EXPECT_FALSE(entry(0).buttonUI);
    game::BoosterButtonUI& second = *entry(1).buttonUI;
    EXPECT_EQ(second.costText->text, "1.50a");
    EXPECT_EQ(entry(3).buttonUI->costText->text, "2.50b");
    EXPECT_EQ(second.boosterImage->sprite, entry(1).boosterSprite);
    EXPECT_EQ(second.descriptionText->text, "en booster 1");
    EXPECT_EQ(second.effectText->text, "en effect 1");
    // The button was made under the English locale; its text must follow a later switch without
    // being made again.
    eng::Localization::SelectLocale("ru");
    EXPECT_EQ(second.descriptionText->text, "ru booster 1");
}

TEST_F(BoosterShop, APurchaseAppliesSavesHidesAndChargesLast) {
    boosters = {{BoosterType::NewTable, "13", "", 1.5f}, {BoosterType::NewTable, "500"}};
    // The saved 13 coins win over the "0" passed to Open, and they equal the price, so the
    // purchase also covers the case of a balance that ends at exactly zero.
    SaveBought({}, "13");
    Open("0");
    // Attached after Open, so refreshes during the scene's start are not recorded and the single
    // entry expected below belongs to the charge.
    auto& progress = eng::GameObject::Create("Progress").AddComponent<SaveAtCharge>();
    wallet_->levelProgressManager = &progress;
    OpenShop();
    Step();

    TapBuy(0);
    EXPECT_EQ(Balance(), "0");
    EXPECT_EQ(OpenTables(), 2);  // 1.5 opens two
    EXPECT_TRUE(click_->isPlaying());
    EXPECT_EQ(ShownButtons(), std::vector<std::string>{"500"});
    const game::GameData saved = Saved();
    EXPECT_EQ(saved.multiplicatorSaveData.usedBoosterIDs, std::vector<int32_t>{0});
    EXPECT_EQ(SavedOpenTables(saved), 2);
    EXPECT_EQ(saved.coins, "0");
    // When the charge reached the wallet, the tables were already saved and the coins not yet.
    ASSERT_EQ(progress.seen.size(), 1u);
    // This fixes the order of a purchase: the effect is applied and saved first, and the charge
    // comes last. At the moment of the charge the file holds two open tables but still the old 13
    // coins; the wallet writes the new balance afterwards.
    EXPECT_EQ(SavedOpenTables(progress.seen[0]), 2);
    EXPECT_EQ(progress.seen[0].coins, "13");

    // A second button bound to the bought booster, or a late click: nothing is charged.
    wallet_->AddCoins(game::Money(100));
    eng::Debug::ClearRecords();
    shop_->ActivateBooster(entry(0));
    EXPECT_EQ(Balance(), "100");
    EXPECT_EQ(OpenTables(), 2);
    EXPECT_EQ(Saved().multiplicatorSaveData.usedBoosterIDs, std::vector<int32_t>{0});
}

TEST_F(BoosterShop, TooFewCoinsChangeNothing) {
    boosters = {{BoosterType::NewTable, "50"}};
    Open("49");
    eng::Debug::ClearRecords();
    // One coin short of the price. The refusal must come before the effect, the used mark and the
    // save, since each of them is checked to be untouched.
    shop_->ActivateBooster(entry(0));
    EXPECT_TRUE(
        eng::Debug::Contains(eng::LogLevel::Info, "Недостаточно монет для активации бустера"));
    EXPECT_EQ(Balance(), "49");
    EXPECT_EQ(OpenTables(), 0);
    EXPECT_FALSE(entry(0).multiplicatorUsed);
    EXPECT_TRUE(Saved().multiplicatorSaveData.usedBoosterIDs.empty());
    EXPECT_EQ(ShownButtons(), std::vector<std::string>{"50"});
}

TEST_F(BoosterShop, TheLastPurchaseShowsTheAllBoughtPanel) {
    boosters = {{BoosterType::NewTable, "10"}, {BoosterType::NewTable, "10"}};
    // Booster 1 is already bought, so a single purchase empties the list and has to swap the
    // panels at once, without a reopening.
    SaveBought({1});
    Open("100");
    EXPECT_FALSE(AllBoughtShown());
    shop_->ActivateBooster(entry(0));
    EXPECT_FALSE(ListShown());
    EXPECT_TRUE(AllBoughtShown());
    EXPECT_TRUE(ShownButtons().empty());
}

TEST_F(BoosterShop, ALevelWithEverythingBoughtOpensOnTheAllBoughtPanel) {
    boosters = {{BoosterType::NewTable, "10"}, {BoosterType::NewChef, "10"}};
    // The saved ids are in the reverse of the list's order, which must make no difference: being
    // bought depends on the id, not on its place in the save.
    SaveBought({1, 0});
    Open("100");
    EXPECT_FALSE(ListShown());
    EXPECT_TRUE(AllBoughtShown());
}

TEST_F(BoosterShop, RewardBoostersMultiplyTheRewardAndItsSavedFactor) {
    boosters = {{BoosterType::IncreaseSpecificReward, "10", "dish_01", 2.9f},
                {BoosterType::IncreaseAllReward, "10"},
                {BoosterType::IncreaseSpecificReward, "10", "dish_09", 2}};
    Open("100");
    // Taken before any purchase, because the rewards below are compared with these starting values
    // and not with the previous step.
    const game::Money first = dish(0).currentReward.Value();
    const game::Money second = dish(1).currentReward.Value();

    shop_->ActivateBooster(entry(0));  // 2.9 counts as 2
    EXPECT_EQ(dish(0).currentReward.Value(), first * 2);
    EXPECT_EQ(dish(0).currentBoosReward, 2);
    EXPECT_EQ(Saved().dishSaveData.at(0).CurrentBoosReward, 2);

    // Factors multiply: the first dish goes from 2 to 2 * 2 = 4, while the second, untouched so
    // far, goes from 1 to 2. The saved factor follows the reward each time, so that both stay in
    // step.
    shop_->ActivateBooster(entry(1));  // every dish of the menu, bought or not
    EXPECT_EQ(dish(0).currentReward.Value(), first * 4);
    EXPECT_EQ(dish(1).currentReward.Value(), second * 2);
    EXPECT_EQ(Saved().dishSaveData.at(0).CurrentBoosReward, 4);
    EXPECT_EQ(Saved().dishSaveData.at(1).CurrentBoosReward, 2);

    // A dish the menu does not have: the error, and the purchase still completes.
    eng::Debug::ClearRecords();
    shop_->ActivateBooster(entry(2));
    EXPECT_TRUE(eng::Debug::Contains(eng::LogLevel::Error, "Блюдо с именем dish_09 не найдено."));
    // Three purchases at 10 each were charged, the one without a dish among them: 100 - 30 = 70.
    EXPECT_EQ(Balance(), "70");
    EXPECT_EQ(Saved().multiplicatorSaveData.usedBoosterIDs, (std::vector<int32_t>{0, 1, 2}));
}

TEST_F(BoosterShop, TwoDivisorsOnTwoDishesKeepTheirCookingTimesOverARestart) {
    boosters = {{BoosterType::DecreaseCookingTime, "10", "dish_01"},
                {BoosterType::DecreaseCookingTime, "10", "dish_02"},
                {BoosterType::DecreaseCookingTime, "10", "dish_01"}};
    // The divisors are used up in order of purchase, across all dishes. The first purchase takes 2
    // for dish_01 (3 s / 2 = 1.5 s), the second takes 1.5 for dish_02 (3 s / 1.5 = 2 s), and a
    // third finds the list at its end.
    divisors = {2, 1.5f};
    Open("100");
    ASSERT_FLOAT_EQ(dish(0).curentPreparationTime, 3.0f);
    shop_->ActivateBooster(entry(0));
    shop_->ActivateBooster(entry(1));
    EXPECT_FLOAT_EQ(dish(0).curentPreparationTime, 1.5f);
    EXPECT_FLOAT_EQ(dish(1).curentPreparationTime, 2.0f);
    EXPECT_FLOAT_EQ(Saved().dishSaveData.at(0).CurrentBoosPreparationTime, 2.0f);
    EXPECT_FLOAT_EQ(Saved().dishSaveData.at(1).CurrentBoosPreparationTime, 1.5f);

    // A third one with two divisors: the error and no time change, but bought and charged.
    eng::Debug::ClearRecords();
    shop_->ActivateBooster(entry(2));
    EXPECT_TRUE(eng::Debug::Contains(
        eng::LogLevel::Error,
        "Блюдо с именем dish_01 не найдено или достигнут конец списка множителей."));
    EXPECT_FLOAT_EQ(dish(0).curentPreparationTime, 1.5f);
    EXPECT_EQ(Balance(), "70");
    EXPECT_TRUE(entry(2).multiplicatorUsed);

    // The save must bring back each dish's own divisor. Working it out again from the number of
    // purchases would not do, since the two dishes took different entries of the list. The balance
    // of 70 also comes from the save, not from the "0".
    ReopenGame();
    LoadSave(Saved());
    Open("0");
    EXPECT_FLOAT_EQ(dish(0).curentPreparationTime, 1.5f);
    EXPECT_FLOAT_EQ(dish(1).curentPreparationTime, 2.0f);
    EXPECT_TRUE(ShownButtons().empty());
    EXPECT_EQ(Balance(), "70");
}

TEST_F(BoosterShop, TheShippedDivisorsSaveTwoPerPurchase) {
    boosters = {{BoosterType::DecreaseCookingTime, "10", "dish_02"},
                {BoosterType::DecreaseCookingTime, "10", "dish_02"}};
    Open("100");
    shop_->ActivateBooster(entry(0));
    EXPECT_FLOAT_EQ(Saved().dishSaveData.at(1).CurrentBoosPreparationTime, 2.0f);
    shop_->ActivateBooster(entry(1));
    // The save keeps the exact divisor 4 and not the rounded time: going back from 0.8 s would
    // give 3 / 0.8 = 3.75.
    EXPECT_FLOAT_EQ(Saved().dishSaveData.at(1).CurrentBoosPreparationTime, 4.0f);
    EXPECT_FLOAT_EQ(dish(1).curentPreparationTime, 0.8f);  // 3 s / 4, in tenths rounded up
}

TEST_F(BoosterShop, ChefBoostersReachEverySlot) {
    boosters = {{BoosterType::IncreaseChefSpeed, "10", "", 2},
                {BoosterType::NewChef, "10"},
                {BoosterType::NewChef, "10"}};
    Open("100");
    shop_->ActivateBooster(entry(0));
    // No chef booster has been bought yet, so the new speed has to reach slots without a purchased
    // chef as well, both in the scene and in the save.
    for (size_t i = 0; i < kChefSlots; ++i) EXPECT_FLOAT_EQ(chef(i).MoveSpeed(), 10.0f) << i;
    for (const game::ChefData& saved : Saved().chefsData) EXPECT_FLOAT_EQ(saved.MoveSpeed, 10.0f);

    // Each purchase takes the next free slot: two of them fill slots 0 and 1, and slot 2 stays
    // without a gift box and unpurchased in the save.
    shop_->ActivateBooster(entry(1));
    shop_->ActivateBooster(entry(2));
    const auto& slots = chefs_->chefPrefabData;
    EXPECT_TRUE(slots[0].giftBox->activeSelf());
    EXPECT_TRUE(slots[1].giftBox->activeSelf());
    EXPECT_FALSE(slots[2].giftBox->activeSelf());
    const auto saved = Saved().chefsData;
    ASSERT_EQ(saved.size(), 3u);
    EXPECT_TRUE(saved[0].IsPurchased && saved[1].IsPurchased && !saved[2].IsPurchased);
}

// Editor values that would break the game: the effect is skipped with an error that names the
// booster, and the purchase itself is kept, because a level is finished only with every booster
// bought.
struct BrokenCase {
    // Becomes part of the test's name, so GoogleTest needs it to be unique and made of letters,
    // digits and underscores.
    const char* name;
    Booster booster;
    std::vector<float> divisors;
    int allRewardFactor;
    // Text the logged error must contain: the booster's id with its type, so that a wrong value
    // can be traced to its entry.
    const char* named;
};

class BrokenBoosterValues : public ShopScene, public ::testing::WithParamInterface<BrokenCase> {};

TEST_P(BrokenBoosterValues, SkipTheEffectButKeepThePurchase) {
    const BrokenCase& c = GetParam();
    // Set before Open, which builds the scene from these values; a later change would not reach
    // the shop that is tested.
    boosters = {c.booster};
    divisors = c.divisors;
    allRewardFactor = c.allRewardFactor;
    Open("100");
    const game::Money reward = dish(0).currentReward.Value();
    eng::Debug::ClearRecords();
    shop_->ActivateBooster(entry(0));

    EXPECT_TRUE(eng::Debug::Contains(eng::LogLevel::Error, c.named));
    // Reward, cooking time, reward factor and chef speed are checked in every case, whichever
    // booster is bought, so an effect that lands on the wrong target is noticed too.
    EXPECT_EQ(dish(0).currentReward.Value(), reward);
    EXPECT_FLOAT_EQ(dish(0).curentPreparationTime, 3.0f);
    EXPECT_EQ(dish(0).currentBoosReward, 1);
    for (size_t i = 0; i < kChefSlots; ++i) EXPECT_FLOAT_EQ(chef(i).MoveSpeed(), kChefSpeed);
    EXPECT_TRUE(entry(0).multiplicatorUsed);
    EXPECT_EQ(Saved().multiplicatorSaveData.usedBoosterIDs, std::vector<int32_t>{0});
    EXPECT_EQ(Balance(), "90");
    EXPECT_TRUE(AllBoughtShown());
}

// Comparisons such as "less than" or "equal to" with NaN are false, so a check that merely refuses
// divisors of zero or below would let it through; hence a case of its own.
const float kNaN = std::numeric_limits<float>::quiet_NaN();

// Each case breaks one value and leaves the others usable, with 2 as the harmless divisor and
// factor, so that the error can have one cause only. The factor 0.5 is above zero but would still
// shrink a reward.
INSTANTIATE_TEST_SUITE_P(
    Editor, BrokenBoosterValues,
    ::testing::Values(BrokenCase{"AllRewardFactorZero",
                                 {BoosterType::IncreaseAllReward, "10"},
                                 {2},
                                 0,
                                 "booster 0 (IncreaseAllReward)"},
                      BrokenCase{"RewardFactorBelowOne",
                                 {BoosterType::IncreaseSpecificReward, "10", "dish_01", 0.5f},
                                 {2},
                                 2,
                                 "booster 0 (IncreaseSpecificReward)"},
                      BrokenCase{"DivisorZero",
                                 {BoosterType::DecreaseCookingTime, "10", "dish_01"},
                                 {0},
                                 2,
                                 "booster 0 (DecreaseCookingTime)"},
                      BrokenCase{"DivisorNegative",
                                 {BoosterType::DecreaseCookingTime, "10", "dish_01"},
                                 {-2},
                                 2,
                                 "booster 0 (DecreaseCookingTime)"},
                      BrokenCase{"DivisorNotANumber",
                                 {BoosterType::DecreaseCookingTime, "10", "dish_01"},
                                 {kNaN},
                                 2,
                                 "booster 0 (DecreaseCookingTime)"},
                      BrokenCase{"ChefSpeedZero",
                                 {BoosterType::IncreaseChefSpeed, "10", "", 0},
                                 {2},
                                 2,
                                 "booster 0 (IncreaseChefSpeed)"}),
    [](const auto& info) { return std::string(info.param.name); });

// A template without its button component: the shop says so, and the boosters can still be
// bought, recommended and counted.
class ShopWithoutButtonParts : public ShopScene {
  protected:
    // The template has to be replaced before the shop starts, because the start makes the buttons
    // from it. The call to the base comes first so that this template is the one that stays.
    void AddBeforeStart() override {
        ShopScene::AddBeforeStart();
        eng::GameObject& bare = Ui("BareButton", shopPanel_);
        bare.SetActive(false);
        shop_->buttonPrefab = &bare;
    }
};

TEST_F(ShopWithoutButtonParts, LogsAndStillSells) {
    boosters = {{BoosterType::NewTable, "10"}, {BoosterType::NewTable, "20"}};
    Open("100");
    EXPECT_TRUE(eng::Debug::Contains(eng::LogLevel::Error, "has no BoosterButtonUI"));
    EXPECT_FALSE(entry(0).buttonUI);
    EXPECT_TRUE(BadgeShown());
    wallet_->AddCoins(game::Money(1));  // the indicators pass over the missing parts
    // The purchase must not depend on the button parts: it charges 10 of 101 coins, hides the
    // bought booster's plain button object and moves the recommendation on to the one for 20.
    shop_->ActivateBooster(entry(0));
    EXPECT_EQ(Balance(), "91");
    EXPECT_FALSE(entry(0).buttonMain->activeSelf());
    EXPECT_TRUE(entry(1).buttonMain->activeSelf());
    EXPECT_EQ(RecommendedCost(), "20");
}

TEST_F(BoosterShop, TheShopStartsAfterTheWalletHasLoadedItsBalance) {
    boosters = {{BoosterType::NewTable, "30"}};
    // The save holds 40 coins and the scene is built with "0". With a price of 30, the badge and
    // the recommendation can show only if the shop's start already sees the loaded balance;
    // starting before the wallet, it would find nothing affordable.
    SaveBought({}, "40");
    // The first frame only: the wallet's own first refresh comes 0.1 s later.
    BuildRestaurant({{"dish_01"}, {"dish_02"}}, "0");
    EXPECT_TRUE(BadgeShown());
    EXPECT_TRUE(RecommendationShown());
    EXPECT_EQ(RecommendedCost(), "30");
}

}  // namespace
}  // namespace incometest
