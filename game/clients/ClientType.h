#pragma once
// The kinds of clients that come to the restaurant.
#include <span>
#include <string_view>

namespace game {

enum class ClientType { Заяц = 0, Слон = 1 };

std::span<const std::string_view> EnumNames(ClientType);

}  // namespace game
