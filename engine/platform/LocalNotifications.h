#pragma once
// The phone's local notifications as the game uses them: channels, notifications scheduled on a
// channel for a local fire time, cancelling every scheduled one, and the event of a notification
// the player opened. This machine has no notification tray, so the schedule is kept where it can
// be read: "notifications.json" in the data folder, replaced atomically on every change. Nothing
// is reported as scheduled unless it is in the file. A scheduled notification whose fire time has
// come is shown: it leaves the schedule for the tray's list of shown ones (the latest kShownKept),
// so a cancel made later no longer reaches it.
//
// A run started from a notification (the command line names its title) delivers the opened event
// once, through the main-thread queue, as soon as the game listens for it.
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Event.h"
#include "engine/text/DateTime.h"

namespace eng {

class Object;

// Importance on the service's scale.
enum class NotificationImportance { None = 0, Low = 2, Default = 3, High = 4 };

struct NotificationChannel {
    std::string id;
    std::string name;
    std::string description;
    NotificationImportance importance = NotificationImportance::Default;
    std::string group;
    bool canBypassDnd = false;
    bool canShowBadge = false;
    bool enableLights = false;
    bool enableVibration = false;
    std::vector<int64_t> vibrationPattern;
    int lockScreenVisibility = 0;  // private
};

struct Notification {
    std::string title;
    std::string text;
    std::string smallIcon;
    std::string largeIcon;
    DateTime fireTime;  // local
    int number = 0;
    bool shouldAutoCancel = false;
    bool showInForeground = false;
    int style = 0;
    std::string group;
    double repeatIntervalMinutes = 0;
    std::string intentData;
};

struct ScheduledNotification {
    int id = 0;
    std::string channel;
    Notification notification;
};

// What the service hands over when the player opens a notification.
struct OpenedNotification {
    int id = 0;
    std::string channel;
    std::string title;
    std::string text;
};

class LocalNotifications {
  public:
    static constexpr const char* kFileName = "notifications.json";

    // Registers a channel, replacing one with the same id. False (logged) when it could not be
    // written.
    static bool RegisterNotificationChannel(const NotificationChannel& channel);
    // Schedules `n` on `channelId` and returns its identifier; -1 (logged) when the channel is
    // not registered or the schedule could not be written.
    static int SendNotification(const Notification& n, std::string_view channelId);
    // Removes every scheduled notification; the channels stay. False (logged) when the file
    // could not be written.
    static bool CancelAllScheduledNotifications();

    static constexpr size_t kShownKept = 50;

    static std::vector<NotificationChannel> Channels();
    // Still to fire at the wall clock's now.
    static std::vector<ScheduledNotification> Scheduled();
    // Fired, oldest first.
    static std::vector<ScheduledNotification> Shown();
    static std::string FilePath();

    // The opened event. The argument is null when the service has no data for it.
    using OpenedEvent = Event<const OpenedNotification*>;
    static OpenedEvent::Id AddOpenedListener(OpenedEvent::Fn fn, const Object* owner);
    static void RemoveOpenedListener(OpenedEvent::Id id);

    // The notification whose tap started this run: delivered once, in the frame after the first
    // listener is added (or at once, in the next frame, when one listens already).
    static void SetLaunchNotification(std::string title);

    // No listeners and no launch notification. The file stays.
    static void Reset();

  private:
    static void DeliverLaunchNotification();
};

}  // namespace eng
