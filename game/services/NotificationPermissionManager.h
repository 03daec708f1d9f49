#pragma once
// Asks for the permission to show notifications when the level starts, until the player has
// granted it once.
#include "engine/core/Behaviour.h"
#include "engine/core/Routine.h"

namespace game {

class NotificationPermissionManager : public eng::Behaviour {
  public:
    static constexpr const char* PermissionKey = "NotificationPermissionGranted";

    void Start() override;

    eng::Routine RequestNotificationPermission();
};

}  // namespace game
