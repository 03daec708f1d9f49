#include "engine/audio/ClipSynthesizer.h"

#include <algorithm>
#include <cmath>

namespace eng {

namespace {
constexpr double kTwoPi = 6.283185307179586;
constexpr float kLevel = 0.3f;

double Sine(double f, double t) { return std::sin(kTwoPi * f * t); }

// Short fades at both ends keep a clip from clicking when it starts and stops.
double Edges(double t, double length) {
    constexpr double kFade = 0.005;
    double in = std::min(1.0, t / kFade);
    double out = std::min(1.0, (length - t) / kFade);
    return std::max(0.0, std::min(in, out));
}
}  // namespace

float ClipSynthesizer::Sample(std::string_view recipe, float frequency, float length, double t) {
    if (t < 0 || t >= length || length <= 0) return 0.0f;
    double f = frequency > 0 ? frequency : 440.0;
    double edge = Edges(t, length);
    double s;
    if (recipe == "click") {
        // A bright, fast-decaying square tick.
        s = (Sine(f * 2, t) >= 0 ? 1.0 : -1.0) * std::exp(-t * 60.0);
    } else if (recipe == "coin") {
        // Two rising tones, the second a fifth above the first.
        double tone = t < 0.08 ? f : f * 1.5;
        s = Sine(tone, t) * std::exp(-t * 6.0);
    } else if (recipe == "chord") {
        s = (Sine(f, t) + Sine(f * 1.259921, t) + Sine(f * 1.498307, t)) / 3.0 * std::exp(-t * 2.0);
    } else if (recipe == "music") {
        // A gentle arpeggio of quarter-second notes that loops with the clip.
        static constexpr int kSteps[] = {0, 4, 7, 12, 7, 4, 0, -5};
        constexpr double kNote = 0.25;
        int index = static_cast<int>(t / kNote) % 8;
        double inNote = std::fmod(t, kNote);
        double tone = f * std::pow(2.0, kSteps[index] / 12.0);
        s = 0.5 * Sine(tone, t) * std::exp(-inNote * 4.0);
    } else {
        s = Sine(f, t);
    }
    return static_cast<float>(s * edge * kLevel);
}

}  // namespace eng
