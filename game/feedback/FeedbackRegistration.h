#pragma once
// Makes the settings, sound pool, vibration and small view components known to scene files,
// with the handlers their buttons call.

namespace game {

void RegisterFeedbackComponents();

}  // namespace game
