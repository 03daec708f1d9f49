/*
 * Lists the names in enumerator order, so a value is its name's index: Слон is 1.
 */
#include "game/clients/ClientType.h"

#include <array>

namespace game {

std::span<const std::string_view> EnumNames(ClientType) {
    static constexpr std::array<std::string_view, 2> names{"Заяц", "Слон"};
    return names;
}

}  // namespace game
