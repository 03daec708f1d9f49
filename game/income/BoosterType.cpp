/*
 * Supplies the printable names of the booster kinds, stored in enumerator order so that a kind's
 * number is its index: 4 gives DecreaseCookingTime.
 */
#include "game/income/BoosterType.h"

#include <array>

namespace game {

std::span<const std::string_view> EnumNames(BoosterType) {
    // Static storage keeps the returned span valid after the call.
    static constexpr std::array<std::string_view, 6> kNames{"NewTable",
                                                            "NewChef",
                                                            "IncreaseAllReward",
                                                            "IncreaseSpecificReward",
                                                            "DecreaseCookingTime",
                                                            "IncreaseChefSpeed"};
    return kNames;
}

}  // namespace game
