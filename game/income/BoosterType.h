#pragma once
// What a booster of the shop does when it is bought.
#include <span>
#include <string_view>

namespace game {

enum class BoosterType {
    NewTable = 0,
    NewChef = 1,
    IncreaseAllReward = 2,
    IncreaseSpecificReward = 3,
    DecreaseCookingTime = 4,
    IncreaseChefSpeed = 5,
};

std::span<const std::string_view> EnumNames(BoosterType);

}  // namespace game
