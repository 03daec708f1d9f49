/*
 * Keeps analytics settings and recorded events in file-level variables and mirrors both to disk.
 * Each setter changes the settings in memory and then rewrites the whole settings file; both
 * LogEvent forms go through Record, which checks, writes and only then remembers the event. The
 * state has no lock, so calls must not overlap between threads. Failures differ by path: a
 * settings file that can't be written gives a warning, an event that can't be written throws.
 */
#include "engine/platform/Analytics.h"

#include <array>
#include <cerrno>
#include <cstring>
#include <fstream>
#include <nlohmann/json.hpp>
#include <optional>

#include "engine/core/Debug.h"
#include "engine/core/MainThread.h"
#include "engine/platform/Application.h"
#include "engine/platform/AtomicFile.h"
#include "engine/platform/Clock.h"
#include "engine/platform/DataFolder.h"
#include "engine/core/JsonFiles.h"

namespace eng {

namespace {

AnalyticsSettingsRecord DefaultSettings() {
    AnalyticsSettingsRecord r;
    r.applicationId = Application::identity().analyticsApplicationId;
    return r;
}

DependencyStatus g_status = DependencyStatus::Available;
// Made at first use, so the defaults carry the identity the app set at start-up.
std::optional<AnalyticsSettingsRecord> g_settings;

// Creates the record on demand; after Reset the next call builds it again from the identity then
// in force.
AnalyticsSettingsRecord& Settings() {
    if (!g_settings) g_settings = DefaultSettings();
    return *g_settings;
}
std::vector<AnalyticsEvent> g_events;
std::string g_failure;

// The variant's own type carries over, so numbers stay JSON numbers and texts stay strings.
nlohmann::ordered_json ParameterValue(const AnalyticsParameter& p) {
    return std::visit([](const auto& v) { return nlohmann::ordered_json(v); }, p.value);
}

}  // namespace

std::string_view DependencyStatusName(DependencyStatus status) {
    // Indexed by the enum's value, so the names must stay in the enum's order; a value past the
    // end, such as 8, reads as UnavailableOther.
    static constexpr std::array<std::string_view, 8> names{"Available",
                                                           "UnavailableDisabled",
                                                           "UnavailableInvalid",
                                                           "UnavailableMissing",
                                                           "UnavailablePermission",
                                                           "UnavailableUpdating",
                                                           "UnavailableUpdaterequired",
                                                           "UnavailableOther"};
    auto i = static_cast<size_t>(status);
    return i < names.size() ? names[i] : "UnavailableOther";
}

void Analytics::CheckAndFixDependenciesAsync(std::function<void(DependencyStatus)> done,
                                             const Object* owner) {
    // Captured now, so a SetDependencyStatus made before the answer arrives affects later checks
    // only.
    DependencyStatus status = g_status;
    MainThread::Post(owner, [done = std::move(done), status] {
        if (done) done(status);
    });
}

void Analytics::SetDependencyStatus(DependencyStatus status) { g_status = status; }

void Analytics::SetApplicationId(std::string_view id) {
    Settings().applicationId = std::string(id);
    WriteSettings();
}

void Analytics::SetAnalyticsCollectionEnabled(bool on) {
    Settings().collectionEnabled = on;
    WriteSettings();
}

void Analytics::SetSessionTimeoutDuration(double seconds) {
    Settings().sessionTimeoutSeconds = seconds;
    WriteSettings();
}

void Analytics::SetUserProperty(std::string_view name, std::string_view value) {
    Settings().userProperties[std::string(name)] = std::string(value);
    WriteSettings();
}

AnalyticsSettingsRecord Analytics::settings() { return Settings(); }

void Analytics::LogEvent(std::string_view name) { Record({std::string(name), {}}); }

void Analytics::LogEvent(std::string_view name, const std::vector<AnalyticsParameter>& parameters) {
    Record({std::string(name), parameters});
}

void Analytics::SetSendFailure(std::string message) { g_failure = std::move(message); }

const std::vector<AnalyticsEvent>& Analytics::Events() { return g_events; }

std::string Analytics::EventsFilePath() { return DataFolder::File(kEventsFileName); }

std::string Analytics::SettingsFilePath() { return DataFolder::File(kSettingsFileName); }

void Analytics::Reset() {
    g_status = DependencyStatus::Available;
    g_settings.reset();
    g_events.clear();
    g_failure.clear();
}

void Analytics::Record(AnalyticsEvent event) {
    // The order of checks matters: a set failure or an empty name throws even while collection is
    // off.
    if (!g_failure.empty()) throw AnalyticsError(g_failure);
    if (event.name.empty()) throw AnalyticsError("an event needs a name");
    if (!Settings().collectionEnabled) return;

    nlohmann::ordered_json line;
    line["time"] = Clock::UtcNow().ToIsoString();
    line["app"] = Settings().applicationId;
    line["event"] = event.name;
    // Starts as an object so an event without parameters writes an empty one rather than null.
    // When two parameters share a name the later value wins here, though Events() keeps both.
    nlohmann::ordered_json params = nlohmann::ordered_json::object();
    for (const AnalyticsParameter& p : event.parameters) params[p.name] = ParameterValue(p);
    line["params"] = std::move(params);

    // One line per event, appended: a log that only grows has nothing to lose to a torn
    // rewrite, and a cut-off last line is the worst a crash can leave.
    std::string path = EventsFilePath();
    std::ofstream out(path, std::ios::app | std::ios::binary);
    if (out) out << JsonFiles::Dump(line) << '\n';
    // Flushed before the check so that a write error held back by the buffer shows up while the
    // event can still be refused.
    out.flush();
    if (!out) throw AnalyticsError("could not write " + path + ": " + std::strerror(errno));
    // Reached only after the write succeeded, so Events() holds no event whose logging threw.
    g_events.push_back(std::move(event));
}

void Analytics::WriteSettings() {
    nlohmann::ordered_json j;
    j["applicationId"] = Settings().applicationId;
    j["collectionEnabled"] = Settings().collectionEnabled;
    j["sessionTimeoutSeconds"] = Settings().sessionTimeoutSeconds;
    j["userProperties"] = Settings().userProperties;
    try {
        AtomicFile::WriteAtomic(SettingsFilePath(), JsonFiles::Dump(j, 2) + "\n", false);
    } catch (const std::exception& e) {
        // The settings take effect in memory either way; the file is only their record.
        Debug::LogWarning(std::string("Analytics: could not write the settings file: ") + e.what());
    }
}

}  // namespace eng
