/*
 * Builds a complete ad and offline-earnings level from one JSON scene and drives it as a player
 * would, by stepping frames and tapping buttons. Open loads the scene, replaces the menu's dishes,
 * computes the time away and only then steps, so the components start with all of that in place.
 * Tests then read the outcome from the wallet, the panels' visibility, the log and the recorded
 * analytics events. Those records, like the screen size and the restaurant's state, are static, so
 * Prepare sets them up again after each restart. An exit time has to be stored before Open, which
 * reads it.
 */
#pragma once
// A level with what rewarded videos and offline earnings need: the wallet and the double-money
// booster from their real scene data, a menu whose dishes a test sets, the time-away calculator,
// the offline panel, the ad manager with its waiting overlay and reward splash, the big-reward
// offer button, and the video's screen on the top canvas. The wall clock is fixed and the ad
// service's fill is chosen per test.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "EngineFixture.h"
#include "app/GameRegistration.h"
#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/platform/Analytics.h"
#include "engine/platform/Clock.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/platform/RewardedAds.h"
#include "engine/platform/Screen.h"
#include "engine/text/Culture.h"
#include "engine/text/FixedOffsetTimeZone.h"
#include "engine/text/TimeZone.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/core/OfflineTimeCalculator.h"
#include "game/income/BoosterMoney.h"
#include "game/income/OfflineManager.h"
#include "game/kitchen/MenuManager.h"
#include "game/money/CurrencyManager.h"
#include "game/services/ADSRewardAppodeal.h"
#include "game/services/GetBigRewardAdvertising.h"
#include "tests/game/SceneSupport.h"

