/*
 * Tracks which portions of an order chefs have taken and shortens the list as portions are
 * delivered.
 */
#include "game/kitchen/Order.h"

namespace game {

int Order::FirstFreePortion() const {
    // Bounded by both the quantity and the list length, which need not agree.
    for (int i = 0; i < Quantity && i < static_cast<int>(PortionsBeingProcessed.size()); ++i)
        if (!PortionsBeingProcessed[static_cast<size_t>(i)]) return i;
    return -1;
}

void Order::MarkPortionInProgress(int portion) {
    if (portion >= 0 && portion < static_cast<int>(PortionsBeingProcessed.size()))
        PortionsBeingProcessed[static_cast<size_t>(portion)] = true;
}

void Order::PortionDelivered() {
    Quantity -= 1;
    // Erasing from an empty vector is undefined, hence the check.
    if (!PortionsBeingProcessed.empty())
        PortionsBeingProcessed.erase(PortionsBeingProcessed.begin());
}

}  // namespace game
