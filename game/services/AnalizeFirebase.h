#pragma once
// The one gateway from the game to the analytics and crash-reporting services: once the
// analytics service reports itself ready it applies the service settings, sends the level-begin
// event once per level and names the level in crash reports; other parts of the game and the
// ad buttons send their events through it. A failed send is logged and never stops the game.
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "game/services/EventData.h"

namespace game {

class MenuManager;
class CurrencyManager;

class AnalizeFirebase : public eng::Behaviour {
  public:
    static constexpr float kLevelBeginDelay = 1.0f;

    // The first component created while it is empty; a second live one is left unregistered.
    static inline eng::Ref<AnalizeFirebase> Instance;

    // Editor data.
    eng::Ref<MenuManager> menuManager;
    eng::Ref<CurrencyManager> currencyManager;
    // Service settings, kept as data so that the identifiers live outside the program.
    std::string userPropertyName = "favorite_color";
    std::string userPropertyValue = "blue";
    std::string crashSceneKey = "current_scene";
    float sessionTimeoutMinutes = 1;
    // Where failed events would be read back from; nothing sets it, so they stay in memory.
    std::string bufferedEventsFilePath;

    // Events whose sending failed in this scene.
    std::vector<EventData> bufferedEvents;

    void Fields(eng::FieldVisitor& v) override;
    void Awake() override;
    void Start() override;

    void InitializeFirebase();
    void CrashListSendError();

    void CompleateForLevel();
    void WalkthroughTutorialLog(bool step1, bool step2, bool step3, bool step4, bool step5);
    void LogMaxStationLevel(const std::string& dishName);
    void SendPushNotificationOpenedEvent(const std::string& notificationTitle);
    void FinisTutorLogEvent();
    void ClosepanelOffineEarnings();
    // The ad buttons.
    void TestLogEventAds();
    void ClickAdsOffineEarnings();
    void SendLogEventLargeReward();

    void SendEvent(const std::string& eventName, std::vector<eng::AnalyticsParameter> eventParams);
    // False (with the error logged) when the service refused the event.
    bool TrySendEvent(const EventData& eventData);
    void RetrySendingEvents();
    void LoadBufferedEvents();

  private:
    void OnDependencies(eng::DependencyStatus status);
    eng::Routine LevelBeginRoutine();
};

}  // namespace game
