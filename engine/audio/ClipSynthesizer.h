#pragma once
// Makes a clip's sound from its recipe ("beep", "click", "coin", "chord", "music"), so the game
// ships no recorded audio. The same samples serve the desktop device and headless mixing.
#include <string_view>

namespace eng {

class ClipSynthesizer {
  public:
    // The mono sample at `t` seconds into a clip of `length` seconds, roughly within [-0.5, 0.5];
    // silence before 0 and from `length` on. Unknown recipes sound as a beep.
    static float Sample(std::string_view recipe, float frequency, float length, double t);
};

}  // namespace eng
