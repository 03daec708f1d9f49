#pragma once
// One output group of a mixer ("Music", "Sounds") and the exposed parameter that sets its volume
// in decibels.
#include <string>

#include "engine/core/FieldVisitor.h"

namespace eng {

struct AudioMixerGroup {
    std::string name;
    std::string volumeParameter;
    float volume = 0;  // dB

    void Fields(FieldVisitor& v) {
        v.Field("name", name);
        v.Field("volumeParameter", volumeParameter);
        v.Field("volume", volume);
    }
};

}  // namespace eng
