#pragma once
// Every coin amount of the game: an exact, signed integer of any size. Including the big-integer
// header is slow to compile, so only the files that do arithmetic on money include this one.
//
// Write `Money(a * b)` rather than `auto x = a * b;`: the arithmetic builds expressions that must
// be turned into a Money before they are stored or printed.
// GCC 12 warns in release builds that the decimal text conversion inside the big-integer header
// copies overlapping memory (-Wrestrict); it copies into a fresh string, so the warning is false.
// It is silenced for that header's own code only.
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wrestrict"
#endif
#include <boost/multiprecision/cpp_int.hpp>
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic pop
#endif

namespace game {

using Money = boost::multiprecision::cpp_int;

}  // namespace game
