#include "app/GameRegistration.h"

namespace game {

void RegisterGameComponents() {}

}  // namespace game
