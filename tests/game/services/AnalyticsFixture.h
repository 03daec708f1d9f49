#pragma once
// A level with the analytics gateway and the play-time keeper: a menu named "level_1", a coin
// wallet, and helpers to read what the analytics service was handed and what the save holds.
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "EngineFixture.h"
#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/platform/Analytics.h"
#include "engine/platform/AtomicFile.h"
#include "engine/platform/CrashReporter.h"
#include "engine/platform/FileIO.h"
#include "game/core/SaveSystem.h"
#include "game/kitchen/MenuManager.h"
#include "game/money/CurrencyManager.h"
#include "game/services/AnalizeFirebase.h"
#include "game/services/TotalTimeInGame.h"

namespace servicestest {

class AnalyticsLevel : public EngineFixture {
  protected:
    void SetUp() override {
        EngineFixture::SetUp();
        Prepare();
    }
    void Prepare() { eng::AtomicFile::SetDurable(false); }
    // The wall clock of the next engine starts this much later than the first one's.
    void Configure(eng::HeadlessOptions& o) override {
        o.startUtc = o.startUtc->AddSeconds(clockOffset_);
    }
    double clockOffset_ = 0;

    // A player reopening the game on the same data folder.
    void Reopen() {
        Restart();
        Prepare();
    }

    // The level's components, started by one frame.
    void OpenLevel(const std::string& coins = "250") {
        auto& menu = eng::GameObject::Create("Menu").AddComponent<game::MenuManager>();
        menu.currentLevelFolder = "level_1";
        auto& wallet = eng::GameObject::Create("Wallet").AddComponent<game::CurrencyManager>();
        wallet.coins = coins;
        eng::GameObject& services = eng::GameObject::Create("Services");
        analytics_ = &services.AddComponent<game::AnalizeFirebase>();
        analytics_->menuManager = &menu;
        analytics_->currencyManager = &wallet;
        services.AddComponent<game::TotalTimeInGame>();
        Step();
    }
    // Steps until the level-begin event went out; false when it never does.
    bool WaitForLevelBegin() {
        return runner().StepUntil([] { return !Named("beginning_of_the_level").empty(); }, 300);
    }

    static std::vector<eng::AnalyticsEvent> Named(const std::string& name) {
        std::vector<eng::AnalyticsEvent> out;
        for (const auto& e : eng::Analytics::Events())
            if (e.name == name) out.push_back(e);
        return out;
    }
    // The events file, one JSON object per line.
    static std::vector<nlohmann::ordered_json> FileLines() {
        std::vector<nlohmann::ordered_json> lines;
        std::string path = eng::Analytics::EventsFilePath();
        if (!eng::FileIO::Exists(path)) return lines;
        std::string text = eng::FileIO::ReadAllText(path);
        size_t start = 0;
        while (start < text.size()) {
            size_t end = text.find('\n', start);
            if (end == std::string::npos) end = text.size();
            lines.push_back(nlohmann::ordered_json::parse(text.substr(start, end - start)));
            start = end + 1;
        }
        return lines;
    }
    static game::GameData Saved() { return game::SaveSystem::LoadGameData(); }

    game::AnalizeFirebase* analytics_ = nullptr;
};

}  // namespace servicestest
