#pragma once
// The device's permission to show notifications, as the game asks for it: a request whose status
// reads pending until the question is answered. The answer comes through the main-thread queue,
// never inside the call that asked. Who answers is a setting of the process: the player, in a
// dialog that the level shows while a question waits (what the window's runs choose), or a fixed
// Allow or Deny (the command line; a run nobody can answer, such as a headless one, denies).
// Like a phone, the device remembers a granted permission in its own file in the data folder and
// grants later requests without asking; a denial is asked again at the next request.
#include <memory>
#include <optional>
#include <string_view>

namespace eng {

// The request's status, numbered as the phone's notification service numbers it.
enum class PermissionStatus {
    NotRequested = 0,
    Allowed = 1,
    Denied = 2,
    DeniedDontAskAgain = 3,
    RequestPending = 4,
    NotificationsBlockedForApp = 5,
};

enum class PermissionAnswer { AskPlayer, Allow, Deny };

class PermissionRequest {
  public:
    PermissionStatus Status() const { return status_; }

  private:
    friend class NotificationPermission;
    PermissionStatus status_ = PermissionStatus::RequestPending;
};

class NotificationPermission {
  public:
    static constexpr const char* kFileName = "notification_permission.json";

    // Asks; the status stays pending until the answer arrives in a later frame.
    static std::shared_ptr<const PermissionRequest> Request();

    // True while a request waits for the player's answer (the dialog shows then).
    static bool QuestionWaiting();
    // The player's answer in the dialog; it settles every waiting request. Without a waiting
    // question nothing happens.
    static void AnswerQuestion(bool allow);

    // Who answers. Unset: Deny, since nobody could answer a dialog.
    static void SetAnswer(std::optional<PermissionAnswer> answer);
    static PermissionAnswer answer();
    // "allow", "deny" or "ask" (the player); nullopt for anything else.
    static std::optional<PermissionAnswer> ParseAnswer(std::string_view text);

    // What the device remembers: Allowed once granted, Denied after a refusal, else NotRequested.
    static PermissionStatus Remembered();
    // Requests made since the last Reset, for tests.
    static int requestCount();

    // No setting, no waiting question, no count. The device's file stays.
    static void Reset();

  private:
    // Sets the status in the next frame, remembering a player's or a setting's answer.
    static void Settle(const std::shared_ptr<PermissionRequest>& request, PermissionStatus status,
                       bool remember);
};

}  // namespace eng
