/*
 * Keeps the notification schedule in one JSON file: each change loads the whole file, edits the
 * copy in memory and writes it all back through Store. Nothing of the schedule is cached between
 * calls, so Load is also the place where due entries move to the shown list. The queries do that
 * move only on their own copy; it reaches the file with the next change that is stored. The state
 * held in memory is the opened event and the launch title, which is kept until it can be posted to
 * the main thread.
 */
#include "engine/platform/LocalNotifications.h"

#include <algorithm>
#include <exception>
#include <optional>

#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/MainThread.h"
#include "engine/platform/AtomicFile.h"
#include "engine/platform/Clock.h"
#include "engine/platform/DataFolder.h"
#include "engine/core/JsonFiles.h"

namespace eng {

namespace {

using Json = nlohmann::ordered_json;

LocalNotifications::OpenedEvent g_opened;
// Set means a delivery is still owed; posting the event empties it, which is what limits the event
// to once.
std::optional<std::string> g_launchTitle;

// The schedule file as the service keeps it.
struct Schedule {
    // Stored with the lists, so that a later run carries on counting and does not hand out an id
    // already in use.
    int nextId = 1;
    std::vector<NotificationChannel> channels;
    std::vector<ScheduledNotification> scheduled;
    std::vector<ScheduledNotification> shown;
};

Json ChannelJson(const NotificationChannel& c) {
    Json j;
    j["id"] = c.id;
    j["name"] = c.name;
    j["description"] = c.description;
    j["importance"] = static_cast<int>(c.importance);
    j["group"] = c.group;
    j["canBypassDnd"] = c.canBypassDnd;
    j["canShowBadge"] = c.canShowBadge;
    j["enableLights"] = c.enableLights;
    j["enableVibration"] = c.enableVibration;
    j["vibrationPattern"] = c.vibrationPattern;
    j["lockScreenVisibility"] = c.lockScreenVisibility;
    return j;
}

// NotificationFrom reads these same keys back, so a key renamed or added here has to change there
// too; otherwise the field falls back to its default on the next load.
Json NotificationJson(const ScheduledNotification& s) {
    const Notification& n = s.notification;
    Json j;
    j["id"] = s.id;
    j["channel"] = s.channel;
    j["title"] = n.title;
    j["text"] = n.text;
    j["smallIcon"] = n.smallIcon;
    j["largeIcon"] = n.largeIcon;
    // Written with kind Local whatever kind the caller's time carries, since the field is defined
    // as local time.
    j["fireTime"] = n.fireTime.WithKind(DateTimeKind::Local).ToIsoString();
    j["number"] = n.number;
    j["shouldAutoCancel"] = n.shouldAutoCancel;
    j["showInForeground"] = n.showInForeground;
    j["style"] = n.style;
    j["group"] = n.group;
    j["repeatIntervalMinutes"] = n.repeatIntervalMinutes;
    j["intentData"] = n.intentData;
    return j;
}

// A missing key or a value of the wrong type gives the fallback, so one bad field costs that field
// and not the whole entry: a "number" holding a text reads as 0. Numbers of another numeric type
// are converted instead, so 2.7 read as an int gives 2.
template <class T>
T Read(const Json& j, const char* key, T fallback) {
    auto it = j.find(key);
    if (it == j.end()) return fallback;
    try {
        return it->get<T>();
    } catch (const std::exception&) {
        return fallback;
    }
}

NotificationChannel ChannelFrom(const Json& j) {
    NotificationChannel c;
    c.id = Read<std::string>(j, "id", "");
    c.name = Read<std::string>(j, "name", "");
    c.description = Read<std::string>(j, "description", "");
    // The fallback 3 is NotificationImportance::Default. A number without a named value, such as
    // 1, is carried through and written back unchanged.
    c.importance = static_cast<NotificationImportance>(Read<int>(j, "importance", 3));
    c.group = Read<std::string>(j, "group", "");
    c.canBypassDnd = Read<bool>(j, "canBypassDnd", false);
    c.canShowBadge = Read<bool>(j, "canShowBadge", false);
    c.enableLights = Read<bool>(j, "enableLights", false);
    c.enableVibration = Read<bool>(j, "enableVibration", false);
    c.vibrationPattern = Read<std::vector<int64_t>>(j, "vibrationPattern", {});
    c.lockScreenVisibility = Read<int>(j, "lockScreenVisibility", 0);
    return c;
}

ScheduledNotification NotificationFrom(const Json& j) {
    ScheduledNotification s;
    s.id = Read<int>(j, "id", 0);
    s.channel = Read<std::string>(j, "channel", "");
    Notification& n = s.notification;
    n.title = Read<std::string>(j, "title", "");
    n.text = Read<std::string>(j, "text", "");
    n.smallIcon = Read<std::string>(j, "smallIcon", "");
    n.largeIcon = Read<std::string>(j, "largeIcon", "");
    // When the text does not parse, fireTime keeps its default value and the rest of the entry is
    // still read.
    if (auto t = DateTime::TryParse(Read<std::string>(j, "fireTime", "")))
        n.fireTime = t->ToLocalTime();
    n.number = Read<int>(j, "number", 0);
    n.shouldAutoCancel = Read<bool>(j, "shouldAutoCancel", false);
    n.showInForeground = Read<bool>(j, "showInForeground", false);
    n.style = Read<int>(j, "style", 0);
    n.group = Read<std::string>(j, "group", "");
    n.repeatIntervalMinutes = Read<double>(j, "repeatIntervalMinutes", 0);
    n.intentData = Read<std::string>(j, "intentData", "");
    return s;
}

// Notifications whose time has come have been shown by now.
void ShowDue(Schedule& s) {
    // Read once, so that every entry is judged against the same moment.
    const DateTime now = Clock::Now();
    for (auto it = s.scheduled.begin(); it != s.scheduled.end();) {
        // A fire time equal to now already counts as come.
        if (it->notification.fireTime <= now) {
            s.shown.push_back(std::move(*it));
            // erase returns the entry after the removed one, so only the other branch advances the
            // iterator.
            it = s.scheduled.erase(it);
        } else {
            ++it;
        }
    }
    // Entries are appended at the back, so the front holds those moved here first: with 53 entries
    // and 50 kept, the first 3 go.
    if (s.shown.size() > LocalNotifications::kShownKept)
        s.shown.erase(s.shown.begin(),
                      s.shown.end() - static_cast<long>(LocalNotifications::kShownKept));
}

// A missing file is an empty schedule; a damaged one is too, with a warning, since the tray it
// stands for would have lost them.
Schedule Load() {
    Schedule s;
    std::optional<std::string> bytes;
    try {
        bytes = AtomicFile::ReadAll(LocalNotifications::FilePath());
    } catch (const std::exception& e) {
        Debug::LogWarning(std::string("LocalNotifications: cannot read the schedule: ") + e.what());
        return s;
    }
    if (!bytes) return s;
    auto parsed = JsonFiles::Parse(*bytes);
    if (!parsed || !parsed.value->is_object()) {
        Debug::LogWarning("LocalNotifications: the schedule file is damaged; it counts as empty.");
        return s;
    }
    const Json& j = *parsed.value;
    // A stored 0 or negative number is raised to 1, so ids stay positive and cannot be mistaken
    // for the -1 of a failed send.
    s.nextId = std::max(1, Read<int>(j, "nextId", 1));
    // A list that is missing or not an array is passed over, and elements that are not objects are
    // dropped, so the remaining entries still load. The two lists below are treated alike.
    if (auto it = j.find("channels"); it != j.end() && it->is_array())
        for (const Json& c : *it)
            if (c.is_object()) s.channels.push_back(ChannelFrom(c));
    if (auto it = j.find("scheduled"); it != j.end() && it->is_array())
        for (const Json& n : *it)
            if (n.is_object()) s.scheduled.push_back(NotificationFrom(n));
    if (auto it = j.find("shown"); it != j.end() && it->is_array())
        for (const Json& n : *it)
            if (n.is_object()) s.shown.push_back(NotificationFrom(n));
    // Runs after both lists are read, so entries that have just come due land behind those shown
    // earlier.
    ShowDue(s);
    return s;
}

// Writes the complete schedule, not a difference, so `s` must come from Load or entries would be
// lost. `what` only words the log line. A failure is logged here, and callers just pass the false
// on.
bool Store(const Schedule& s, const char* what) {
    Json j;
    j["nextId"] = s.nextId;
    // Set to an empty array first, so that a list without entries is written as [] and the key is
    // still there.
    j["channels"] = Json::array();
    for (const auto& c : s.channels) j["channels"].push_back(ChannelJson(c));
    j["scheduled"] = Json::array();
    for (const auto& n : s.scheduled) j["scheduled"].push_back(NotificationJson(n));
    j["shown"] = Json::array();
    for (const auto& n : s.shown) j["shown"].push_back(NotificationJson(n));
    try {
        AtomicFile::WriteAtomic(LocalNotifications::FilePath(), JsonFiles::Dump(j, 2) + "\n",
                                false);
        return true;
    } catch (const std::exception& e) {
        Debug::LogError(std::string("LocalNotifications: ") + what + " failed: " + e.what());
        return false;
    }
}

}  // namespace

std::string LocalNotifications::FilePath() { return DataFolder::File(kFileName); }

bool LocalNotifications::RegisterNotificationChannel(const NotificationChannel& channel) {
    if (channel.id.empty()) {
        Debug::LogError("LocalNotifications: a channel needs an id.");
        return false;
    }
    Schedule s = Load();
    // The old entry is removed and the new one appended, so registering a channel again moves it
    // to the end. Notifications refer to a channel by id and are not touched.
    std::erase_if(s.channels, [&](const NotificationChannel& c) { return c.id == channel.id; });
    s.channels.push_back(channel);
    return Store(s, "registering a channel");
}

int LocalNotifications::SendNotification(const Notification& n, std::string_view channelId) {
    Schedule s = Load();
    bool known = false;
    for (const auto& c : s.channels) known = known || c.id == channelId;
    if (!known) {
        Debug::LogError("LocalNotifications: no channel \"" + std::string(channelId) +
                        "\"; the notification is not scheduled.");
        return -1;
    }
    // The counter is raised only in the loaded copy and reaches the file together with the entry.
    // With nextId 7, a successful send returns 7 and stores 8; if the write fails, the caller gets
    // -1 and the next send tries 7 again.
    const int id = s.nextId++;
    s.scheduled.push_back({id, std::string(channelId), n});
    return Store(s, "scheduling a notification") ? id : -1;
}

// Load has already moved the due entries to the shown list, so clearing the schedule leaves those
// alone. The id counter is kept too, so a cancelled id is not given to a later notification.
bool LocalNotifications::CancelAllScheduledNotifications() {
    Schedule s = Load();
    s.scheduled.clear();
    return Store(s, "cancelling the scheduled notifications");
}

std::vector<NotificationChannel> LocalNotifications::Channels() { return Load().channels; }

std::vector<ScheduledNotification> LocalNotifications::Scheduled() { return Load().scheduled; }

std::vector<ScheduledNotification> LocalNotifications::Shown() { return Load().shown; }

LocalNotifications::OpenedEvent::Id LocalNotifications::AddOpenedListener(OpenedEvent::Fn fn,
                                                                          const Object* owner) {
    auto id = g_opened.Add(std::move(fn), owner);
    // Called for each added listener, because a title set while nobody listened is still waiting.
    // Once it has been delivered, this does nothing.
    DeliverLaunchNotification();
    return id;
}

void LocalNotifications::RemoveOpenedListener(OpenedEvent::Id id) { g_opened.Remove(id); }

void LocalNotifications::SetLaunchNotification(std::string title) {
    g_launchTitle = std::move(title);
    if (g_opened.HasListeners()) DeliverLaunchNotification();
}

void LocalNotifications::DeliverLaunchNotification() {
    // Kept until an engine runs that can deliver it.
    if (!g_launchTitle || !Engine::TryCurrent()) return;
    OpenedNotification opened;
    opened.title = *g_launchTitle;
    // The entry it came from, when it is still in the schedule.
    for (const auto& s : Scheduled())
        if (s.notification.title == opened.title) {
            opened.id = s.id;
            opened.channel = s.channel;
            opened.text = s.notification.text;
            break;
        }
    // Emptied before the event is posted, so a second listener added in the same frame does not
    // cause a second delivery.
    g_launchTitle.reset();
    // The lambda runs after this function has returned, so it holds its own copy. Listeners get a
    // pointer to that copy, which is good only during the call; one that needs the data later has
    // to copy it.
    MainThread::Post([opened] { g_opened.Raise(&opened); });
}

// An event that is already posted is not withdrawn; it then reaches only listeners added after
// this call.
void LocalNotifications::Reset() {
    g_opened.Clear();
    g_launchTitle.reset();
}

}  // namespace eng
