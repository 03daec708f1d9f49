#pragma once
// A client's order waiting in the kitchen: the dish (every entry of `Dishes` is the same dish,
// held by reference), the client, the portions still to deliver and, per such portion, whether a
// chef is already on it.
#include <cstdint>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"

namespace game {

struct Dish;

struct Order {
    std::vector<Dish*> Dishes;
    eng::Ref<eng::GameObject> Client;
    int32_t Quantity = 0;
    std::vector<bool> PortionsBeingProcessed;

    // The portions handed to chefs always form the front of the list: a portion is handed out at
    // the first clear flag, and each delivery takes the front entry away.
    // The first portion no chef is on yet, or -1 when every portion left is taken.
    int FirstFreePortion() const;
    void MarkPortionInProgress(int portion);
    // One portion delivered: one fewer to deliver, and the front flag goes.
    void PortionDelivered();
};

}  // namespace game
