/*
 * Runs a chef's two chains of work as routines that hand over to each other. Taking an order goes
 * from the walk to the client, through a countdown, to the creation of the order; cooking goes
 * from the walk to a station, through a countdown, to the delivery and the payment. Three busy
 * flags and the current target tell the roster whether the chef can take work, so every step that
 * ends a chain early has to clear what it set. Beside the chains, LateUpdate plays delayed idle
 * checks and refreshes the draw order.
 */
#include "game/chefs/ChefAI.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/anim/SkeletonAnimation.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/FieldVisitor.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/nav/PathAgent.h"
#include "engine/ui/Camera.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/Renderer.h"
#include "engine/ui/SpriteRenderer.h"
#include "engine/ui/TextRenderer.h"
#include "game/clients/ClientsMovement.h"
#include "game/clients/QueueController.h"
#include "game/clients/Table.h"
#include "game/feedback/SortingOrderFix.h"
#include "game/income/BoosterMoney.h"
#include "game/kitchen/ActivateAnimationStation.h"
#include "game/kitchen/Dish.h"
#include "game/kitchen/KitchenManager.h"
#include "game/kitchen/MenuManager.h"
#include "game/kitchen/Order.h"
#include "game/money/CurrencyConverter.h"

namespace game {

namespace {

constexpr int kSecondPortionChancePercent = 30;

// Gives null both for a missing client and for one without the component, so callers need a single
// test.
ClientsMovement* WalkerOf(eng::GameObject* client) {
    return client ? client->GetComponent<ClientsMovement>() : nullptr;
}

// Takes the first match in list order. ChefManager::ProcessCookingOrders scans with the same test
// and relies on both finding the same station. The result points into the dish's own list.
CookingStation* FirstFreeStation(Dish* dish) {
    if (!dish) return nullptr;
    for (CookingStation& station : dish->cookingStations)
        if (station.IsOpen() && !station.IsOccupied()) return &station;
    return nullptr;
}

// Null means the station has nothing to animate; callers then skip the animation and carry on
// cooking.
ActivateAnimationStation* StationAnimation(const CookingStation* station) {
    if (!station || !station->mainObject) return nullptr;
    return station->mainObject->GetComponent<ActivateAnimationStation>();
}

void SetShown(const eng::Ref<eng::GameObject>& go, bool shown) {
    if (go) go->SetActive(shown);
}

}  // namespace

// The quoted names are the keys of the editor data and must keep their spelling, odd or not. The
// busy flags, the carried price and the managers found in Start are left out.
void ChefAI::Fields(eng::FieldVisitor& v) {
    v.Field("orderDistance", orderDistance);
    v.Field("orderTakingTime", orderTakingTime);
    v.Field("costDishText", costDishText);
    v.Field("coinSprite", coinSprite);
    v.Field("cookedDish", cookedDish);
    v.Field("mainObjectCostDish", mainObjectCostDish);
    v.Field("audioSource", audioSource);
    v.Field("takeOrder", takeOrder);
    v.Field("getOrder", getOrder);
    v.Field("circleSliderObject", circleSliderObject);
    v.Field("circleSlider", circleSlider);
    v.Field("obkectShadows", obkectShadows);
    v.Field("initionalPositionShadows", initionalPositionShadows);
    v.Field("fliplPositionShadows", fliplPositionShadows);
    v.Field("moveSpeed", moveSpeed);
    v.Field("nextWaypointDistance", nextWaypointDistance);
    v.Field("skeletonAnimation", skeletonAnimation);
    v.Field("spriteChefs", spriteChefs);
    v.Field("meshRenderer", meshRenderer);
    v.Field("sortingOrderBase", sortingOrderBase);
    v.Field("offset", offset);
    v.Field("sliderAnchor", sliderAnchor);
    v.Field("canvasRect", canvasRect);
}

void ChefAI::Start() {
    eng::Engine& engine = eng::Engine::Current();
    queueController = engine.FindObjectOfType<QueueController>();
    kitchenManager = engine.FindObjectOfType<KitchenManager>();
    menuManager = engine.FindObjectOfType<MenuManager>();
    boosterMoney = engine.FindObjectOfType<BoosterMoney>();
    pathAgent_ = GetComponent<eng::PathAgent>();
    // Remembers the picture's scale before anything mirrors it; the facing code works from this
    // copy.
    if (spriteChefs) localScale = spriteChefs->transform().localScale;
    // Must be read before LateUpdate first overwrites the body's order, because deliveries begin
    // by restoring this value.
    if (eng::Renderer* body = Body()) startingBodyOrder_ = body->sortingOrder;
    CenterElements();
}

void ChefAI::LateUpdate() {
    // Delayed idle checks that came due this frame: a chef still free then stands idle.
    const double now = eng::Time::timeAsDouble();
    bool due = false;
    // The delay is the same for every entry, so the queue is in time order and looking at the
    // front is enough. The roster adds an entry each frame while the chef is not busy, about 30
    // waiting at 60 frames a second, and all that are due together start the animation once.
    while (!idleDue_.empty() && idleDue_.front() <= now) {
        idleDue_.pop_front();
        due = true;
    }
    if (due && !IsBusy()) PlayAnimation("idle");

    timer += eng::Time::deltaTime();
    // The draw order is refreshed at intervals, not every frame. The timer restarts from zero and
    // drops the excess: with frames of 0.04 s and an interval of 0.1 s it fires on every third
    // frame, at 0.12 s.
    if (timer >= interval) {
        timer = 0;
        if (eng::Renderer* body = Body())
            body->sortingOrder =
                SortingOrderFix::OrderFor(transform().position().y, sortingOrderBase, offset);
    }
}

void ChefAI::OnDisable() {
    // The checks belong to the chef's routines, which end with the object.
    idleDue_.clear();
}

// ---- Tasks -------------------------------------------------------------------------------------

void ChefAI::TakeOrder(eng::GameObject* client) {
    if (IsBusy()) return;
    currentTarget = client;
    StartCoroutine(MoveToClient(eng::Ref<eng::GameObject>(client)));
}

void ChefAI::StartCooking(std::shared_ptr<Order> order, int portionIndex) {
    if (IsBusy()) return;
    // Set before the routine starts, because the routine clears it again when it finds no free
    // station. The roster reads IsCooking right after this call to decide whether to mark the
    // portion and the station.
    isCooking = true;
    StartCoroutine(MoveToStationAndCook(std::move(order), portionIndex));
}

void ChefAI::DeliverDish(std::shared_ptr<Order> order, int portionIndex, CookingStation* station) {
    if (IsBusy()) return;
    StartCoroutine(MoveAndDeliverDish(std::move(order), portionIndex, station));
}

void ChefAI::ActivateIdleAnimation() { idleDue_.push_back(eng::Time::timeAsDouble() + kIdleDelay); }

// The roster uses this test before handing out clients, and TakeOrderFromClient repeats it because
// the answer may differ by the time the countdown ends.
bool ChefAI::HasAvailableDish(const MenuManager* menu) {
    if (!menu) return false;
    return std::any_of(menu->dishes.begin(), menu->dishes.end(),
                       [](const Dish& d) { return d.IsAvailable(); });
}

eng::Routine ChefAI::MoveToClient(eng::Ref<eng::GameObject> client) {
    isTakingOrder = true;
    ClientsMovement* walker = WalkerOf(client.get());
    Table* table = walker ? walker->CurrentTable() : nullptr;
    // Both the flag and the target are cleared here. A target left behind would make the roster
    // pass over this chef on every later frame.
    if (!walker || !table || !table->OrderPosition) {
        eng::Debug::LogError("Клиент не привязан к столу!");
        isTakingOrder = false;
        currentTarget.reset();
        co_return;
    }
    const eng::Vec3 place = table->OrderPosition->position();
    const eng::Vec3 here = transform().position();
    // The vertical test admits equality, the horizontal one does not.
    if (std::abs(here.y - place.y) <= orderDistance && std::abs(here.x - place.x) < orderDistance) {
        StartCoroutine(TakeOrderProcess(client));
        co_return;
    }
    // The walk lasts many frames, so the callback holds a reference it can test on arrival instead
    // of a bare pointer to the chef.
    eng::Ref<ChefAI> self(this);
    StartCoroutine(MoveTo(place, [self, client] {
        if (self) self->StartCoroutine(self->TakeOrderProcess(client));
    }));
}

// Counts down orderTakingTime with the ring shown, one frame per pass, then creates the order. The
// chef stays busy until the order has been dealt with.
eng::Routine ChefAI::TakeOrderProcess(eng::Ref<eng::GameObject> client) {
    if (ClientsMovement* walker = WalkerOf(client.get())) walker->SetIsBeingServed(true);
    SetRingShown(true);
    UpdateSliderPosition();
    float total = orderTakingTime;
    float remaining = total;
    PlayAnimation("idle");
    while (remaining > 0) {
        // A change of orderTakingTime during the countdown shifts the remaining time by the same
        // amount. With 2 s left of 3, a cut to 2 leaves 1 s of 2, and the ring jumps from a third
        // to a half.
        if (orderTakingTime != total) {
            remaining -= total - orderTakingTime;
            total = orderTakingTime;
        }
        SetRingFill(remaining, total);
        remaining -= eng::Time::deltaTime();
        co_await eng::NextFrame{};
    }
    SetRingShown(false);
    TakeOrderFromClient(client.get());
    // Cleared only after the order is made, so the roster cannot give this chef a new task in
    // between.
    isTakingOrder = false;
    currentTarget.reset();
}

// Picks a random dish for the client, puts it in the cook queue and moves the client on to those
// awaiting food. It is virtual, so a derived chef can replace this step and keep the walk and the
// countdown.
void ChefAI::TakeOrderFromClient(eng::GameObject* client) {
    ClientsMovement* walker = WalkerOf(client);
    if (!HasAvailableDish(menuManager.get())) {
        // Nothing can be ordered yet (no dish bought): the client keeps waiting, unmarked, so it
        // gets its order once a dish is on the menu instead of sitting there for good.
        if (walker) walker->SetIsBeingServed(false);
        if (queueController && client) queueController->AddClientToWaitingList(client);
        eng::Debug::Log("ChefAI: no dish can be ordered yet; the client keeps waiting.");
        return;
    }
    if (Dish* dish = menuManager->GetRandomDish()) {
        std::vector<Dish*> dishes{dish};
        int32_t quantity = 1;
        const auto open = std::count_if(dish->cookingStations.begin(), dish->cookingStations.end(),
                                        [](const CookingStation& s) { return s.IsOpen(); });
        // With fewer than two open stations the order stays at one portion.
        if (open >= 2) {
            // The first order that finds a second station open gets an extra portion without a
            // draw; the flag on the dish keeps this from repeating.
            if (!dish->secondStationOpened) {
                dish->secondStationOpened = true;
                dishes.push_back(dish);
                quantity = 2;
            }
            if (eng::Random::Range(0, 100) < kSecondPortionChancePercent) {
                dishes.push_back(dish);
                quantity = 2;
            }
        }
        if (kitchenManager) kitchenManager->AddOrderToCookQueue(dishes, client, quantity);
        if (walker) walker->DisplayOrder(*dish, quantity);
    }
    if (walker) walker->SetIsOrderTaken(true);
    if (queueController) queueController->AddClientToAwaitingOrders(client);
    if (audioSource && takeOrder) audioSource->PlayOneShot(takeOrder);
}

// Reserves a station, walks there and starts cooking. It runs up to its first wait inside
// StartCooking, so the station is chosen before the roster looks at it.
eng::Routine ChefAI::MoveToStationAndCook(std::shared_ptr<Order> order, int portionIndex) {
    Dish* dish = order && !order->Dishes.empty() ? order->Dishes.front() : nullptr;
    CookingStation* station = FirstFreeStation(dish);
    if (!station) {
        eng::Debug::LogError("Нет доступных станций для приготовления!");
        // This tells the roster that the portion was turned down, so it stays free for another
        // chef.
        isCooking = false;
        co_return;
    }
    // Reserved before the walk, otherwise another chef could choose the same station while this
    // one is on its way.
    station->SetIsOccupied(true);
    if (!station->components.position) {
        // The roster counts this portion as taken and this station as busy once the chef has
        // accepted, so a chef that gave up here would hold both for good: it cooks where it
        // stands instead.
        eng::Debug::LogError("ChefAI: the cooking station of " + dish->nameDish +
                             " has no place to cook at; the chef cooks where it stands.");
        // As after a walk, cooking begins on a later frame, once the roster has marked the
        // portion and the station.
        co_await eng::NextFrame{};
        StartCoroutine(CookAtStation(order, station, portionIndex));
        co_return;
    }
    eng::Ref<ChefAI> self(this);
    StartCoroutine(
        MoveTo(station->components.position->position(), [self, order, station, portionIndex] {
            // The shared pointer in the callback keeps the order alive during the walk; the
            // station is a plain pointer and must outlive it.
            if (self) self->StartCoroutine(self->CookAtStation(order, station, portionIndex));
        }));
}

// Cooks one portion at a station already reserved for this chef, then puts the dish and its price
// in the chef's hands and starts the delivery.
eng::Routine ChefAI::CookAtStation(std::shared_ptr<Order> order, CookingStation* station,
                                   int portionIndex) {
    Dish* dish = order->Dishes.front();
    UpdateSliderPosition();
    SetRingShown(true);
    AdjustChefOrientationBasedOnStation(station->tablePosition);
    PlayAnimation("cooking");
    if (ActivateAnimationStation* anim = StationAnimation(station)) anim->ActivateStationAnim();

    float total = dish->curentPreparationTime;
    float remaining = total;
    while (remaining > 0) {
        // A booster that shortens the dish's time shortens what is left by as much.
        if (dish->curentPreparationTime != total) {
            remaining -= total - dish->curentPreparationTime;
            total = dish->curentPreparationTime;
        }
        SetRingFill(remaining, total);
        remaining -= eng::Time::deltaTime();
        co_await eng::NextFrame{};
    }

    SetRingShown(false);
    SetShown(coinSprite, true);
    if (costDishText) costDishText->gameObject().SetActive(true);
    SetShown(cookedDish, true);
    // From here until the delivery, BeforeStep keeps this sprite's draw order tied to the body's.
    DishSprite = cookedDish ? cookedDish->GetComponent<eng::SpriteRenderer>() : nullptr;
    CenterElements();
    if (DishSprite) DishSprite->sprite = dish->spriteDish;
    // The price is the reward as it stands now, picture or not, so the delivery always has one.
    costDish = dish->currentReward;
    // The label is built from CarriedPrice, the same value the delivery pays out, so a later
    // change of the dish's reward affects neither.
    if (costDishText) costDishText->text = CurrencyConverter::ConvertCurrency(CarriedPrice());
    SetShadow(initionalPositionShadows);
    // The station is free as soon as the food is ready, so another chef can cook there during the
    // delivery.
    station->SetIsOccupied(false);
    // Has to come before DeliverDish, which refuses a busy chef; with the flag still set the dish
    // would never leave.
    isCooking = false;
    DeliverDish(order, portionIndex, station);
}

eng::Routine ChefAI::MoveAndDeliverDish(std::shared_ptr<Order> order, int portionIndex,
                                        CookingStation* station) {
    isDelivering = true;
    // Puts the body back on its starting order for the moment; the next timed refresh in
    // LateUpdate sets it by height again.
    if (eng::Renderer* body = Body()) body->sortingOrder = startingBodyOrder_;
    // The station's animation is stopped here, at the start of the delivery, and not in
    // CookAtStation.
    if (ActivateAnimationStation* anim = StationAnimation(station)) anim->DisableStationAnim();
    ClientsMovement* walker = WalkerOf(order->Client.get());
    if (!walker) {
        eng::Debug::LogError("ClientMovement component not found on the client object");
        isDelivering = false;
        co_return;
    }
    Table* table = walker->CurrentTable();
    if (!table || !table->OrderPosition) {
        eng::Debug::LogError("Клиент не привязан к столу!");
        isDelivering = false;
        co_return;
    }
    eng::Ref<ChefAI> self(this);
    StartCoroutine(MoveTo(table->OrderPosition->position(), [self, order, portionIndex] {
        if (self) self->DeliverDishLogic(order, portionIndex);
    }));
}

// Runs on arrival. Every portion is paid on its own, while serving the client, trying for tips and
// removing the order wait for the last one.
void ChefAI::DeliverDishLogic(const std::shared_ptr<Order>& order, int /*portionIndex*/) {
    eng::GameObject* client = order->Client.get();
    ClientsMovement* walker = WalkerOf(client);
    Dish* dish = order->Dishes.front();
    if (walker) walker->ReceiveDish(*dish);
    SetShown(cookedDish, false);
    SetShown(coinSprite, false);
    // Letting go of the sprite ends the draw order updates in BeforeStep.
    DishSprite.reset();
    if (costDishText) costDishText->gameObject().SetActive(false);
    if (audioSource && getOrder) audioSource->PlayOneShot(getOrder);
    // Must come before the Quantity test below, which decides whether this was the last portion.
    order->PortionDelivered();

    const Money price = CarriedPrice();
    if (boosterMoney) boosterMoney->AddCoinsWithBooster(price, transform().position());
    if (order->Quantity <= 0) {
        // Serving frees the table, so it is read first.
        Table* table = walker ? walker->CurrentTable() : nullptr;
        if (queueController && client) queueController->ClientServed(client);
        // Tips are worked out on the undoubled price.
        if (table && boosterMoney) boosterMoney->CoinDropTryThroughManager(table, price);
        // The caller's shared pointer keeps the order alive while the kitchen drops it from its
        // list.
        if (kitchenManager) kitchenManager->RemoveOrder(order.get());
    }
    isDelivering = false;
    // Arriving plays no animation by itself, because OnPathWalked is empty for chefs, so the
    // return to idle is made here.
    PlayAnimation("idle");
}

// Turns the stored text of the price back into an amount. Text that cannot be parsed is logged and
// counts as zero, so the delivery still finishes and frees the chef.
Money ChefAI::CarriedPrice() const {
    if (auto price = BigIntegerValue::Parse(costDish.text())) return *price;
    eng::Debug::LogError("ChefAI: the carried price \"" + costDish.text() +
                         "\" is not an amount; the portion pays nothing.");
    return 0;
}

// ---- Walking and look --------------------------------------------------------------------------

eng::PathAgent* ChefAI::Agent() {
    // Repeats the lookup while no agent is held, so a walk asked for before Start has run can
    // still find it.
    if (!pathAgent_) pathAgent_ = GetComponent<eng::PathAgent>();
    return pathAgent_.get();
}

// Keeps the carried dish one step behind the body: a body at 4990 puts the dish at 4989. Without a
// dish in hand there is nothing to do.
void ChefAI::BeforeStep() {
    if (!DishSprite) return;
    if (eng::Renderer* body = Body()) DishSprite->sortingOrder = body->sortingOrder - 1;
}

// Mirrors the picture and moves the shadow to suit. The sign is applied to the absolute remembered
// width, so repeated calls do not flip it back: 0.8 gives -0.8 on the left and 0.8 on the right.
// Up and down keep the current facing.
void ChefAI::AdjustChefOrientationBasedOnStation(TableLocation location) {
    eng::Vec3 scale = localScale;
    switch (location) {
        case TableLocation::RightPosition:
            scale.x = std::abs(localScale.x);
            if (spriteChefs) spriteChefs->transform().localScale = scale;
            SetShadow(initionalPositionShadows);
            break;
        case TableLocation::LeftPosition:
            scale.x = -std::abs(localScale.x);
            if (spriteChefs) spriteChefs->transform().localScale = scale;
            SetShadow(fliplPositionShadows);
            break;
        case TableLocation::UpPosition:
        case TableLocation::DownPosition:
            break;
    }
}

// Takes the anchor from the world to the screen and from there into the canvas's own space, where
// the ring is placed. If a part is unset or the conversion fails, the ring stays where it was. It
// is called once per countdown, while the chef stands still.
void ChefAI::UpdateSliderPosition() {
    if (!circleSliderObject || !sliderAnchor || !canvasRect) return;
    const eng::Camera* camera = eng::Camera::main();
    const eng::Vec2 screen =
        eng::RectTransformUtility::WorldToScreenPoint(camera, sliderAnchor->position());
    eng::Vec2 local;
    if (!eng::RectTransformUtility::ScreenPointToLocalPointInRectangle(*canvasRect, screen, camera,
                                                                       local))
        return;
    circleSliderObject->localPosition = {local.x, local.y, 0};
}

void ChefAI::CenterElements() {
    if (!mainObjectCostDish || !costDishText || !coinSprite) return;
    const eng::Transform& label = costDishText->transform();
    // The preferred width is multiplied by the label's scale to match the size it is drawn at.
    const float w = costDishText->preferredWidth() * label.localScale.x;
    const auto* coinRenderer = coinSprite->GetComponent<eng::SpriteRenderer>();
    const float c = coinRenderer ? coinRenderer->bounds().width : 0.0f;
    const float xc = coinSprite->transform().localPosition.x;
    const float xt = label.localPosition.x;
    const float chefX = transform().position().x;
    eng::Vec3 group = mainObjectCostDish->transform().position();
    // Shifts the whole group, so the label and the coin keep their places within it. With w 1, c
    // 0.4, xc -0.5 and xt 0.3 the bracket is 0.5, and a chef at x 4 gets the group at 3.75. A
    // longer price moves it further left.
    group.x = chefX - 0.5f * (0.5f * w + (0.5f * c + xc + xt));
    mainObjectCostDish->transform().SetPosition(group);
}

void ChefAI::SetRingShown(bool shown) {
    if (circleSliderObject) circleSliderObject->gameObject().SetActive(shown);
}

void ChefAI::SetRingFill(float remaining, float total) {
    if (!circleSlider) return;
    // The ring fills as time runs out: 1 s left of 4 gives 0.75. A total of zero shows a full ring
    // and avoids dividing by zero.
    circleSlider->fillAmount = total > 0 ? 1 - remaining / total : 1.0f;
}

void ChefAI::SetShadow(eng::Vec2 local) {
    if (obkectShadows) obkectShadows->transform().localPosition = {local.x, local.y, 0};
}

// The result is null when neither renderer is set, so callers test it before use.
eng::Renderer* ChefAI::Body() const {
    if (meshRenderer) return meshRenderer.get();
    return skeletonAnimation.get();
}

}  // namespace game
