#pragma once
// Every coin amount of the game: an exact, signed integer of any size. Including the big-integer
// header is slow to compile, so only the files that do arithmetic on money include this one.
//
// Write `Money(a * b)` rather than `auto x = a * b;`: the arithmetic builds expressions that must
// be turned into a Money before they are stored or printed.
#include <boost/multiprecision/cpp_int.hpp>

namespace game {

using Money = boost::multiprecision::cpp_int;

}  // namespace game
