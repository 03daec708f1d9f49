#pragma once
// The reminders that call the player back. Each pause schedules four reminders (1, 2, 7 and
// 14 days ahead) and, once the next-level tutorial has been shown, an offline-earnings
// notification 4 hours ahead, with late-evening times moved to the next morning; each resume,
// and the manager's start, cancels them, so they fire only while the game is away. It creates
// the two notification channels, takes the texts from the "NotificationStrings" table and
// reports an opened notification to analytics. Lives across scene loads; a second copy removes
// itself.
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/platform/LocalNotifications.h"
#include "engine/text/DateTime.h"

namespace game {

class NotificationManager : public eng::Behaviour {
  public:
    static inline eng::Ref<NotificationManager> Instance;

    static constexpr const char* offlineChannelId = "panel_offline";
    static constexpr const char* reminderChannelId = "game_reminder";
    static constexpr const char* LastLoginKey = "LastLoginDate";
    static constexpr const char* kStringTable = "NotificationStrings";
    static constexpr const char* kSmallIcon = "icon_2";
    static constexpr int kOfflineDelayMinutes = 240;
    // Evening times move to this hour of the next morning; mornings before it count from it.
    static constexpr int kMorningHour = 9;
    static constexpr int kEveningHour = 22;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    void OnApplicationPause(bool paused) override;

    void CreateNotificationChannel(const std::string& channelId, const std::string& channelName,
                                   const std::string& channelDescription);
    bool IsFirstLevelCompleted() const;
    void ScheduleNotification(int delayInMinutes, const std::string& titleKey,
                              const std::string& textKey, const std::string& channelId,
                              const std::string& largeIconName);
    void ScheduleNotificationAtTime(eng::DateTime fireTime, const std::string& titleKey,
                                    const std::string& textKey, const std::string& channelId,
                                    const std::string& largeIconName);
    void ScheduleReminderNotifications();
    void OnNotificationOpened(const eng::OpenedNotification* data);

    // When a notification scheduled at local time `now` plus `delayInMinutes` fires.
    static eng::DateTime FireTime(eng::DateTime now, int delayInMinutes);

  private:
    eng::LocalNotifications::OpenedEvent::Id openedListener_ = 0;
};

}  // namespace game
