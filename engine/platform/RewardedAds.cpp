/*
 * Runs the ad service as a small state machine: a load state and a playing flag, moved on by the
 * game's calls and by BeginFrame, which compares the engine's real time with stored deadlines.
 * Initialize comes first; a load then goes from None to Loading to Loaded, and Show uses the
 * loaded video up and starts its countdown. With auto-caching on, the completed initialisation and
 * the end of a video each start the next load.
 */
#include "engine/platform/RewardedAds.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/MainThread.h"
#include "engine/core/Time.h"

namespace eng {

namespace {
AdFillSetting g_fill;

// The whole text must be one number: "2.5" gives 2.5, while "2s" leaves a character unread and ""
// parses nothing, so both give nullopt. from_chars also accepts "inf" and "nan", which the finite
// check turns away.
std::optional<double> ParseSeconds(std::string_view text) {
    double v = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
    if (ec != std::errc() || end != text.data() + text.size() || !std::isfinite(v) || v < 0)
        return std::nullopt;
    return v;
}
}  // namespace

std::optional<AdFillSetting> AdFillSetting::Parse(std::string_view text) {
    std::string_view name = text;
    std::optional<std::string_view> seconds;
    if (size_t colon = text.find(':'); colon != std::string_view::npos) {
        name = text.substr(0, colon);
        seconds = text.substr(colon + 1);
    }
    AdFillSetting s;
    if (name == "loads")
        s.fill = AdFill::Loads;
    else if (name == "nofill")
        s.fill = AdFill::NoFill;
    else if (name == "fail")
        s.fill = AdFill::LoadFails;
    else if (name == "never")
        s.fill = AdFill::NeverLoads;
    else
        return std::nullopt;
    // "loads:" has a colon and therefore an empty time, which is refused; plain "loads" skips this
    // block and keeps the default of 2 s.
    if (seconds) {
        // Only the two fills that take time have a time.
        if (s.fill != AdFill::Loads && s.fill != AdFill::NoFill) return std::nullopt;
        auto v = ParseSeconds(*seconds);
        if (!v) return std::nullopt;
        s.loadSeconds = *v;
    }
    return s;
}

RewardedAds* RewardedAds::Current() {
    Engine* e = Engine::TryCurrent();
    return e ? e->GetSystem<RewardedAds>() : nullptr;
}

void RewardedAds::SetFill(AdFillSetting fill) { g_fill = fill; }
AdFillSetting RewardedAds::fill() { return g_fill; }
void RewardedAds::ResetSettings() { g_fill = AdFillSetting{}; }

void RewardedAds::Post(std::function<void()> raise) { MainThread::Post(std::move(raise)); }

void RewardedAds::Initialize(std::string_view appKey) {
    calls_.push_back("Initialize");
    appKey_ = std::string(appKey);
    initRequested_ = true;
    // The answer comes with the next frame; a repeated initialisation is answered again.
    Post([this] {
        initialized_ = true;
        if (autoCache_ || cacheWanted_) StartLoad();
        cacheWanted_ = false;
        events.initialized.Raise();
    });
}

void RewardedAds::Cache() {
    calls_.push_back("Cache");
    if (!initRequested_) {
        Debug::LogWarning("RewardedAds: cache asked before the service was initialised.");
        return;
    }
    // Asked while the initialisation is under way: the load starts once it is done.
    if (!initialized_) {
        cacheWanted_ = true;
        return;
    }
    StartLoad();
}

void RewardedAds::StartLoad() {
    if (load_ != Load::None) return;
    load_ = Load::Loading;
    // Copied so that a later SetFill changes the next load and not the one under way.
    loadFill_ = g_fill.fill;
    const double wait = loadFill_ == AdFill::LoadFails ? 0 : g_fill.loadSeconds;
    loadDue_ = Time::realtimeSinceStartup() + wait;
}

bool RewardedAds::Show() {
    calls_.push_back("Show");
    if (!initialized_ || load_ != Load::Loaded || playing_) {
        Post([this] { events.showFailed.Raise(); });
        return false;
    }
    // The video is used up as soon as it starts, so Cache can already load the next one while this
    // one plays.
    load_ = Load::None;
    playing_ = true;
    videoEnd_ = Time::realtimeSinceStartup() + kVideoSeconds;
    Post([this] { events.shown.Raise(); });
    return true;
}

double RewardedAds::SecondsLeft() const {
    return playing_ ? std::max(0.0, videoEnd_ - Time::realtimeSinceStartup()) : 0.0;
}

void RewardedAds::CloseVideo() {
    if (playing_) EndVideo(false);
}

void RewardedAds::ClickVideo() {
    if (playing_) Post([this] { events.clicked.Raise(); });
}

// Both ways out of a video end here: BeginFrame passes true at the deadline, CloseVideo passes
// false. The finished event is posted ahead of the closed one.
void RewardedAds::EndVideo(bool finished) {
    playing_ = false;
    if (finished) {
        ++finishedCount_;
        Post([this] { events.finished.Raise(kRewardAmount, kRewardCurrency); });
    }
    Post([this, finished] { events.closed.Raise(finished); });
    if (autoCache_ && initialized_) StartLoad();
}

void RewardedAds::BeginFrame() {
    const double now = Time::realtimeSinceStartup();
    if (playing_ && now >= videoEnd_) EndVideo(true);
    // A NeverLoads load stays in Loading, so StartLoad turns every later request away as well.
    if (load_ != Load::Loading || loadFill_ == AdFill::NeverLoads || now < loadDue_) return;
    if (loadFill_ == AdFill::Loads) {
        load_ = Load::Loaded;
        Post([this] { events.loaded.Raise(false); });
    } else {
        load_ = Load::None;
        Post([this] { events.failedToLoad.Raise(); });
    }
}

}  // namespace eng
