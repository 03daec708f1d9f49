#pragma once
// The kinds of reward a rewarded video pays: the double-money booster, the doubled offline
// earnings and the big coin reward.
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace game {

enum class RewardType : int32_t {
    MoneyBooster = 0,
    OfflineEarningsMultiplier = 1,
    LargeMoneyReward = 2,
};

std::span<const std::string_view> EnumNames(RewardType);
// "MoneyBooster", ...; the number for a value outside the kinds.
std::string RewardTypeName(RewardType kind);

}  // namespace game
