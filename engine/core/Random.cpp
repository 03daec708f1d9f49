/*
 * Turns 32-bit draws from one shared mt19937 into integers and floats, with queued test values
 * taking the place of draws. Both Range overloads deal with an empty range first, then serve the
 * front of their queue, and only then draw through NextBits, so a scripted call leaves the
 * generator where it was. InitState reseeds but keeps the queues; Reset clears them too.
 */
#include "engine/core/Random.h"

#include <algorithm>
#include <cmath>

namespace eng {

void Random::InitState(int seed) { engine_.seed(static_cast<uint32_t>(seed)); }

void Random::Reset() {
    engine_.seed(5489u);
    ClearScript();
}

uint32_t Random::NextBits() { return static_cast<uint32_t>(engine_()); }

int Random::Range(int min, int maxExclusive) {
    if (maxExclusive <= min) return min;
    if (!scriptedInts_.empty()) {
        const int v = scriptedInts_.front();
        scriptedInts_.pop_front();
        return std::clamp(v, min, maxExclusive - 1);
    }
    // Subtracted in 64 bits, as the full int range would overflow an int: INT_MIN to INT_MAX gives
    // 4294967295, which still fits the uint32_t.
    const uint32_t span =
        static_cast<uint32_t>(static_cast<int64_t>(maxExclusive) - static_cast<int64_t>(min));
    // Multiply-shift with rejection of the short last stripe: unbiased, one draw almost always.
    uint64_t m = uint64_t{NextBits()} * span;
    if (static_cast<uint32_t>(m) < span) {
        // This is 2^32 mod span, the count of low words to throw away. For span 6 it is 4, so low
        // words 0 to 3 draw again and each result keeps 715827882 draws.
        const uint32_t threshold = (0u - span) % span;
        while (static_cast<uint32_t>(m) < threshold) m = uint64_t{NextBits()} * span;
    }
    return static_cast<int>(static_cast<int64_t>(min) + static_cast<int64_t>(m >> 32));
}

float Random::Range(float min, float maxInclusive) {
    if (std::isnan(min)) return 0.0f;
    if (!std::isfinite(min) || !std::isfinite(maxInclusive) || !(maxInclusive > min)) return min;
    if (!scriptedFloats_.empty()) {
        const float v = scriptedFloats_.front();
        scriptedFloats_.pop_front();
        return std::isnan(v) ? min : std::clamp(v, min, maxInclusive);
    }
    return FloatFromBits(NextBits(), min, maxInclusive);
}

float Random::FloatFromBits(uint32_t bits, float min, float maxInclusive) {
    if (std::isnan(min)) return 0.0f;
    if (!std::isfinite(min) || !std::isfinite(maxInclusive) || !(maxInclusive > min)) return min;
    // Returned as it is, so rounding in the sum below cannot miss the end.
    if (bits == UINT32_MAX) return maxInclusive;
    const double t = static_cast<double>(bits) / 4294967295.0;
    const double r = static_cast<double>(min) +
                     (static_cast<double>(maxInclusive) - static_cast<double>(min)) * t;
    // Rounding to float may step just past an end.
    return std::clamp(static_cast<float>(r), min, maxInclusive);
}

float Random::value() {
    if (!scriptedFloats_.empty()) {
        const float v = scriptedFloats_.front();
        scriptedFloats_.pop_front();
        return std::isnan(v) ? 0.0f : std::clamp(v, 0.0f, 1.0f);
    }
    return FloatFromBits(NextBits(), 0.0f, 1.0f);
}

void Random::ScriptInts(std::initializer_list<int> values) {
    scriptedInts_.insert(scriptedInts_.end(), values);
}

void Random::ScriptFloats(std::initializer_list<float> values) {
    scriptedFloats_.insert(scriptedFloats_.end(), values);
}

void Random::ClearScript() {
    scriptedInts_.clear();
    scriptedFloats_.clear();
}

size_t Random::ScriptedLeft() { return scriptedInts_.size() + scriptedFloats_.size(); }

}  // namespace eng
