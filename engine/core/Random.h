#pragma once
// The game's one seeded random generator. Integer ranges leave out the upper end, float ranges
// include both. The mapping from raw bits to ranges is our own, so a seed gives the same
// sequence with every compiler and standard library.
#include <cstdint>
#include <deque>
#include <initializer_list>
#include <random>

namespace eng {

class Random {
  public:
    static void InitState(int seed);
    // A fixed seed and no scripted values: the state every test starts from.
    static void Reset();

    // Uniform in [min, maxExclusive); min itself when the range is empty.
    static int Range(int min, int maxExclusive);
    // Uniform in [min, maxInclusive], both ends possible; min when the range is empty or
    // reversed, and never NaN.
    static float Range(float min, float maxInclusive);
    // Uniform in [0, 1], both ends possible.
    static float value();

    // Tests queue the next results. A scripted int serves the next integer Range, a scripted
    // float the next float Range or value(); each is clamped into the range it serves.
    // An empty integer range returns min without taking anything from the queue or the
    // generator.
    static void ScriptInts(std::initializer_list<int> values);
    static void ScriptFloats(std::initializer_list<float> values);
    static void ClearScript();
    static size_t ScriptedLeft();

    // How 32 random bits become a float of [min, maxInclusive]: all zeros give min, all ones
    // give maxInclusive. Public so that both ends can be checked.
    static float FloatFromBits(uint32_t bits, float min, float maxInclusive);

  private:
    static uint32_t NextBits();

    static inline std::mt19937 engine_{5489u};
    static inline std::deque<int> scriptedInts_;
    static inline std::deque<float> scriptedFloats_;
};

}  // namespace eng
