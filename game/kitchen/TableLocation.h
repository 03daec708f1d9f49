#pragma once
// The side of its station a chef faces while cooking.
#include <span>
#include <string_view>

namespace game {

enum class TableLocation { LeftPosition = 0, RightPosition = 1, UpPosition = 2, DownPosition = 3 };

std::span<const std::string_view> EnumNames(TableLocation);

}  // namespace game
