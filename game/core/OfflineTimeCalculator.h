#pragma once
// How long the player was away: the span from the stored exit time to now, capped at three
// hours. Lives across scene loads; the loading scene computes it once, the offline earnings read
// it and compute it again on resume.
#include <memory>
#include <optional>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/platform/Http.h"
#include "engine/text/DateTime.h"
#include "engine/text/TimeSpan.h"

namespace game {

class OfflineTimeCalculator : public eng::Behaviour {
  public:
    static inline eng::Ref<OfflineTimeCalculator> Instance;

    static constexpr double MaxOfflineHours = 3.0;
    static constexpr const char* kLastExitTimeKey = "LastExitTime";
    static constexpr const char* kTimeApiPath = "/api/Time/current/zone?timeZone=UTC";
    static constexpr const char* kDefaultTimeServiceHost = "https://timeapi.io";
    // The environment variable that chooses the time service ("" or "off": ask none).
    static constexpr const char* kTimeServiceVariable = "RESTAURANT_TIME_SERVICE";

    // The reply of the time service.
    struct TimeApiResponse {
        std::string dateTime;
    };

    void Awake() override;
    void OnDestroy() override;

    eng::DateTime LoadLastExitTime();
    eng::DateTime GetCurrentTime();
    eng::TimeSpan CalculateTimeSpentOffline(eng::DateTime lastExitTime);
    eng::TimeSpan GetLastCalculatedOfflineTime() const { return lastCalculatedOfflineTime; }
    void UpdateOfflineTime();
    // The last computed time away for paying it: the first caller after a computation gets it,
    // later ones get zero, so one absence is paid once however many scenes start after it.
    eng::TimeSpan TakeUnpaidOfflineTime();

    // The time service's scheme and host, e.g. "https://timeapi.io"; empty asks none. Until it is
    // set, the environment variable decides, else the public service, except in headless runs,
    // which stay off the internet.
    static void SetTimeServiceHost(std::optional<std::string> host) {
        timeServiceHost_ = std::move(host);
    }
    static std::string TimeServiceHost();

    // The service's time from a finished request: only a 200 reply whose body is a JSON object
    // with a non-empty `dateTime` that parses as a date-time (no zone mark counts as UTC).
    static std::optional<eng::DateTime> ParseTimeReply(const eng::HttpResponse& response);

    // The latest request sent, for tests; its reply is never read back into the time away.
    std::shared_ptr<const eng::HttpRequestState> lastRequest() const { return lastRequest_; }

  private:
    eng::TimeSpan lastCalculatedOfflineTime;
    bool lastOfflineTimePaid_ = false;
    std::shared_ptr<const eng::HttpRequestState> lastRequest_;
    static inline std::optional<std::string> timeServiceHost_;
};

}  // namespace game
