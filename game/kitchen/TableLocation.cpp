/*
 * Lists the enum's names in the order of its values, so that value 2 reads "UpPosition".
 */
#include "game/kitchen/TableLocation.h"

#include <array>

namespace game {

std::span<const std::string_view> EnumNames(TableLocation) {
    // Static, because the returned span only points at the array.
    static constexpr std::array<std::string_view, 4> kNames{"LeftPosition", "RightPosition",
                                                            "UpPosition", "DownPosition"};
    return kNames;
}

}  // namespace game