namespace adstest {

// One dish of the test menu: its reward per portion, its cooking time and whether it can be
// cooked (on the menu, with open stations).
struct DishSetup {
    // Decimal text rather than a number, because SetDishes turns it into Money, which can exceed
    // the machine integers.
    std::string reward;
    // Becomes both the base and the current preparation time of the dish.
    float seconds;
    // Independent of the station counts below: a dish can be available with no open station, or
    // have open stations while off the menu.
    bool available = true;
    int openStations = 1;
    int closedStations = 0;
};

// The panels' buttons and the video's close button, at the screen points a player taps.
inline const char* kAdsScene =
    R"({"scene":"AdsTest","sortingLayers":["Background","Default","Overlay"],"objects":[
  {"id":"cam","name":"Main Camera","tag":"MainCamera","pos":[0,0,-10],"components":[{"type":"Camera","fields":{"orthographicSize":8}}]},
  {"id":"money","prefab":"Level1Money"},
  {"id":"income","prefab":"Level1Income"},
  {"id":"calc","name":"TimeAway","components":[{"type":"OfflineTimeCalculator"}]},
  {"id":"analytics","name":"Analytics","components":[{"type":"AnalizeFirebase","fields":{"menuManager":{"ref":"menu"},"currencyManager":{"ref":"money/wallet"}}}]},
  {"id":"menu","name":"Menu","components":[{"type":"MenuManager","fields":{"currentLevelFolder":"level_test"}}]},
  {"id":"offline","name":"OfflineManager","components":[{"type":"OfflineManager","fields":{
     "menuManager":{"ref":"menu"},"currencyManager":{"ref":"money/wallet"},"analizeFirebase":{"ref":"analytics"},
     "offlinePanel":{"ref":"offlinePanel"},"offlineEarningsText":{"ref":"earnings"},"offlineTimeSlider":{"ref":"slider"},
     "sliderTimeText":{"ref":"timeText"},"takeRewardAds":{"ref":"doubleSound"},"openPanel":{"ref":"openSound"}}}]},
  {"id":"openSound","name":"OpenSound","parent":"offline","components":[{"type":"AudioSource"}]},
  {"id":"doubleSound","name":"DoubleSound","parent":"offline","components":[{"type":"AudioSource"}]},
  {"id":"ads","name":"Ads","components":[{"type":"ADSRewardAppodeal","fields":{
     "boosterMoneyX2":{"ref":"income/booster"},"offlineManager":{"ref":"offline"},"getBigRewardAdvertising":{"ref":"bigReward"},
     "imageHoldAds":{"ref":"hold"},"imageHoldAdsAnim":{"ref":"hold"},"splahObjectReward":{"ref":"splash"},
     "splahObjectRewardAnim":{"ref":"splash"},"splashValueReward":{"ref":"splashValue"},"appodealAppKey":"","testAds":true}}]},
  {"id":"bigReward","name":"BigReward","components":[{"type":"GetBigRewardAdvertising","fields":{
     "menuManager":{"ref":"menu"},"currencyManager":{"ref":"money/wallet"},"playerBigreardBut":{"ref":"offerButton"},
     "textReward":{"ref":"offerAmount"},"adButton":{"ref":"offerButton"}}}]},
  {"id":"hud","name":"OfferCanvas","rect":{},"components":[{"type":"Canvas","fields":{"sortingOrder":12}}]},
  {"id":"offerButton","name":"Offer","parent":"hud","active":false,"rect":{"anchorMin":[0,0.5],"anchorMax":[0,0.5],"pivot":[0,0.5],"sizeDelta":[200,200]},
   "components":[{"type":"Image"},{"type":"Button","fields":{"onClick":[
     {"target":{"ref":"bigReward"},"component":"GetBigRewardAdvertising","method":"ActivateAdsBigReward"}]}},
     {"type":"FeedbackSequence","fields":{"steps":[{"kind":"scale","duration":0.2,"from":[0,0,1],"to":[1,1,1]},{"kind":"hold"},
       {"kind":"scale","duration":0.2,"from":[1,1,1],"to":[0.6,0.6,1]}]}}]},
  {"id":"offerAmount","name":"Amount","parent":"offerButton","rect":{"anchorMin":[0,0],"anchorMax":[1,1],"sizeDelta":[0,0]},"components":[{"type":"Text","fields":{"raycastTarget":false}}]},
  {"id":"panels","name":"OfflineCanvas","rect":{},"components":[{"type":"Canvas","fields":{"sortingOrder":40}}]},
  {"id":"offlinePanel","name":"OfflinePanel","parent":"panels","active":false,"rect":{"anchorMin":[0,0],"anchorMax":[1,1],"sizeDelta":[0,0]},
   "components":[{"type":"Image"},{"type":"FeedbackSequence","fields":{"playOnEnable":true,"steps":[{"kind":"hold"},
     {"kind":"deactivate","target":{"ref":"offlinePanel"}}]}}]},
  {"id":"earnings","name":"Earnings","parent":"offlinePanel","rect":{"anchoredPosition":[0,300],"sizeDelta":[600,100]},"components":[{"type":"Text","fields":{"raycastTarget":false}}]},
  {"id":"timeText","name":"Time","parent":"offlinePanel","rect":{"anchoredPosition":[0,150],"sizeDelta":[600,100]},"components":[{"type":"Text","fields":{"raycastTarget":false}}]},
  {"id":"slider","name":"Slider","parent":"offlinePanel","rect":{"anchoredPosition":[0,50],"sizeDelta":[600,40]},"components":[{"type":"Slider","fields":{"interactable":false}}]},
  {"id":"collect","name":"Collect","parent":"offlinePanel","rect":{"anchoredPosition":[-200,-300],"sizeDelta":[300,120]},
   "components":[{"type":"Image"},{"type":"Button","fields":{"onClick":[
     {"target":{"ref":"offline"},"component":"OfflineManager","method":"GetReward"},
     {"target":{"ref":"offlinePanel"},"component":"FeedbackSequence","method":"Resume"}]}}]},
  {"id":"double","name":"Double","parent":"offlinePanel","rect":{"anchoredPosition":[200,-300],"sizeDelta":[300,120]},
   "components":[{"type":"Image"},{"type":"Button","fields":{"onClick":[
     {"target":{"ref":"offline"},"component":"OfflineManager","method":"RequestDoubleOfflineEarnings"},
     {"target":{"ref":"analytics"},"component":"AnalizeFirebase","method":"ClickAdsOffineEarnings"}]}}]},
  {"id":"adCanvas","name":"AdCanvas","rect":{},"components":[{"type":"Canvas","fields":{"sortingOrder":41}}]},
  {"id":"hold","name":"Waiting","parent":"adCanvas","active":false,"rect":{"anchorMin":[0,0],"anchorMax":[1,1],"sizeDelta":[0,0]},
   "components":[{"type":"Image"},{"type":"InputBlocker"},{"type":"FeedbackSequence","fields":{"steps":[
     {"kind":"scale","duration":1,"from":[1,1,1],"to":[1.1,1.1,1]}]}}]},
  {"id":"splash","name":"Splash","parent":"adCanvas","active":false,"rect":{"sizeDelta":[500,200]},
   "components":[{"type":"FeedbackSequence","fields":{"steps":[{"kind":"scale","duration":0.2,"from":[0.5,0.5,1],"to":[1,1,1]},
     {"kind":"deactivate","delay":1.5,"target":{"ref":"splash"}}]}}]},
  {"id":"splashValue","name":"Value","parent":"splash","rect":{"anchorMin":[0,0],"anchorMax":[1,1],"sizeDelta":[0,0]},"components":[{"type":"Text","fields":{"raycastTarget":false}}]},
  {"id":"top","name":"TopCanvas","rect":{},"components":[{"type":"Canvas","fields":{"sortingOrder":100}},
     {"type":"RewardedVideoPanel","fields":{"panel":{"ref":"video"},"countdownText":{"ref":"videoCount"}}}]},
  {"id":"video","name":"Video","parent":"top","active":false,"rect":{"anchorMin":[0,0],"anchorMax":[1,1],"sizeDelta":[0,0]},
   "components":[{"type":"Image"},{"type":"InputBlocker"}]},
  {"id":"videoCount","name":"Countdown","parent":"video","rect":{"sizeDelta":[200,100]},"components":[{"type":"Text"}]},
  {"id":"videoClose","name":"Close","parent":"video","rect":{"anchorMin":[1,1],"anchorMax":[1,1],"pivot":[1,1],"sizeDelta":[100,100]},
   "components":[{"type":"Image"},{"type":"Button","fields":{"onClick":[{"target":{"ref":"top"},"component":"RewardedVideoPanel","method":"Close"}]}}]}
]})";

