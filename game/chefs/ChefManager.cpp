#include "game/chefs/ChefManager.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/FieldVisitor.h"
#include "engine/core/Transform.h"
#include "game/chefs/ChefAI.h"
#include "game/clients/ClientsMovement.h"
#include "game/clients/QueueController.h"
#include "game/core/GameDataManager.h"
#include "game/core/SaveSystem.h"
#include "game/kitchen/Dish.h"
#include "game/kitchen/KitchenManager.h"
#include "game/kitchen/MenuManager.h"
#include "game/kitchen/Order.h"

namespace game {

namespace {

ChefAI* ChefOf(const ChefPrefabData& slot) {
    return slot.chefPrefab ? slot.chefPrefab->GetComponent<ChefAI>() : nullptr;
}

}  // namespace

void ChefManager::Fields(eng::FieldVisitor& v) {
    v.Field("chefs", chefs);
    v.Field("queueController", queueController);
    v.Field("kitchenManager", kitchenManager);
    v.Field("chefPrefabData", chefPrefabData);
    v.Field("baseChefSpeed", baseChefSpeed);
}

void ChefManager::Start() {
    menuManager_ = eng::FindObjectOfType<MenuManager>();
    for (const ChefPrefabData& slot : chefPrefabData)
        if (ChefAI* chef = ChefOf(slot)) chef->SetMoveSpeed(baseChefSpeed);
    LoadChefData();
}

void ChefManager::Update() { AssignTasks(); }

void ChefManager::LoadChefData() {
    const GameDataManager* manager = GameDataManager::Instance.get();
    if (!manager) return;  // a level opened without the loading scene keeps its scene state
    const std::vector<ChefData>& records = manager->GetChefData();
    // Records of another roster say nothing about this one; the next save writes a full list.
    if (records.empty() || records.size() != chefPrefabData.size()) return;
    for (size_t i = 0; i < records.size(); ++i) {
        ChefPrefabData& slot = chefPrefabData[i];
        ChefAI* chef = ChefOf(slot);
        if (!chef) continue;
        const ChefData& record = records[i];
        float speed = record.MoveSpeed;
        if (!std::isfinite(speed) || speed <= 0) {
            // A chef that cannot move would hold its task for the rest of the game.
            eng::Debug::LogWarning("ChefManager: the saved speed of chef slot " +
                                   std::to_string(i) + " is not usable; the base speed is used.");
            speed = baseChefSpeed;
        }
        chef->SetMoveSpeed(speed);
        slot.chefPrefab->SetActive(record.IsPurchased || record.IsActive);
        slot.isActive = record.IsActive;
        slot.isPurchased = record.IsPurchased;
        if (slot.isActive || slot.isPurchased) AddChef(chef);
    }
}

void ChefManager::AddChef(ChefAI* chef) {
    if (!chef) return;
    for (const auto& c : chefs)
        if (c.get() == chef) return;
    chefs.emplace_back(chef);
}

void ChefManager::AssignTasks() {
    // Clients are handed out only while the menu has a dish to order; until then they wait.
    const bool canOrder = ChefAI::HasAvailableDish(menuManager_.get());
    for (size_t n = 0; n < chefs.size(); ++n) {
        ChefAI* chef = chefs[n].get();
        // A chef whose object is off has no routines to work with, and one that has not
        // started yet has not found the queue and the kitchen.
        if (!chef || !chef->gameObject().activeInHierarchy() || !chef->HasStarted()) continue;
        if (chef->IsBusy()) continue;
        chef->ActivateIdleAnimation();
        if (chef->CurrentTarget()) continue;
        if (queueController && canOrder && queueController->HasWaitingClients()) {
            eng::GameObject* client = queueController->GetNextWaitingClient();
            ClientsMovement* walker = client ? client->GetComponent<ClientsMovement>() : nullptr;
            if (walker && !walker->IsOrderTaken()) chef->TakeOrder(client);
            continue;
        }
        if (kitchenManager && kitchenManager->HasOrdersToCook()) ProcessCookingOrders(*chef);
    }
}

void ChefManager::ProcessCookingOrders(ChefAI& chef) {
    for (const std::shared_ptr<Order>& order : kitchenManager->GetOrdersQueue()) {
        // Every portion of an order is the same dish, so only its first free one can be handed
        // out; when that finds no station, none of the others would either.
        const int portion = order->FirstFreePortion();
        Dish* dish = order->Dishes.empty() ? nullptr : order->Dishes.front();
        if (portion < 0 || !dish) continue;
        for (CookingStation& station : dish->cookingStations) {
            if (!station.IsOpen() || station.IsOccupied()) continue;
            // The chef picks the same station inside StartCooking, before it is marked.
            chef.StartCooking(order, portion);
            // A chef that turned the portion down leaves it and the station to the next one.
            if (!chef.IsCooking()) return;
            station.SetIsOccupied(true);
            order->MarkPortionInProgress(portion);
            return;
        }
    }
}

void ChefManager::ActivateFirstInactiveGiftBox() {
    auto slot = std::find_if(chefPrefabData.begin(), chefPrefabData.end(),
                             [](const ChefPrefabData& s) { return !s.isPurchased; });
    if (slot == chefPrefabData.end() || !slot->giftBox) return;
    slot->isPurchased = true;
    slot->giftBox->SetActive(true);
    SaveChefData();
}

void ChefManager::ActivateChefFromGiftBox(eng::GameObject* box) {
    auto slot = std::find_if(chefPrefabData.begin(), chefPrefabData.end(),
                             [box](const ChefPrefabData& s) { return box && s.giftBox == box; });
    if (slot == chefPrefabData.end() || !slot->isPurchased || slot->isActive || !slot->chefPrefab) {
        eng::Debug::Log("Повар не может быть активирован из этой коробки!");
        return;
    }
    slot->chefPrefab->transform().SetPosition(box->transform().position());
    box->SetActive(false);
    slot->chefPrefab->SetActive(true);
    slot->isActive = true;
    if (ChefAI* chef = ChefOf(*slot)) AddChef(chef);
    SaveChefData();
}

std::vector<eng::GameObject*> ChefManager::ChefPrefabs() const {
    std::vector<eng::GameObject*> out;
    out.reserve(chefPrefabData.size());
    for (const ChefPrefabData& slot : chefPrefabData) out.push_back(slot.chefPrefab.get());
    return out;
}

void ChefManager::SaveChefData() {
    GameData data = SaveSystem::LoadGameData();
    data.chefsData.clear();
    for (const ChefPrefabData& slot : chefPrefabData) {
        const ChefAI* chef = ChefOf(slot);
        data.chefsData.push_back(
            {chef ? chef->MoveSpeed() : 1.0f, slot.isActive, slot.isPurchased});
    }
    SaveSystem::SaveGameData(data);
}

}  // namespace game
