#pragma once
// Makes the clients, tables, pools and passers-by components known to scene files by name.

namespace game {

void RegisterClientComponents();

}  // namespace game
