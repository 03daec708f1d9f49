#pragma once
// The rewarded-video ad service as the game sees it: set-up switches, initialisation, caching,
// a loaded check, showing, and the service's events. This machine has no ad network, so the
// service is a local one that really runs: a load ends as the fill setting says (a video after a
// set time, no fill, a failed load, or a load that never ends), and a shown video is a countdown
// on screen that the player sits through (finished, then closed) or closes early (closed, not
// finished). Every event arrives through the main-thread queue, never inside the call that caused
// it, and nothing is reported that did not happen.
//
// The service lives with the running engine, so each start of the game begins with nothing
// cached; the fill setting belongs to the process (the command line chooses it).
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/EngineSystem.h"
#include "engine/core/Event.h"

namespace eng {

// How loads end on this machine.
enum class AdFill {
    Loads,       // a video is ready `loadSeconds` after the load began
    NoFill,      // the network answers `loadSeconds` later that it has no video
    LoadFails,   // the load fails at once (no network)
    NeverLoads,  // no answer ever comes
};

struct AdFillSetting {
    AdFill fill = AdFill::Loads;
    double loadSeconds = 2;

    // "loads", "loads:SECONDS", "nofill", "nofill:SECONDS", "fail", "never"; nullopt for any
    // other text or a time that is negative or not a number.
    static std::optional<AdFillSetting> Parse(std::string_view text);
};

class RewardedAds final : public EngineSystem {
  public:
    static constexpr double kVideoSeconds = 5;
    // What a finished video reports as its reward (the game pays its own rewards).
    static constexpr double kRewardAmount = 1;
    static constexpr const char* kRewardCurrency = "reward";

    // The service's events, in the order the game subscribes to them.
    struct Events {
        Event<> initialized;
        Event<bool> loaded;  // isPrecache
        Event<> failedToLoad;
        Event<> shown;
        Event<> showFailed;
        Event<bool> closed;  // finished
        Event<double, std::string> finished;
        Event<> clicked;
        Event<> expired;
    };

    // The service of the running engine; null when no engine runs or it has none installed.
    static RewardedAds* Current();

    // The process-wide fill setting; ResetSettings puts back a video after 2 s.
    static void SetFill(AdFillSetting fill);
    static AdFillSetting fill();
    static void ResetSettings();

    // Set-up, before initialisation.
    void SetTesting(bool on) { testing_ = on; }
    void SetAutoCache(bool on) { autoCache_ = on; }
    void SetMuteVideosWhenCallsMuted(bool on) { muteWhenCallsMuted_ = on; }
    // The key names the application to the network; the local service needs none and keeps it
    // only as a record. Initialised is reported in the next frame.
    void Initialize(std::string_view appKey);
    // Starts a load unless a video is loaded or loading. Refused (with a warning) before
    // Initialize, as the network would.
    void Cache();
    bool IsLoaded() const { return load_ == Load::Loaded; }
    // Plays the loaded video; false (and a show-failed event) when none is loaded or one plays.
    bool Show();

    Events events;

    // The video on screen, for the panel that draws it.
    bool IsPlaying() const { return playing_; }
    double SecondsLeft() const;
    // The player's close button: the video ends unfinished.
    void CloseVideo();
    // A tap on the video itself.
    void ClickVideo();

    // What the game set, for tests and the log.
    bool testing() const { return testing_; }
    bool autoCache() const { return autoCache_; }
    bool muteVideosWhenCallsMuted() const { return muteWhenCallsMuted_; }
    bool initialized() const { return initialized_; }
    const std::string& appKey() const { return appKey_; }
    // "Initialize", "Cache", "Show": every call the game made, in order.
    const std::vector<std::string>& calls() const { return calls_; }
    // Videos that played to their end.
    int finishedCount() const { return finishedCount_; }

    // Loads that end and videos that reach their end, by the engine's real time.
    void BeginFrame() override;

  private:
    enum class Load { None, Loading, Loaded };
    void StartLoad();
    void EndVideo(bool finished);
    // Raises an event in the next drain of the main-thread queue.
    static void Post(std::function<void()> raise);

    bool testing_ = false;
    bool autoCache_ = false;
    bool muteWhenCallsMuted_ = false;
    bool initRequested_ = false;
    bool initialized_ = false;
    bool cacheWanted_ = false;
    std::string appKey_;
    Load load_ = Load::None;
    AdFill loadFill_ = AdFill::Loads;
    double loadDue_ = 0;
    bool playing_ = false;
    double videoEnd_ = 0;
    int finishedCount_ = 0;
    std::vector<std::string> calls_;
};

}  // namespace eng
