#pragma once
// Makes the analytics gateway, the play-time keeper, the rewarded-ad manager with its buttons and
// the big-reward offer, and the notification managers known to scene files, with the handlers the
// buttons call.

namespace game {

void RegisterServicesComponents();

}  // namespace game
