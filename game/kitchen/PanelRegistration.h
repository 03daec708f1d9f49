#pragma once
// Makes the station and purchase panels, their spots, the background tap and the dish upgrade
// known to scene files, with the handlers their buttons call.

namespace game {

void RegisterPanelComponents();

}  // namespace game
