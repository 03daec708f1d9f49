/*
 * Keeps a set of local notifications that exists only between a pause and the next return. Awake
 * settles which copy is the registered one and subscribes to openings, Start creates the channels,
 * and OnApplicationPause then cancels or rebuilds the whole set. Every scheduled time passes
 * through FireTime before the texts are looked up and the notification is sent.
 */
#include "game/services/NotificationManager.h"

#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/platform/Clock.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/text/Culture.h"
#include "engine/text/Localization.h"
#include "engine/text/TimeSpan.h"
#include "game/levels/TutorialBoosterOpen.h"
#include "game/services/AnalizeFirebase.h"

namespace game {

void NotificationManager::Awake() {
    if (!Instance) {
        Instance = this;
        eng::DontDestroyOnLoad(gameObject());
    } else {
        eng::Destroy(&gameObject());
    }
    // Either copy subscribes, and OnDestroy removes the subscription by the id kept here, so the
    // callback does not outlive the object it captures.
    openedListener_ = eng::LocalNotifications::AddOpenedListener(
        [this](const eng::OpenedNotification* data) { OnNotificationOpened(data); }, this);
}

void NotificationManager::OnDestroy() {
    eng::LocalNotifications::RemoveOpenedListener(openedListener_);
    // Only the registered copy may clear Instance; otherwise a duplicate being destroyed would
    // unregister the surviving manager.
    if (Instance.get() == this) Instance.reset();
}

void NotificationManager::Start() {
    if (Instance.get() != this) return;  // a second copy on its way out
    // The channel ids must be the same ones later passed to ScheduleNotification, because Android
    // shows no notification for a channel that was never created.
    CreateNotificationChannel(offlineChannelId, "Earning money offline is complete",
                              "Notification that offline earnings are full");
    CreateNotificationChannel(reminderChannelId, "Reminder", "Reminder to return to the game");
    eng::LocalNotifications::CancelAllScheduledNotifications();
}

void NotificationManager::CreateNotificationChannel(const std::string& channelId,
                                                    const std::string& channelName,
                                                    const std::string& channelDescription) {
    eng::NotificationChannel channel;
    channel.id = channelId;
    channel.name = channelName;
    channel.description = channelDescription;
    channel.importance = eng::NotificationImportance::Default;
    eng::LocalNotifications::RegisterNotificationChannel(channel);
}

bool NotificationManager::IsFirstLevelCompleted() const {
    // Only a stored 1 counts; a missing key reads as 0, so a new player gets no offline-earnings
    // notification.
    return eng::PlayerPrefs::GetInt(TutorialBoosterOpen::kNextLevelShownKey, 0) == 1;
}

void NotificationManager::OnApplicationPause(bool paused) {
    if (Instance.get() != this) return;
    if (!paused) {
        eng::LocalNotifications::CancelAllScheduledNotifications();
        return;
    }
    // A second pause without a return in between replaces the set instead of doubling it.
    eng::LocalNotifications::CancelAllScheduledNotifications();
    if (IsFirstLevelCompleted())
        ScheduleNotification(kOfflineDelayMinutes, "OfflineEarningsTitle", "OfflineEarningsText",
                             offlineChannelId, "icon_offline");
    eng::PlayerPrefs::SetString(LastLoginKey, eng::Clock::Now().ToString(eng::Culture::Current()));
    // Saved at once, since a paused game may be ended by the system without ever resuming.
    eng::PlayerPrefs::Save();
    ScheduleReminderNotifications();
}

void NotificationManager::ScheduleReminderNotifications() {
    for (int days : {1, 2, 7, 14}) {
        // The delays become 1440, 2880, 10080 and 20160 minutes. Each goes through FireTime on its
        // own: after a pause at 23:00 the one-day reminder lands on 23:00 the next day and moves
        // to 09:00 the day after that.
        const auto minutes = static_cast<int>(eng::TimeSpan::FromDays(days).TotalMinutes());
        ScheduleNotification(minutes, "GameReminderTitle", "GameReminderText", reminderChannelId,
                             "icon_1");
    }
}

// Applies two rules in order: a start before 09:00 counts from 09:00, then a result later than
// 22:00 moves to 09:00 of the following day. With a delay of 240 minutes, 07:30 gives 13:00 and
// 19:00 gives 23:00, hence 09:00 the next day. From 18:00 the result is exactly 22:00, which
// stays, as the comparison is strict.
eng::DateTime NotificationManager::FireTime(eng::DateTime now, int delayInMinutes) {
    const eng::DateTime morning = now.Date().AddHours(kMorningHour);
    const eng::DateTime start = now < morning ? morning : now;
    eng::DateTime fire = start.AddMinutes(delayInMinutes);
    if (fire.TimeOfDay() > eng::TimeSpan::FromHours(kEveningHour))
        fire = fire.Date().AddDays(1).AddHours(kMorningHour);
    return fire;
}

void NotificationManager::ScheduleNotification(int delayInMinutes, const std::string& titleKey,
                                               const std::string& textKey,
                                               const std::string& channelId,
                                               const std::string& largeIconName) {
    ScheduleNotificationAtTime(FireTime(eng::Clock::Now(), delayInMinutes), titleKey, textKey,
                               channelId, largeIconName);
}

void NotificationManager::ScheduleNotificationAtTime(eng::DateTime fireTime,
                                                     const std::string& titleKey,
                                                     const std::string& textKey,
                                                     const std::string& channelId,
                                                     const std::string& largeIconName) {
    eng::Notification n;
    // The texts are looked up when the notification is scheduled, not when it fires, so a language
    // change made in between does not alter them.
    n.title = eng::Localization::GetString(kStringTable, titleKey);
    n.text = eng::Localization::GetString(kStringTable, textKey);
    n.smallIcon = kSmallIcon;
    n.largeIcon = largeIconName;
    n.fireTime = fireTime;
    n.number = 1;
    n.shouldAutoCancel = true;
    n.showInForeground = true;
    eng::LocalNotifications::SendNotification(n, channelId);
}

void NotificationManager::OnNotificationOpened(const eng::OpenedNotification* data) {
    // The listener hands over a pointer, and the title is read below, so a null is dropped first.
    if (!data) return;
    eng::Debug::Log("Пользователь открыл уведомление: " + data->title);
    // Without a registered analytics object the opening is only logged.
    if (AnalizeFirebase* analytics = AnalizeFirebase::Instance.get())
        analytics->SendPushNotificationOpenedEvent(data->title);
}

}  // namespace game
