#pragma once
// Makes the chef, roster and gift-box components known to scene files, with the handlers their
// buttons call.

namespace game {

void RegisterChefComponents();

}  // namespace game
