// The coin wallet: where its balance starts, how adds and subtracts change and save it, and the
// order of the refresh that follows every change.
#include <gtest/gtest.h>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/FieldVisitor.h"
#include "engine/platform/AtomicFile.h"
#include "game/money/BigIntegerValue.h"
#include "game/money/CurrencyConverter.h"
#include "game/money/WalletFixture.h"

namespace moneytest {
namespace {

using eng::Debug;
using eng::LogLevel;
using game::CurrencyManager;
using game::Money;

constexpr const char* kNoSavedBalance = "Нет сохраненного значения монет или значение равно 0.";

class CoinWallet : public WalletFixture {
  protected:
    void Configure(eng::HeadlessOptions& o) override { o.durableWrites = durable_; }
    bool durable_ = false;
};

TEST_F(CoinWallet, StartingBalance) {
    const struct {
        const char* editor;
        const char* saved;  // nullptr: no save file and no data manager
        bool toTheNextLevel;
        const char* balance;
        bool noSavedLine;
        bool editorError;
    } cases[] = {
        {"250", nullptr, false, "250", true, false},
        {"250", "0", false, "0", false, false},  // a saved 0 is a balance of 0
        {"250", "731", false, "731", false, false},
        {"250", "", false, "250", true, false},    // empty is no balance
        {"250", "731", true, "250", true, false},  // a level change waits: its coins are void
        {"250", "12x", false, "250", true, false},
        {"12a", nullptr, false, "0", true, true},
        {" 0042 ", nullptr, false, "42", true, false},
        {"250", "123456789012345678901234567890", false, "123456789012345678901234567890", false,
         false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.editor) + " / " + (c.saved ? c.saved : "no save"));
        std::filesystem::remove(dataDir() / game::SaveSystem::kSaveFileName);
        RestartGame();
        Debug::ClearRecords();
        if (c.saved) {
            WriteSave(c.saved, c.toTheNextLevel);
            ReadSaveIntoMemory();
        }
        CurrencyManager& wallet = MakeWallet(c.editor);
        Step();
        EXPECT_EQ(wallet.GetCurrentCoins().str(), c.balance);
        // The editor text stays as typed until a saved balance or a change replaces it.
        EXPECT_EQ(wallet.coins, c.noSavedLine ? c.editor : c.balance);
        EXPECT_EQ(Debug::Contains(LogLevel::Info, kNoSavedBalance), c.noSavedLine);
        EXPECT_EQ(Debug::Contains(LogLevel::Error,
                                  "CurrencyManager: Invalid initial coins value in inspector."),
                  c.editorError);
        // The label shows the balance 0.1 s after the start, not before.
        EXPECT_EQ(Label(), "");
        runner().StepSeconds(0.1);
        EXPECT_EQ(Label(), game::CurrencyConverter::ConvertCurrency(wallet.GetCurrentCoins()));
    }
}

TEST_F(CoinWallet, AddingShowsAndSavesAtOnce) {
    WriteSave("0");
    ReadSaveIntoMemory();
    CurrencyManager& wallet = MakeWallet("10");
    Step();
    wallet.AddCoins(1500);
    EXPECT_EQ(Label(), "1.50a");
    EXPECT_EQ(SavedCoins(), "1500");
    EXPECT_EQ(wallet.coins, "1500");

    // Any amount is added as it is: a negative one goes below zero.
    wallet.AddCoins(-2000);
    EXPECT_EQ(wallet.GetCurrentCoins(), -500);
    EXPECT_EQ(Label(), "-500");
    EXPECT_EQ(SavedCoins(), "-500");

    wallet.AddCoinsDEbug();
    EXPECT_EQ(SavedCoins(), "500");
}

// Both files hold every balance at once; the device is asked to flush only in a run that writes
// durably (the window, or --durable-saves), and then only the scrambled save and its folder.
TEST_F(CoinWallet, EachChangeLandsInBothFilesAndADurableRunSyncsTwice) {
    for (const auto& [durable, syncsPerChange] : {std::pair{false, 0}, std::pair{true, 2}}) {
        SCOPED_TRACE(durable ? "durable run" : "headless run");
        durable_ = durable;
        RestartGame();
        WriteSave("100");
        ReadSaveIntoMemory();
        CurrencyManager& wallet = MakeWallet("10");
        Step();
        for (int change = 1; change <= 3; ++change) {
            const uint64_t before = eng::AtomicFile::SyncCount();
            wallet.AddCoins(5);
            EXPECT_EQ(eng::AtomicFile::SyncCount() - before, uint64_t(syncsPerChange));
            const std::string balance = std::to_string(100 + 5 * change);
            EXPECT_EQ(SavedCoins(), balance);
            EXPECT_EQ(game::SaveSystem::LoadGameData().coins, balance);
        }
    }
}

TEST_F(CoinWallet, SubtractingNeverGoesBelowZero) {
    WriteSave("100");
    ReadSaveIntoMemory();
    CurrencyManager& wallet = MakeWallet("10");
    Step();
    EXPECT_TRUE(wallet.HasEnoughCoins(100));  // exactly the balance
    EXPECT_FALSE(wallet.HasEnoughCoins(101));
    wallet.SubtractCoins(30);
    EXPECT_EQ(SavedCoins(), "70");

    auto& indicators = eng::GameObject::Create("Indicators").AddComponent<FakeIndicators>();
    indicators.saved = [this] { return SavedCoins(); };
    wallet.upgradeButtonColorManager = &indicators;
    int events = 0;
    CurrencyManager::OnCoinsChanged.Add([&] { ++events; });
    wallet.SubtractCoins(250);
    EXPECT_EQ(wallet.GetCurrentCoins(), 0);
    EXPECT_EQ(Label(), "0");
    EXPECT_EQ(SavedCoins(), "0");
    EXPECT_EQ(events, 1);
    EXPECT_EQ(Journal(), (std::vector<std::string>{"colors 70", "purchases 70", "badge 0"}));
}

TEST_F(CoinWallet, TheRefreshRunsInOrderAndListenersSeeTheSavedBalance) {
    WriteSave("0");
    ReadSaveIntoMemory();
    CurrencyManager& wallet = MakeWallet("0");
    auto saved = [this] { return SavedCoins(); };
    auto& indicators = eng::GameObject::Create("Indicators").AddComponent<FakeIndicators>();
    auto& progress = eng::GameObject::Create("Progress").AddComponent<FakeProgress>();
    auto& recommendation = eng::GameObject::Create("Recommend").AddComponent<FakeRecommendation>();
    indicators.saved = progress.saved = recommendation.saved = saved;
    wallet.upgradeButtonColorManager = &indicators;
    wallet.levelProgressManager = &progress;
    wallet.boosterRecommendationManager = &recommendation;
    CurrencyManager::OnCoinsChanged.Add(
        [&] { Journal().push_back("event " + SavedCoins() + " " + Label()); });

    // The first refresh, 0.1 s after the start, is the label and the views only.
    Step();
    runner().StepSeconds(0.1);
    EXPECT_EQ(Journal(), (std::vector<std::string>{"colors 0", "purchases 0", "progress 0"}));
    Journal().clear();

    wallet.AddCoins(1500);
    EXPECT_EQ(Journal(),
              (std::vector<std::string>{"colors 0", "purchases 0", "progress 0", "badge 1500",
                                        "recommend 1500", "event 1500 1.50a"}));
}

TEST_F(CoinWallet, MissingOrFailingViewsNeverCostTheSave) {
    WriteSave("5");
    ReadSaveIntoMemory();
    Debug::ClearRecords();
    CurrencyManager& wallet = MakeWallet("0", false);
    Step();
    // Until the views of the level exist the refresh skips them, saying so once.
    EXPECT_TRUE(Debug::Contains(LogLevel::Warning, "upgradeButtonColorManager is not assigned"));
    EXPECT_TRUE(Debug::Contains(LogLevel::Warning, "levelProgressManager is not assigned"));
    int events = 0;
    CurrencyManager::OnCoinsChanged.Add([&] { ++events; });
    wallet.AddCoins(10);
    EXPECT_TRUE(Debug::Contains(LogLevel::Error, "coinsText"));  // the missing label is named
    EXPECT_EQ(SavedCoins(), "15");
    EXPECT_EQ(events, 1);

    // A view that fails is logged; the save and the event still happen.
    auto& indicators = eng::GameObject::Create("Indicators").AddComponent<FakeIndicators>();
    indicators.saved = [this] { return SavedCoins(); };
    indicators.throwOnColors = true;
    wallet.upgradeButtonColorManager = &indicators;
    wallet.AddCoins(10);
    EXPECT_TRUE(Debug::Contains("indicator fault"));
    EXPECT_EQ(SavedCoins(), "25");
    EXPECT_EQ(events, 2);
    EXPECT_EQ(Journal(), (std::vector<std::string>{"colors 15", "purchases 15", "badge 25"}));

    // A view destroyed with its object is skipped like an unset one.
    eng::Destroy(&indicators.gameObject());
    Step();
    Journal().clear();
    wallet.SubtractCoins(5);
    EXPECT_TRUE(Journal().empty());
    EXPECT_EQ(SavedCoins(), "20");
}

}  // namespace
}  // namespace moneytest

