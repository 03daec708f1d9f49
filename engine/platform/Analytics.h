#pragma once
// The mobile analytics service as the game sees it: an asynchronous readiness check, collection
// and session settings, user properties, and events with named parameters. This stand-in keeps
// every event it is handed, appends each one as a JSON line to a file in the data folder, and
// writes its current settings beside it, so runs and tests can see what would have been sent.
#include <cstdint>
#include <functional>
#include <map>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace eng {

class Object;

// What the readiness check reports, as the service names its outcomes.
enum class DependencyStatus {
    Available,
    UnavailableDisabled,
    UnavailableInvalid,
    UnavailableMissing,
    UnavailablePermission,
    UnavailableUpdating,
    UnavailableUpdaterequired,
    UnavailableOther,
};
std::string_view DependencyStatusName(DependencyStatus status);

// One named event parameter: a text, a floating-point or an integer value.
struct AnalyticsParameter {
    std::string name;
    std::variant<std::string, double, int64_t> value;

    AnalyticsParameter(std::string n, std::string v) : name(std::move(n)), value(std::move(v)) {}
    AnalyticsParameter(std::string n, const char* v) : name(std::move(n)), value(std::string(v)) {}
    AnalyticsParameter(std::string n, double v) : name(std::move(n)), value(v) {}
    AnalyticsParameter(std::string n, int64_t v) : name(std::move(n)), value(v) {}
};

struct AnalyticsEvent {
    std::string name;
    std::vector<AnalyticsParameter> parameters;
};

// A send the service refused; its message is what the game logs.
struct AnalyticsError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

struct AnalyticsSettingsRecord {
    std::string applicationId;
    bool collectionEnabled = true;
    double sessionTimeoutSeconds = 1800;
    std::map<std::string, std::string> userProperties;
};

class Analytics {
  public:
    static constexpr const char* kEventsFileName = "analytics_events.jsonl";
    static constexpr const char* kSettingsFileName = "analytics_settings.json";
    // The service's own name for a finished tutorial.
    static constexpr const char* kEventTutorialComplete = "tutorial_complete";

    // Answers on the main thread in a later frame, never inside this call; with an owner, the
    // answer is dropped when the owner is gone.
    static void CheckAndFixDependenciesAsync(std::function<void(DependencyStatus)> done,
                                             const Object* owner = nullptr);
    // What later checks report (a front end without the service, or a test).
    static void SetDependencyStatus(DependencyStatus status);

    // The identifier the service files events under; a setting of the scene or front end, the
    // product's (Application::identity()) until one is made.
    static void SetApplicationId(std::string_view id);
    static void SetAnalyticsCollectionEnabled(bool on);
    static void SetSessionTimeoutDuration(double seconds);
    static void SetUserProperty(std::string_view name, std::string_view value);
    static AnalyticsSettingsRecord settings();

    // Throw AnalyticsError when the event cannot be recorded. While collection is off an event
    // is dropped quietly, as the service does.
    static void LogEvent(std::string_view name);
    static void LogEvent(std::string_view name, const std::vector<AnalyticsParameter>& parameters);

    // Makes every later send fail with this message (empty: sends work again).
    static void SetSendFailure(std::string message);

    // Events recorded since the last Reset, oldest first.
    static const std::vector<AnalyticsEvent>& Events();
    static std::string EventsFilePath();
    static std::string SettingsFilePath();

    // Available, default settings, no events, sends working. The files are left alone.
    static void Reset();

  private:
    static void Record(AnalyticsEvent event);
    static void WriteSettings();
};

}  // namespace eng
