#pragma once
// One cooking station of a dish. It is absent while its main object is inactive, a closed box
// once bought, and open (chefs may cook there) once the box has been tapped. Only the bought
// flag is saved: a bought station is open at the next scene start.
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "game/kitchen/StationComponents.h"
#include "game/kitchen/TableLocation.h"

namespace eng {
class FieldVisitor;
}

namespace game {

struct CookingStation {
    eng::Ref<eng::GameObject> mainObject;
    StationComponents components;
    TableLocation tablePosition = TableLocation::LeftPosition;
    bool isOpen = false;
    bool isOccupied = false;
    bool isPurchased = false;

    bool IsOpen() const { return isOpen; }
    void SetIsOpen(bool v) { isOpen = v; }
    bool IsOccupied() const { return isOccupied; }
    void SetIsOccupied(bool v) { isOccupied = v; }
    bool IsPurchased() const { return isPurchased; }
    void SetIsPurchased(bool v) { isPurchased = v; }

    void Fields(eng::FieldVisitor& v);
};

}  // namespace game