namespace moneytest {
namespace {

// A component that needs an editor price every frame, as the shop's buttons do.
class PriceReader : public eng::Behaviour {
  public:
    game::BigIntegerValue price;
    int reads = 0;
    int afterRead = 0;
    void Fields(eng::FieldVisitor& v) override { v.Field("price", price); }
    void Update() override {
        ++reads;
        (void)price.Value();
        ++afterRead;
    }
};

TEST_F(CoinWallet, ABadEditorPriceStopsOnlyTheOperationThatReadsIt) {
    eng::ComponentRegistry::Register<PriceReader>("PriceReader");
    ASSERT_TRUE(LoadJson("Shop", R"({"objects":[
      {"name":"Good","components":[{"type":"PriceReader","fields":{"price":"1500"}}]},
      {"name":"Bad","components":[{"type":"PriceReader","fields":{"price":"12a"}}]}]})"));
    Step(3);
    auto& good = Get<PriceReader>("Good");
    auto& bad = Get<PriceReader>("Bad");
    EXPECT_EQ(good.afterRead, 3);
    EXPECT_EQ(bad.reads, 3);  // the frames go on
    EXPECT_EQ(bad.afterRead, 0);
    EXPECT_TRUE(Debug::Contains(LogLevel::Error, "\"12a\" is not a decimal integer"));
}

}  // namespace
}  // namespace moneytest
