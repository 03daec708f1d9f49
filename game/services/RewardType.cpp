/*
 * Maps RewardType values to names by position, so kNames must keep the order of the enum's values.
 */
#include "game/services/RewardType.h"

#include <array>

namespace game {

std::span<const std::string_view> EnumNames(RewardType) {
    static constexpr std::array<std::string_view, 3> kNames{
        "MoneyBooster", "OfflineEarningsMultiplier", "LargeMoneyReward"};
    return kNames;
}

std::string RewardTypeName(RewardType kind) {
    const auto names = EnumNames(kind);
    const auto i = static_cast<size_t>(kind);
    // A negative value turns into a huge index and fails this test too, so -1 comes out as "-1".
    if (i < names.size()) return std::string(names[i]);
    return std::to_string(static_cast<int32_t>(kind));
}

}  // namespace game
