#pragma once
// The chef roster: the restaurant's chef slots and the chefs at work. Every frame it hands each
// free chef a task (a waiting client first, else a portion to cook); it applies the saved chef
// records when the scene starts, saves them whenever a slot changes, and brings a bought chef
// into play when its gift box is opened.
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "game/chefs/ChefPrefabData.h"

namespace game {

class ChefAI;
class KitchenManager;
class MenuManager;
class QueueController;

class ChefManager : public eng::Behaviour {
  public:
    // Editor data.
    std::vector<eng::Ref<ChefAI>> chefs;  // the chefs at work, in dispatch order
    eng::Ref<QueueController> queueController;
    eng::Ref<KitchenManager> kitchenManager;
    std::vector<ChefPrefabData> chefPrefabData;  // slot order is the order of the saved records
    float baseChefSpeed = 5;

    float BaseChefSpeed() const { return baseChefSpeed; }

    void Fields(eng::FieldVisitor& v) override;
    void Start() override;
    void Update() override;

    void AddChef(ChefAI* chef);
    void ActivateChefFromGiftBox(eng::GameObject* box);
    // The new-chef booster: the first slot not yet bought is bought and its box shown.
    void ActivateFirstInactiveGiftBox();
    std::vector<eng::GameObject*> ChefPrefabs() const;
    void SaveChefData();

  private:
    void AssignTasks();
    void ProcessCookingOrders(ChefAI& chef);
    void LoadChefData();

    eng::Ref<MenuManager> menuManager_;
};

}  // namespace game