// Fixture around kAdsScene. A test usually picks the fill and stores an exit time, calls Open, and
// then uses the tap and wait helpers. The accessors look their object up on each call, so they
// remain usable after RestartAt, but references a test kept from before the restart do not.
class AdsScene : public EngineFixture {
  protected:
    // 10:00 local (UTC+3) on the test day.
    eng::DateTime startUtc = eng::DateTime::FromParts(2026, 5, 1, 7, 0, 0, eng::DateTimeKind::Utc);

    // The start time reaches the engine through its options, which is why RestartAt assigns
    // `startUtc` before it restarts.
    void Configure(eng::HeadlessOptions& o) override { o.startUtc = startUtc; }
    void SetUp() override {
        // The base fixture goes first, so that Prepare's settings are applied on top of the fresh
        // engine.
        EngineFixture::SetUp();
        Prepare();
    }
    void TearDown() override {
        // The base fixture is torn down first, so the statics are reset only after it has finished
        // with the scene.
        EngineFixture::TearDown();
        scenetest::ResetRestaurantStatics();
        eng::Screen::Reset();
        eng::Analytics::Reset();
    }
    // Everything a fresh engine needs before the scene can load. SetUp and RestartAt share it,
    // because a restart does not run SetUp again.
    void Prepare() {
        scenetest::ResetRestaurantStatics();
        eng::Analytics::Reset();
        // Must come before a scene load, since the JSON names its components by type and their
        // button methods by text.
        game::RegisterGameComponents();
        // A fixed portrait size makes the anchored panels and buttons land on the same screen
        // points in each run, which the taps depend on.
        eng::Screen::SetSize(540, 960);
        // The offset is in minutes: 180 puts local time three hours ahead, so the 07:00 UTC start
        // reads as 10:00.
        eng::TimeZone::SetLocal(std::make_unique<eng::FixedOffsetTimeZone>(180));
        // Registered under the same name that Load asks for.
        eng::SceneManager::RegisterSceneJson("AdsTest", kAdsScene);
    }
    // A player reopening the game on the same data folder, with the wall clock at `utc`.
    void RestartAt(eng::DateTime utc) {
        startUtc = utc;
        Restart();
        // Resets the restaurant's statics and the analytics records, so Sent counts from zero
        // after a restart. What is on disk, such as the stored exit time, carries over.
        Prepare();
    }

    // Loads the scene, puts in the dishes and computes the time away from the stored exit time,
    // as the loading scene does, then runs the first frame (the scene's starts).
    void Open(const std::vector<DishSetup>& dishes = {{"100", 2.5f}}) {
        Load(dishes);
        // Needs the loaded scene, because the calculator is one of its components, and has to
        // precede the Step, in which the offline panel's side starts and looks at the time away.
        calculator().CalculateTimeSpentOffline(calculator().LoadLastExitTime());
        Step();
    }
    // The same without computing a time away (a level change's way in).
    void Load(const std::vector<DishSetup>& dishes) {
        // On failure the assertion leaves this function at once, so the dishes are never set on a
        // menu that did not load.
        ASSERT_TRUE(runner().LoadScene("AdsTest"));
        SetDishes(dishes);
    }
    // Replaces the whole menu, so a test may call it again in mid-level. Numbering restarts at 1
    // each time, and an empty list leaves a menu without dishes.
    void SetDishes(const std::vector<DishSetup>& dishes) {
        game::MenuManager& m = menu();
        m.dishes.clear();
        int n = 0;
        for (const DishSetup& s : dishes) {
            game::Dish d;
            d.nameDish = "test_dish_" + std::to_string(++n);  // outside the formula table
            d.currentReward.SetValue(game::Money(s.reward));
            d.preparationTimes = s.seconds;
            // Both times are equal, so a dish cooks for the given seconds whichever of the two is
            // read.
            d.curentPreparationTime = s.seconds;
            d.isAvailable = s.available;
            for (int i = 0; i < s.openStations + s.closedStations; ++i) {
                game::CookingStation station;
                // Open stations come first: with 2 open and 1 closed, indexes 0 and 1 are open and
                // index 2 is closed.
                station.isOpen = i < s.openStations;
                d.cookingStations.push_back(station);
            }
            m.dishes.push_back(std::move(d));
        }
    }
    // The exit time as the game stores it, `seconds` before now.
    void StoreExitSecondsAgo(double seconds) {
        // Written as UTC text in the current culture, so the culture a test wants must be set
        // beforehand. At the 07:00 UTC start, 3600 seconds ago is stored as 06:00; a negative
        // argument gives an exit time in the future.
        eng::PlayerPrefs::SetString(
            game::OfflineTimeCalculator::kLastExitTimeKey,
            eng::Clock::UtcNow().AddSeconds(-seconds).ToString(eng::Culture::Current()));
        // Puts the value into the stored preferences, so that it is also there after a restart.
        eng::PlayerPrefs::Save();
    }

