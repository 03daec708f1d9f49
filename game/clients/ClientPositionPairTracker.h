#pragma once
// Remembers on a client the entrance it came in by, so that once served it leaves by that
// entrance's exit point. The client pool sets it at every hand-out.
#include <optional>

#include "engine/core/Behaviour.h"
#include "game/clients/PositionPairClients.h"

namespace game {

class ClientPositionPairTracker : public eng::Behaviour {
  public:
    std::optional<PositionPairClients> CurrentPair;
};

}  // namespace game
