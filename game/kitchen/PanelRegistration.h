#pragma once
// Makes the station and purchase panels, their spots, the background tap, the dish upgrade and
// the affordability indicators known to scene files, with the handlers their buttons call.

namespace game {

void RegisterPanelComponents();

}  // namespace game
