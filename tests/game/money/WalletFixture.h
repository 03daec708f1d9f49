#pragma once
// A level's coin wallet on a fresh engine: optional save files and a data manager that has read
// them (as the loading scene leaves it), a coin label, and stand-ins for the views the wallet
// refreshes that write each call into one journal together with the balance saved at that time.
#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/ui/Text.h"
#include "game/core/GameData.h"
#include "game/core/GameDataManager.h"
#include "game/core/SaveSystem.h"
#include "game/feedback/FeedbackFixture.h"
#include "game/money/CurrencyManager.h"
#include "game/money/IAffordabilityIndicators.h"
#include "game/money/IBoosterRecommendation.h"
#include "game/money/ILevelProgress.h"

namespace moneytest {

inline std::vector<std::string>& Journal() {
    static std::vector<std::string> j;
    return j;
}

class WalletFixture : public feedbacktest::FeedbackFixture {
  protected:
    void TearDown() override {
        Journal().clear();
        FeedbackFixture::TearDown();
    }

    // The balance in the plain copy the last save left, "" when there is none.
    std::string SavedCoins() const {
        std::ifstream in(dataDir() / game::SaveSystem::kPlainFileName);
        if (!in) return "<no save>";
        auto j = nlohmann::json::parse(in, nullptr, false);
        return j.is_object() && j.contains("coins") ? j["coins"].get<std::string>() : "<bad save>";
    }

    // A save as a level in progress leaves it (the level intro has cleared ToTheNextLevel).
    void WriteSave(const std::string& coins, bool toTheNextLevel = false) {
        game::GameData data;
        data.coins = coins;
        data.ToTheNextLevel = toTheNextLevel;
        ASSERT_TRUE(game::SaveSystem::SaveGameData(data));
    }

    // What the loading scene leaves behind: the data manager with the save read into memory.
    void ReadSaveIntoMemory() {
        auto& manager = eng::GameObject::Create("Systems").AddComponent<game::GameDataManager>();
        Step();
        engine().workers().RunPending();
        Step();
        ASSERT_TRUE(manager.IsDataLoaded());
    }

    game::CurrencyManager& MakeWallet(const std::string& editorCoins, bool withLabel = true) {
        auto& wallet = eng::GameObject::Create("Wallet").AddComponent<game::CurrencyManager>();
        wallet.coins = editorCoins;
        if (withLabel) {
            label_ = &Ui("CoinLabel").AddComponent<eng::Text>();
            wallet.coinsText = label_;
        }
        return wallet;
    }
    std::string Label() const { return label_ ? label_->text : "<no label>"; }

    eng::Text* label_ = nullptr;
};

// The refreshed views; each notes its call and what the save file held at that moment.
class FakeIndicators : public game::IAffordabilityIndicators {
  public:
    std::function<std::string()> saved;
    bool throwOnColors = false;
    void Note(const char* what) { Journal().push_back(std::string(what) + " " + saved()); }
    void UpdateButtonColors() override {
        Note("colors");
        if (throwOnColors) throw std::runtime_error("indicator fault");
    }
    void UpdateStationPurchaseNotificationsOrUpgrade() override { Note("purchases"); }
    void UpdateNotificationMultiplicator() override { Note("badge"); }
};

class FakeProgress : public game::ILevelProgress {
  public:
    std::function<std::string()> saved;
    void UpdateLevelProgress() override { Journal().push_back("progress " + saved()); }
};

class FakeRecommendation : public game::IBoosterRecommendation {
  public:
    std::function<std::string()> saved;
    void RecommendBoosters() override { Journal().push_back("recommend " + saved()); }
};

}  // namespace moneytest
