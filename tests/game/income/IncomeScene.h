/*
 * Builds a small scene from registered JSON, a camera and two prefabs, and lets tests read the
 * wallet, the booster and the lying coins as the text and visibility a player would see. SetUp
 * registers the components and the scene, and Open then loads it, steps once and keeps pointers to
 * the three managers. The accessors and look checks dereference those pointers unchecked, so Open
 * has to come before them. RestartAt repeats the preparation at a new time but does not open the
 * scene, so Open must follow it as well.
 */
#pragma once
// The level's wallet and income blocks (tip coins, splashes, the double-money booster) loaded
// from their real scene data, with a camera for taps, a few tables made in code, and a wall
// clock that a test may set before the scene opens.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "EngineFixture.h"
#include "app/GameRegistration.h"
#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "engine/platform/Application.h"
#include "engine/platform/Clock.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/platform/Screen.h"
#include "engine/platform/Vibrator.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextRenderer.h"
#include "game/clients/Table.h"
#include "game/core/CoreRegistration.h"
#include "game/core/SaveSystem.h"
#include "game/feedback/ActivateSplashCoin.h"
#include "game/income/BoosterMoney.h"
#include "game/income/CoinTapHandler.h"
#include "game/income/CoinsDropManager.h"
#include "game/income/CoinsPooler.h"
#include "game/money/CurrencyManager.h"
#include "tests/game/SceneSupport.h"

namespace incometest {

class IncomeScene : public EngineFixture {
  protected:
    // Configure hands this value to the engine options, so RestartAt has to change it before it
    // calls Restart.
    eng::DateTime startUtc = eng::DateTime::FromParts(2026, 5, 1, 12, 0, 0, eng::DateTimeKind::Utc);

    void Configure(eng::HeadlessOptions& o) override { o.startUtc = startUtc; }
    void SetUp() override {
        EngineFixture::SetUp();
        ResetStatics();
        Prepare();
    }
    void TearDown() override {
        // The tables hold raw pointers to transforms of scene objects, so they go before the
        // engine that owns those objects.
        tables_.clear();
        EngineFixture::TearDown();
    }
    static void ResetStatics() { scenetest::ResetRestaurantStatics(); }
    void Prepare() {
        game::RegisterGameComponents();
        eng::Screen::SetSize(540, 960);
        eng::SceneManager::RegisterSceneJson(
            "IncomeTest",
            R"({"scene":"IncomeTest","sortingLayers":["Background","Default","Overlay"],"objects":[
              {"id":"cam","name":"Main Camera","tag":"MainCamera","components":[{"type":"Camera","fields":{"orthographicSize":8}}]},
              {"id":"money","prefab":"Level1Money"},
              {"id":"income","prefab":"Level1Income"}]})");
    }
    // A player reopening the game on the same data folder, with the wall clock at `utc`.
    void RestartAt(eng::DateTime utc) {
        // Same order as a full teardown and setup: tables first, then the engine with the new
        // time, then the statics, then components and scene registration. The manager pointers
        // still refer to the former scene until Open runs again.
        tables_.clear();
        startUtc = utc;
        Restart();
        ResetStatics();
        Prepare();
    }

    void Open() {
        ASSERT_TRUE(runner().LoadScene("IncomeTest"));
        Step();  // starts: the wallet loads its balance
        wallet_ = engine().FindObjectOfType<game::CurrencyManager>();
        booster_ = engine().FindObjectOfType<game::BoosterMoney>();
        drops_ = engine().FindObjectOfType<game::CoinsDropManager>();
        // A failed ASSERT returns from Open only, and the calling test runs on with the failure
        // recorded.
        ASSERT_TRUE(wallet_ && booster_ && drops_);
    }

    // A dining table with its coin place at `coinAt`.
    game::Table& AddTable(eng::Vec3 coinAt) {
        eng::GameObject& place = eng::GameObject::Create("CoinPlace");
        place.transform().SetPosition(coinAt);
        // Each table has its own allocation, so its address stays the same when the vector grows.
        // That address is the key by which CoinOn finds the table's coin.
        tables_.push_back(std::make_unique<game::Table>(nullptr, nullptr, &place.transform()));
        return *tables_.back();
    }

    game::CurrencyManager& wallet() { return *wallet_; }
    game::BoosterMoney& booster() { return *booster_; }
    game::CoinsDropManager& drops() { return *drops_; }
    std::string Balance() const { return wallet_->GetCurrentCoins().str(); }
    std::string Countdown() const { return booster_->timerText->text; }
    // A null reference counts as not shown, and so does an object whose parent is hidden.
    bool Shown(const eng::Ref<eng::GameObject>& go) const { return go && go->activeInHierarchy(); }
    // Not the plain opposite of ShowsIdleLook: all four parts must agree, so a half-switched
    // booster, say with both the active object and the ads image on show, fails both checks.
    bool ShowsRunningLook() const {
        return Shown(booster_->boosterActiveObject) &&
               booster_->timerText->gameObject().activeInHierarchy() &&
               !Shown(booster_->imageAds) && !Shown(booster_->textDailySpin);
    }
    bool ShowsIdleLook() const {
        return !Shown(booster_->boosterActiveObject) &&
               !booster_->timerText->gameObject().activeInHierarchy() &&
               Shown(booster_->imageAds) && Shown(booster_->textDailySpin);
    }
    std::string StoredEnd() const {
        return eng::PlayerPrefs::GetString(game::BoosterMoney::kActivationTimeKey);
    }
    // Gives the text form of a time under the current culture, for comparing with the text that
    // StoredEnd reads.
    static std::string TextOf(eng::DateTime utc) { return utc.ToString(eng::Culture::Current()); }

    // The coin lying on the table, or none.
    eng::GameObject* CoinOn(game::Table& table) {
        // Uses find rather than indexing, so that asking about a table without a coin does not add
        // an entry to the game's own map.
        auto it = drops_->activeCoinsByTable.find(&table);
        return it == drops_->activeCoinsByTable.end() ? nullptr : it->second.get();
    }
    static std::string Label(eng::GameObject* coin) {
        // The amount text is expected on the coin's first child. The coin must not be null, so
        // check the result of CoinOn first.
        return coin->transform().GetChild(0).gameObject().GetComponent<eng::TextRenderer>()->text;
    }
    static std::string Value(eng::GameObject* coin) {
        return coin->GetComponent<game::CoinTapHandler>()->GetCoinValue().str();
    }
    // Labels of the amount splashes on show.
    std::vector<std::string> Splashes() {
        std::vector<std::string> out;
        for (auto* splash : engine().FindObjectsOfType<game::ActivateSplashCoin>())
            out.push_back(splash->textReward->text);
        return out;
    }

  private:
    game::CurrencyManager* wallet_ = nullptr;
    game::BoosterMoney* booster_ = nullptr;
    game::CoinsDropManager* drops_ = nullptr;
    std::vector<std::unique_ptr<game::Table>> tables_;
};

}  // namespace incometest