    game::MenuManager& menu() { return Get<game::MenuManager>("Menu"); }
    game::OfflineManager& offline() { return Get<game::OfflineManager>("OfflineManager"); }
    game::ADSRewardAppodeal& ads() { return Get<game::ADSRewardAppodeal>("Ads"); }
    game::GetBigRewardAdvertising& offer() {
        return Get<game::GetBigRewardAdvertising>("BigReward");
    }
    // Dereferenced unchecked: valid only once the scene holding the calculator is loaded.
    game::OfflineTimeCalculator& calculator() { return *game::OfflineTimeCalculator::Instance; }
    // The wallet and the booster come out of prefabs, so they are found by type rather than by an
    // object name written in this scene.
    game::CurrencyManager& wallet() { return *engine().FindObjectOfType<game::CurrencyManager>(); }
    game::BoosterMoney& booster() { return *engine().FindObjectOfType<game::BoosterMoney>(); }
    eng::RewardedAds& service() { return *eng::RewardedAds::Current(); }

    // The amount in the wallet's memory as full decimal digits, not the short format of the labels
    // and not the saved value.
    std::string Balance() { return wallet().GetCurrentCoins().str(); }
    std::string TextOf(const char* path) { return Get<eng::Text>(path).text; }
    // Looks at the whole parent chain: an active child of a hidden panel counts as hidden.
    bool Shown(const char* path) { return Find(path).activeInHierarchy(); }
    bool PanelShown() { return Shown("OfflineCanvas/OfflinePanel"); }
    bool Waiting() { return Shown("AdCanvas/Waiting"); }
    // Reads the scene's panel, whereas WaitForVideo and WatchToTheEnd ask the ad service. The
    // video's canvas has sorting order 100, above the offline panel at 40 and the waiting overlay
    // at 41.
    bool VideoShown() { return Shown("TopCanvas/Video"); }
    // The reward splash's amount while it is on show, else empty.
    std::string Splash() {
        return Shown("AdCanvas/Splash") ? TextOf("AdCanvas/Splash/Value") : std::string();
    }
    // Taps through the screen like a finger, so whatever blocks input on top of the button
    // matters, and the button's own onClick list does the work.
    bool Tap(const char* path) { return runner().TapObject(path); }
    // Steps until the video is on screen; false when it never comes.
    bool WaitForVideo(int frames = 1200) {
        // Returns as soon as the service reports playback. The limit counts frames, not seconds,
        // and keeps a test with no fill from waiting forever.
        return runner().StepUntil([this] { return service().IsPlaying(); }, frames);
    }
    // Watches the playing video to its end and lets its events arrive.
    void WatchToTheEnd() {
        // The result is ignored: a video still playing after 600 frames shows up in the test's
        // later expectations, not here.
        runner().StepUntil([this] { return !service().IsPlaying(); }, 600);
        Step(2);
    }
    void CloseTheVideo() {
        // Goes through the close button and RewardedVideoPanel's Close, so the button's wiring in
        // the scene is exercised as well.
        Tap("TopCanvas/Video/Close");
        Step(2);
    }
    // Counts log records, of whatever level, that contain the fragment. A record holding it twice
    // counts once, and the match is case-sensitive.
    static int CountLines(const std::string& fragment) {
        int n = 0;
        for (const eng::LogRecord& r : eng::Debug::Records())
            n += r.text.find(fragment) != std::string::npos ? 1 : 0;
        return n;
    }
    // Analytics events of that name sent so far.
    static int Sent(const std::string& name) {
        int n = 0;
        // The name must match exactly, unlike the fragments of CountLines.
        for (const auto& e : eng::Analytics::Events()) n += e.name == name ? 1 : 0;
        return n;
    }
    static void UseFill(const char* fill) {
        // Parse's result is dereferenced without a check, so the text has to be a setting it
        // accepts.
        eng::RewardedAds::SetFill(*eng::AdFillSetting::Parse(fill));
    }
};

}  // namespace adstest
