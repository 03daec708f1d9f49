/*
 * Turns game moments into analytics events and keeps the once-per-level bookkeeping in the saved
 * GameData. Start asks for the service's dependencies, and OnDependencies then applies the
 * settings, starts LevelBeginRoutine and sets the crash key. SendEvent and TrySendEvent are the
 * two ways out: the first keeps a refused event in bufferedEvents, the second only reports the
 * refusal. The level-begin and level-complete methods share the play-time fields with
 * TotalTimeInGame, so each loads the save, changes it and writes it back in one go.
 */
#include "game/services/AnalizeFirebase.h"

#include <cmath>

#include "engine/core/Debug.h"
#include "engine/core/FieldVisitor.h"
#include "engine/platform/Clock.h"
#include "engine/platform/CrashReporter.h"
#include "engine/platform/FileIO.h"
#include "engine/core/JsonFiles.h"
#include "game/core/SaveSystem.h"
#include "game/kitchen/MenuManager.h"
#include "game/money/BigIntegerValue.h"
#include "game/money/CurrencyManager.h"
#include "game/services/SerializableList.h"
#include "game/services/TotalTimeInGame.h"

namespace game {

void AnalizeFirebase::Fields(eng::FieldVisitor& v) {
    v.Field("menuManager", menuManager);
    v.Field("currencyManager", currencyManager);
    v.Field("userPropertyName", userPropertyName);
    v.Field("userPropertyValue", userPropertyValue);
    v.Field("crashSceneKey", crashSceneKey);
    v.Field("sessionTimeoutMinutes", sessionTimeoutMinutes);
}

void AnalizeFirebase::Awake() {
    if (!Instance) Instance = this;
}

void AnalizeFirebase::Start() {
    eng::Analytics::CheckAndFixDependenciesAsync(
        [this](eng::DependencyStatus status) { OnDependencies(status); }, this);
}

// Runs when the dependency check has answered. With any status but Available nothing below
// happens: no settings, no level-begin event and no level name in crash reports. The settings come
// first so that they are in place before LevelBeginRoutine sends its event.
void AnalizeFirebase::OnDependencies(eng::DependencyStatus status) {
    if (status != eng::DependencyStatus::Available) {
        eng::Debug::LogError("Could not resolve all Firebase dependencies: " +
                             std::string(eng::DependencyStatusName(status)));
        return;
    }
    InitializeFirebase();
    StartCoroutine(LevelBeginRoutine());
    CrashListSendError();
}

void AnalizeFirebase::InitializeFirebase() {
    eng::Debug::Log("Firebase Analytics initialized");
    eng::Analytics::SetAnalyticsCollectionEnabled(true);
    // The field is in minutes and is multiplied into seconds: the default of 1 gives 60.
    eng::Analytics::SetSessionTimeoutDuration(sessionTimeoutMinutes * 60.0);
    eng::Analytics::SetUserProperty(userPropertyName, userPropertyValue);
    eng::CrashReporter::SetReportUncaughtExceptionsAsFatal(true);
    eng::CrashReporter::SetCollectionEnabled(true);
}

void AnalizeFirebase::CrashListSendError() {
    if (!menuManager) {
        eng::Debug::LogError(
            "AnalizeFirebase: no menu is assigned, so crash reports name no level.");
        return;
    }
    // The folder name is read once, here; a later change of currentLevelFolder does not reach the
    // key unless this method runs again.
    eng::CrashReporter::SetCustomKey(crashSceneKey, menuManager->currentLevelFolder);
}

// Sends the level-begin event and starts the level's play-time count. The save is loaded only
// after the delay, and nothing suspends between that load and the final save, so no other
// coroutine's save can slip in between and be overwritten.
eng::Routine AnalizeFirebase::LevelBeginRoutine() {
    co_await eng::WaitForSeconds{kLevelBeginDelay};
    GameData data = SaveSystem::LoadGameData();
    if (data.beginningOfLevelEventSent) co_return;
    // Leaving here keeps beginningOfLevelEventSent false, so the next run of the routine tries
    // again.
    if (!currencyManager) {
        eng::Debug::LogError(
            "AnalizeFirebase: no coin wallet is assigned, so the level-begin event is not sent.");
        co_return;
    }
    std::string coins = BigIntegerValue::ToDecimal(currencyManager->GetCurrentCoins());
    std::string level = data.currentLevel;
    data.levelStartTime = eng::Clock::UtcNow();
    data.totalLevelPlayTime = 0;
    SendEvent("beginning_of_the_level", {{"name_lvl", level}, {"coins_virtual", coins}});
    // Set even when the service refused the event, because SendEvent has then put it in
    // bufferedEvents; sending it again from here would double it.
    data.beginningOfLevelEventSent = true;
    SaveSystem::SaveGameData(data);
}

// Reports the time spent on the level, once per level. The stretch since levelStartTime is added
// first, since the saved total covers only the stretches already closed by a pause or quit. If the
// event was sent before, the early return drops that addition along with the local copy and the
// save stays as it was.
void AnalizeFirebase::CompleateForLevel() {
    GameData data = SaveSystem::LoadGameData();
    TotalTimeInGame::AddPlayedTime(data, eng::Clock::UtcNow());
    if (data.compleateOfLevelEventSent) return;
    // Part minutes round up: 150 s is 2.5 and is sent as 3, while exactly 120 s stays 2.
    double minutes = std::ceil(data.totalLevelPlayTime / 60.0);
    SendEvent("completing_the_level",
              {{"name_lvl", data.currentLevel}, {"time_spent_minutes", minutes}});
    data.compleateOfLevelEventSent = true;
    // The start time and the total are reset together; otherwise TotalTimeInGame would count the
    // reported stretch again at the next pause.
    data.levelStartTime = eng::Clock::UtcNow();
    data.totalLevelPlayTime = 0;
    SaveSystem::SaveGameData(data);
}

void AnalizeFirebase::WalkthroughTutorialLog(bool step1, bool step2, bool step3, bool step4,
                                             bool step5) {
    LoadBufferedEvents();
    // The steps travel as the words "true" and "false", not as numbers.
    auto text = [](bool b) { return std::string(b ? "true" : "false"); };
    SendEvent("tutro_progress_level_1", {{"station_unlocking", text(step1)},
                                         {"click_on_the_box", text(step2)},
                                         {"opening_booster_panel", text(step3)},
                                         {"buying_booster", text(step4)},
                                         {"buying_new_level", text(step5)}});
}

void AnalizeFirebase::LogMaxStationLevel(const std::string& dishName) {
    LoadBufferedEvents();
    if (!menuManager) {
        eng::Debug::LogError(
            "AnalizeFirebase: no menu is assigned, so the maximum station level of " + dishName +
            " is not reported.");
        return;
    }
    // The level and the dish are part of the event name itself, so each pair is a separate event:
    // folder "Cafe" and dish "Soup" give "Cafe_Soup_max_level_station".
    std::string name = menuManager->currentLevelFolder + "_" + dishName + "_max_level_station";
    SendEvent(name, {{"time", eng::Clock::Now().ToString()}});
}

void AnalizeFirebase::SendPushNotificationOpenedEvent(const std::string& notificationTitle) {
    SendEvent("push_notification_opened", {{"notification_title", notificationTitle}});
}

// The events below carry no parameters. They go through the same guarded send, so a refusal of
// the service is logged and the button or panel that sent them still does its work.
void AnalizeFirebase::FinisTutorLogEvent() {
    // Calling TrySendEvent directly means a refused event is not put in bufferedEvents; the same
    // holds for the four methods that follow.
    TrySendEvent({eng::Analytics::kEventTutorialComplete, {}});
}

void AnalizeFirebase::ClosepanelOffineEarnings() {
    TrySendEvent({"ad_offer_decline_offline_earning", {}});
}

void AnalizeFirebase::TestLogEventAds() { TrySendEvent({"ads_x2_money", {}}); }

void AnalizeFirebase::ClickAdsOffineEarnings() { TrySendEvent({"ads_earning_offline", {}}); }

void AnalizeFirebase::SendLogEventLargeReward() { TrySendEvent({"ads_get_big_reward", {}}); }

void AnalizeFirebase::SendEvent(const std::string& eventName,
                                std::vector<eng::AnalyticsParameter> eventParams) {
    EventData data{eventName, std::move(eventParams)};
    // TrySendEvent takes the event by const reference, so it is still whole when it is moved into
    // the buffer after a refusal.
    if (!TrySendEvent(data)) bufferedEvents.push_back(std::move(data));
}

// Exceptions derived from std::exception end here and become false; anything else thrown would
// pass on to the caller.
bool AnalizeFirebase::TrySendEvent(const EventData& eventData) {
    try {
        if (eventData.eventParams.empty())
            eng::Analytics::LogEvent(eventData.eventName);
        else
            eng::Analytics::LogEvent(eventData.eventName, eventData.eventParams);
        return true;
    } catch (const std::exception& e) {
        eng::Debug::LogError(std::string("Error sending event: ") + e.what());
        return false;
    }
}

// Sends each buffered event again and keeps those refused once more, in their old order. It goes
// through TrySendEvent because SendEvent would append to bufferedEvents while the loop is walking
// it.
void AnalizeFirebase::RetrySendingEvents() {
    std::vector<EventData> left;
    for (EventData& e : bufferedEvents)
        if (!TrySendEvent(e)) left.push_back(std::move(e));
    bufferedEvents = std::move(left);
}

// Reads events from a JSON object of the form {"items": [{"eventName": ..., "eventParams":
// [{"name": ..., "value": ...}]}]}. An empty path, a missing or unreadable file or a wrong outer
// shape returns before the final assignment and leaves bufferedEvents untouched. A malformed entry
// is skipped without giving up the rest.
void AnalizeFirebase::LoadBufferedEvents() {
    if (bufferedEventsFilePath.empty() || !eng::FileIO::Exists(bufferedEventsFilePath)) return;
    std::string text;
    try {
        text = eng::FileIO::ReadAllText(bufferedEventsFilePath);
    } catch (const std::exception& e) {
        eng::Debug::LogWarning(std::string("AnalizeFirebase: cannot read buffered events: ") +
                               e.what());
        return;
    }
    eng::JsonParseResult parsed = eng::JsonFiles::Parse(text);
    if (!parsed || !parsed.value->is_object() || !parsed.value->contains("items") ||
        !(*parsed.value)["items"].is_array()) {
        eng::Debug::LogWarning("AnalizeFirebase: the buffered events file is not a list of events");
        return;
    }
    SerializableList<EventData> list;
    for (const auto& item : (*parsed.value)["items"]) {
        if (!item.is_object() || !item.contains("eventName") || !item["eventName"].is_string())
            continue;
        EventData e{item["eventName"].get<std::string>(), {}};
        if (item.contains("eventParams") && item["eventParams"].is_array())
            for (const auto& p : item["eventParams"]) {
                if (!p.is_object() || !p.contains("name") || !p["name"].is_string()) continue;
                // A parameter without a value gets a null here, which matches none of the branches
                // below, so it is left out while its event is kept. Booleans, arrays and objects
                // drop out the same way.
                const auto& value = p.contains("value") ? p["value"] : nlohmann::ordered_json();
                std::string name = p["name"].get<std::string>();
                // Integers must be tested first, because is_number is true for them too: 5 stays
                // an int64_t, 5.0 becomes a double.
                if (value.is_number_integer())
                    e.eventParams.emplace_back(name, value.get<int64_t>());
                else if (value.is_number())
                    e.eventParams.emplace_back(name, value.get<double>());
                else if (value.is_string())
                    e.eventParams.emplace_back(name, value.get<std::string>());
            }
        list.items.push_back(std::move(e));
    }
    bufferedEvents = std::move(list.items);
}

}  // namespace game
