#pragma once
// Makes the analytics gateway and the play-time keeper known to scene files, with the handlers
// the ad buttons call.

namespace game {

void RegisterServicesComponents();

}  // namespace game
