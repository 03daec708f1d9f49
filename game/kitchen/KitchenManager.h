#pragma once
// The kitchen's queue of orders, first in first out. Chefs add orders and remove them once the
// last portion is delivered; the chef roster walks the queue in arrival order to hand out
// portions. It is not saved: every level scene starts with an empty kitchen.
#include <cstdint>
#include <deque>
#include <memory>
#include <vector>

#include "engine/core/Behaviour.h"
#include "game/kitchen/Order.h"

namespace game {

struct Dish;

class KitchenManager : public eng::Behaviour {
  public:
    using OrderQueue = std::deque<std::shared_ptr<Order>>;

    // A new order holding `dishes` itself, the client and `quantity` clear in-progress flags, at
    // the back of the queue. Callers pass 1 or 2 portions.
    std::shared_ptr<Order> AddOrderToCookQueue(std::vector<Dish*> dishes, eng::GameObject* client,
                                               int32_t quantity);
    bool HasOrdersToCook() const { return !ordersToCook.empty(); }
    // For walking front to back; walkers may set in-progress flags but never add or remove.
    const OrderQueue& GetOrdersQueue() const { return ordersToCook; }
    // Drops that very order once nothing of it is left to deliver; an order with portions left,
    // or one that is not queued, stays as it is.
    void RemoveOrder(const Order* order);
    // True when some queued order holds the dish.
    bool IsDishQueued(const Dish* dish) const;

  private:
    OrderQueue ordersToCook;
};

}  // namespace game
