#pragma once
// One chef of the restaurant. It does one task at a time, handed out by the chef roster: take a
// waiting client's order, or cook one portion at a free station of the ordered dish and carry it
// back to the client, where the portion is paid through the double-money booster. It also walks,
// animates, faces its station, keeps its draw order by height and shows its countdown ring and
// the price of the portion it carries.
#include <cstdint>
#include <deque>
#include <memory>

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "game/clients/Walker.h"
#include "game/kitchen/TableLocation.h"
#include "game/money/BigIntegerValue.h"

namespace eng {
class AudioSource;
class Image;
class PathAgent;
class RectTransform;
class Transform;
class Renderer;
class SpriteRenderer;
class TextRenderer;
struct AudioClip;
}  // namespace eng

namespace game {

class BoosterMoney;
class KitchenManager;
class MenuManager;
class QueueController;
struct CookingStation;
struct Order;

// The walk (`moveSpeed`, 1 by default and set by the roster, `nextWaypointDistance`,
// `skeletonAnimation`, the walk state and `MoveTo`) is the walker's, with the carried dish kept
// just behind the body at every step and no "idle" on arrival.
class ChefAI : public Walker {
  public:
    static constexpr float kIdleDelay = 0.5f;

    ChefAI() : Walker(1) {}

    // Editor data: the tasks.
    float orderDistance = 1;
    float orderTakingTime = 3;
    eng::Ref<eng::TextRenderer> costDishText;
    eng::Ref<eng::GameObject> coinSprite;
    eng::Ref<eng::GameObject> cookedDish;
    eng::Ref<eng::GameObject> mainObjectCostDish;
    eng::Ref<eng::AudioSource> audioSource;
    const eng::AudioClip* takeOrder = nullptr;
    const eng::AudioClip* getOrder = nullptr;
    eng::Ref<eng::RectTransform> circleSliderObject;
    eng::Ref<eng::Image> circleSlider;
    eng::Ref<eng::GameObject> obkectShadows;
    eng::Vec2 initionalPositionShadows{};
    eng::Vec2 fliplPositionShadows{};

    // Editor data: look.
    eng::Ref<eng::GameObject> spriteChefs;
    eng::Ref<eng::Renderer> meshRenderer;  // the body; the skeleton itself when unset
    int32_t sortingOrderBase = 5000;
    int32_t offset = 0;
    eng::Ref<eng::Transform> sliderAnchor;
    eng::Ref<eng::RectTransform> canvasRect;

    // Found when the scene starts.
    eng::Ref<QueueController> queueController;
    eng::Ref<KitchenManager> kitchenManager;
    eng::Ref<MenuManager> menuManager;
    eng::Ref<BoosterMoney> boosterMoney;

    // The dish the chef carries and its price, copied when the portion was ready.
    eng::Ref<eng::SpriteRenderer> DishSprite;
    BigIntegerValue costDish;

    float interval = 0.1f;
    float timer = 0;

    float MoveSpeed() const { return moveSpeed; }
    void SetMoveSpeed(float speed) { moveSpeed = speed; }
    bool IsTakingOrder() const { return isTakingOrder; }
    bool IsCooking() const { return isCooking; }
    bool IsDelivering() const { return isDelivering; }
    eng::GameObject* CurrentTarget() const { return currentTarget.get(); }

    void Fields(eng::FieldVisitor& v) override;
    void Start() override;
    void LateUpdate() override;
    void OnDisable() override;

    // The tasks; each is refused while the chef is busy.
    void TakeOrder(eng::GameObject* client);
    void StartCooking(std::shared_ptr<Order> order, int portionIndex);
    void DeliverDish(std::shared_ptr<Order> order, int portionIndex, CookingStation* station);
    bool IsBusy() const { return isTakingOrder || isCooking || isDelivering; }
    // Free: no task and no client in hand.
    bool IsFree() const { return !IsBusy() && !currentTarget; }

    // Plays "idle" half a second from now if the chef is free then.
    void ActivateIdleAnimation();
    void DeactivateIdleAnimation() {}

    // Look.
    void AdjustChefOrientationBasedOnStation(TableLocation location);
    void UpdateSliderPosition();
    void CenterElements();
    int32_t StartingBodyOrder() const { return startingBodyOrder_; }

    // Whether the menu has a dish a client can order at all.
    static bool HasAvailableDish(const MenuManager* menu);

  protected:
    // Creates the client's order once the chef has listened to it.
    virtual void TakeOrderFromClient(eng::GameObject* client);

    eng::PathAgent* Agent() override;
    eng::GameObject* Picture() const override { return spriteChefs.get(); }
    void BeforeStep() override;
    // What the chef does on arrival chooses its next animation.
    void OnPathWalked() override {}

  private:
    eng::Routine MoveToClient(eng::Ref<eng::GameObject> client);
    eng::Routine TakeOrderProcess(eng::Ref<eng::GameObject> client);
    eng::Routine MoveToStationAndCook(std::shared_ptr<Order> order, int portionIndex);
    eng::Routine CookAtStation(std::shared_ptr<Order> order, CookingStation* station,
                               int portionIndex);
    eng::Routine MoveAndDeliverDish(std::shared_ptr<Order> order, int portionIndex,
                                    CookingStation* station);
    void DeliverDishLogic(const std::shared_ptr<Order>& order, int portionIndex);

    void SetRingShown(bool shown);
    void SetRingFill(float remaining, float total);
    void SetShadow(eng::Vec2 local);
    eng::Renderer* Body() const;
    Money CarriedPrice() const;

    bool isTakingOrder = false;
    bool isCooking = false;
    bool isDelivering = false;
    eng::Ref<eng::GameObject> currentTarget;

    eng::Ref<eng::PathAgent> pathAgent_;

    int32_t startingBodyOrder_ = 0;
    std::deque<double> idleDue_;
};

}  // namespace game
