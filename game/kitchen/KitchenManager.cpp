/*
 * Holds the orders through shared pointers, so an order removed from the queue lives on for as
 * long as someone else holds it.
 */
#include "game/kitchen/KitchenManager.h"

#include <algorithm>

namespace game {

std::shared_ptr<Order> KitchenManager::AddOrderToCookQueue(std::vector<Dish*> dishes,
                                                           eng::GameObject* client,
                                                           int32_t quantity) {
    auto order = std::make_shared<Order>();
    order->Dishes = std::move(dishes);
    order->Client = client;
    order->Quantity = quantity;
    // One flag per portion. A negative quantity is raised to 0 first, because -1 converted to
    // size_t would ask for an enormous vector.
    order->PortionsBeingProcessed.assign(static_cast<size_t>(std::max(quantity, 0)), false);
    ordersToCook.push_back(order);
    return order;
}

void KitchenManager::RemoveOrder(const Order* order) {
    if (!order || order->Quantity > 0) return;
    // Orders are matched by address, so another order with the same dishes and client stays
    // queued.
    auto same = [order](const std::shared_ptr<Order>& o) { return o.get() == order; };
    ordersToCook.erase(std::remove_if(ordersToCook.begin(), ordersToCook.end(), same),
                       ordersToCook.end());
}

bool KitchenManager::IsDishQueued(const Dish* dish) const {
    for (const auto& order : ordersToCook)
        for (const Dish* d : order->Dishes)
            if (d == dish) return true;
    return false;
}

}  // namespace game
