/*
 * Works out how long the player was away by subtracting the exit time stored in the player prefs
 * from the current time. UpdateOfflineTime runs the whole chain: LoadLastExitTime, then
 * CalculateTimeSpentOffline, which asks GetCurrentTime and keeps the capped span.
 * TakeUnpaidOfflineTime later hands that span out for payment. One registered instance holds this
 * state and survives scene loads.
 */
#include "game/core/OfflineTimeCalculator.h"

#include <algorithm>
#include <cstdlib>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/platform/Application.h"
#include "engine/platform/Clock.h"
#include "engine/core/JsonFiles.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/text/Culture.h"

namespace game {

namespace {
// The answer is a few hundred bytes; a short wait, since nothing waits for it.
eng::HttpOptions TimeRequestOptions() {
    eng::HttpOptions o;
    o.timeoutMs = 5000;
    o.maxBytes = 4096;
    return o;
}
}  // namespace

void OfflineTimeCalculator::Awake() {
    // A second copy destroys its whole game object and leaves the registered one, with its
    // computed span, in place.
    if (OfflineTimeCalculator* registered = Instance.get(); registered && registered != this) {
        eng::Destroy(&gameObject());
        return;
    }
    Instance = this;
    eng::DontDestroyOnLoad(gameObject());
}

void OfflineTimeCalculator::OnDestroy() {
    // The check keeps a duplicate's destruction from clearing the reference to the surviving
    // instance.
    if (Instance.get() == this) Instance.reset();
}

std::string OfflineTimeCalculator::TimeServiceHost() {
    // A host set in code wins even when it is empty, which turns the request off whatever the
    // environment says.
    if (timeServiceHost_) return *timeServiceHost_;
    if (const char* env = std::getenv(kTimeServiceVariable)) {
        std::string v = env;
        return v == "off" ? std::string() : v;
    }
    if (eng::Application::platform() == eng::RuntimePlatform::Headless) return {};
    return kDefaultTimeServiceHost;
}

eng::DateTime OfflineTimeCalculator::LoadLastExitTime() {
    // Without a stored exit the answer is now, so the time away comes out near zero on the device
    // clock.
    if (!eng::PlayerPrefs::HasKey(kLastExitTimeKey)) return eng::Clock::Now();
    // A text the current culture cannot read (the device language changed) counts as no exit.
    auto exit = eng::DateTime::TryParse(eng::PlayerPrefs::GetString(kLastExitTimeKey),
                                        eng::Culture::Current());
    if (!exit) return eng::Clock::Now();
    return exit->ToLocalTime();
}

std::optional<eng::DateTime> OfflineTimeCalculator::ParseTimeReply(const eng::HttpResponse& r) {
    if (!r.done || !r.ok || r.status != 200 || r.body.empty()) return std::nullopt;
    auto parsed = eng::JsonFiles::Parse(r.body, {4096, 8});
    if (!parsed || !parsed.value->is_object()) return std::nullopt;
    auto it = parsed.value->find("dateTime");
    if (it == parsed.value->end() || !it->is_string()) return std::nullopt;
    TimeApiResponse reply{it->get<std::string>()};
    if (reply.dateTime.empty()) return std::nullopt;
    return eng::DateTime::TryParse(reply.dateTime, eng::Culture::Current());
}

eng::DateTime OfflineTimeCalculator::GetCurrentTime() {
    eng::DateTime t = eng::Clock::UtcNow();
    const std::string host = TimeServiceHost();
    if (!host.empty() &&
        eng::Application::internetReachability() != eng::NetworkReachability::NotReachable) {
        // Sent and looked at once, at once: the reply comes later on the main thread, so the
        // device clock stands. Bound to this object, so a late reply never reaches a destroyed one.
        lastRequest_ = eng::Http::Get(host + kTimeApiPath, TimeRequestOptions(), {}, this);
        if (auto web = ParseTimeReply(lastRequest_->response)) t = *web;
    }
    // Local time, as LoadLastExitTime also returns, so the subtraction compares like with like.
    return t.ToLocalTime();
}

eng::TimeSpan OfflineTimeCalculator::CalculateTimeSpentOffline(eng::DateTime lastExitTime) {
    const eng::TimeSpan span = GetCurrentTime() - lastExitTime;
    // Five hours away are 18000 seconds and are cut to 10800.
    const double seconds = std::min(span.TotalSeconds(), MaxOfflineHours * 3600.0);
    lastCalculatedOfflineTime = eng::TimeSpan::FromSecondsRoundedToMs(seconds);
    // Each new computation makes its span payable again, even if the one before was taken.
    lastOfflineTimePaid_ = false;
    return lastCalculatedOfflineTime;
}

eng::TimeSpan OfflineTimeCalculator::TakeUnpaidOfflineTime() {
    if (lastOfflineTimePaid_) return eng::TimeSpan::Zero();
    lastOfflineTimePaid_ = true;
    return lastCalculatedOfflineTime;
}

void OfflineTimeCalculator::UpdateOfflineTime() { CalculateTimeSpentOffline(LoadLastExitTime()); }

}  // namespace game
