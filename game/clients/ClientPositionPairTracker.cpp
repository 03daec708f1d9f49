#include "game/clients/ClientPositionPairTracker.h"
