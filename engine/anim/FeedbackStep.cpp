/*
 * Holds what a step knows without running: the text names of its enums, its fields, its length and
 * its easing curve. The sequence asks IsTween whether to write values over the duration or just
 * wait it out.
 */
#include "engine/anim/FeedbackStep.h"

#include <algorithm>
#include <array>

#include "engine/core/GameObject.h"

namespace eng {

// The parameter only picks the overload. The names stand in the order of the enum's values, so a
// new kind needs its name at the same place; the array is static because the returned span points
// into it.
std::span<const std::string_view> EnumNames(FeedbackStepKind) {
    static constexpr std::array<std::string_view, 10> kNames{
        "position", "scale",      "color", "alpha", "fill",
        "activate", "deactivate", "sound", "hold",  "destroy"};
    return kNames;
}

std::span<const std::string_view> EnumNames(FeedbackEase) {
    static constexpr std::array<std::string_view, 4> kNames{"linear", "in", "out", "inOut"};
    return kNames;
}

void FeedbackStep::Fields(FieldVisitor& v) {
    v.Field("kind", kind);
    v.Field("delay", delay);
    v.Field("duration", duration);
    v.Field("target", target);
    v.Field("ease", ease);
    v.Field("fromCurrent", fromCurrent);
    v.Field("from", from);
    v.Field("to", to);
    v.Field("fromColor", fromColor);
    v.Field("toColor", toColor);
    v.Field("fromValue", fromValue);
    v.Field("toValue", toValue);
    v.Field("clip", clip);
    v.Field("volume", volume);
}

float FeedbackStep::Length() const { return std::max(0.0f, delay) + std::max(0.0f, duration); }

bool FeedbackStep::IsTween() const {
    switch (kind) {
        case FeedbackStepKind::Position:
        case FeedbackStepKind::Scale:
        case FeedbackStepKind::Color:
        case FeedbackStepKind::Alpha:
        case FeedbackStepKind::Fill:
            return true;
        default:
            return false;
    }
}

float FeedbackStep::Ease(FeedbackEase ease, float t) {
    t = std::clamp(t, 0.0f, 1.0f);
    switch (ease) {
        case FeedbackEase::In:
            return t * t;
        case FeedbackEase::Out:
            return 1 - (1 - t) * (1 - t);
        case FeedbackEase::InOut:
            return t < 0.5f ? 2 * t * t : 1 - 2 * (1 - t) * (1 - t);
        case FeedbackEase::Linear:
            break;
    }
    return t;
}

}  // namespace eng
