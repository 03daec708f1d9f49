#pragma once
// The walker on every client and passer-by: it walks its object along a found path to a target,
// a step per frame, playing the walking or idle animation and facing the way it moves, re-sorts
// its draw order by height every 0.1 s, and on a seated client shows the order bubble with the
// ordered dish and the portions still to come. It also carries the client's table and flags that
// the chefs read and write.
#include <functional>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "game/clients/Walker.h"

namespace eng {
class PathAgent;
class Renderer;
class SpriteRenderer;
class TextRenderer;
}  // namespace eng

namespace game {

struct Dish;
class Table;

// The walk itself (`moveSpeed`, 5 by default, `nextWaypointDistance`, `skeletonAnimation`, the
// walk state and `MoveTo`) is the walker's.
class ClientsMovement : public Walker {
  public:
    ClientsMovement() : Walker(5) {}

    // Editor data.
    bool isOrderTaken = false;
    eng::Ref<eng::GameObject> spriteClients;  // the visual root; its x scale carries the facing
    eng::Ref<eng::Renderer> meshRenderer;     // whose draw order follows the height
    int sortingOrderBase = 5000;
    int offset = 0;
    eng::Ref<eng::TextRenderer> orderText;
    eng::Ref<eng::SpriteRenderer> orderSprite;
    eng::Ref<eng::GameObject> orderDisplay;
    eng::Ref<eng::PathAgent> pathAgent;  // empty: the agent on this object

    // Depth sorting.
    float timer = 0;
    static constexpr float interval = 0.1f;

    bool IsOrderTaken() const { return isOrderTaken; }
    void SetIsOrderTaken(bool v) { isOrderTaken = v; }
    bool IsBeingServed() const { return isBeingServed_; }
    void SetIsBeingServed(bool v) { isBeingServed_ = v; }
    Table* CurrentTable() const { return currentTable_; }
    void SetCurrentTable(Table* t) { currentTable_ = t; }
    // Portions of the shown order still to come.
    int portionsToCome() const { return portionsToCome_; }

    // Runs MoveTo on this walker's object; a client plays "idle" on arrival.
    void MoveToPosition(eng::Vec3 target, std::function<void()> onReached);

    // The order bubble.
    void DisplayOrder(const Dish& dish, int quantity);
    void ReceiveDish(const Dish& dish);

    void Fields(eng::FieldVisitor& v) override;
    void Awake() override;
    void Start() override;
    void LateUpdate() override;

  protected:
    eng::PathAgent* Agent() override;
    eng::GameObject* Picture() const override { return spriteClients.get(); }

  private:
    bool isBeingServed_ = false;
    Table* currentTable_ = nullptr;
    int portionsToCome_ = 0;
};

}  // namespace game
