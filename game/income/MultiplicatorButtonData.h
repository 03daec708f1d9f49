#pragma once
// One booster of the level's shop: its price, what it does, its picture and texts, and, once the
// scene runs, whether it has been bought and the shop button made for it.
#include <cstdint>
#include <string>

#include "engine/core/Object.h"
#include "game/income/BoosterType.h"
#include "game/money/BigIntegerValue.h"

namespace eng {
class FieldVisitor;
class GameObject;
struct Sprite;
}  // namespace eng

namespace game {

class BoosterButtonUI;

struct MultiplicatorButtonData {
    // Editor data.
    std::string descripyionBooster;  // the designer's note; never shown
    BigIntegerValue cost;
    BoosterType boosterType = BoosterType::NewTable;
    const eng::Sprite* boosterSprite = nullptr;
    std::string descriptionKey;
    std::string effectKey;
    // The dish of the reward and cooking-time boosters.
    std::string specificDishName;
    // Tables to open, the reward factor, or the chef speed factor, by kind.
    float universalValueForQuantity = 0;

    // Bought: switched on when the scene loads the save or on purchase, never off. It is not
    // scene data, so no scene can start with a booster bought that the save does not know of.
    bool multiplicatorUsed = false;
    // The position in the shop's list, set when the scene starts; the number the save keeps.
    int32_t id_Bosster = 0;
    eng::Ref<eng::GameObject> buttonMain;
    // Empty for a booster bought before the scene started.
    eng::Ref<BoosterButtonUI> buttonUI;

    void Fields(eng::FieldVisitor& v);
};

}  // namespace game
