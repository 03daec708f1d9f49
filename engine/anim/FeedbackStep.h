#pragma once
// One timed step of a feedback sequence, as scenes write it: wait `delay`, then act over
// `duration` on `target` (the sequence's own object when unset).
#include <span>
#include <string_view>

#include "engine/core/FieldVisitor.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace eng {

class GameObject;
struct AudioClip;

enum class FeedbackStepKind {
    Position,    // local position, from -> to
    Scale,       // local scale, from -> to
    Color,       // colour of the target's IColorTarget, fromColor -> toColor
    Alpha,       // only its alpha, fromValue -> toValue
    Fill,        // fill amount of the target's IFillTarget, fromValue -> toValue
    Activate,    // at the step's start; its duration is then a wait
    Deactivate,  // likewise; deactivating the sequence's own object ends the play there
    Sound,       // `clip` as a one-shot on the target's AudioSource, or the source's own clip
    Hold,        // the play waits here until Resume, then waits `duration`
    Destroy,     // destroys the target at the end of the frame
};
std::span<const std::string_view> EnumNames(FeedbackStepKind);

enum class FeedbackEase { Linear, In, Out, InOut };
std::span<const std::string_view> EnumNames(FeedbackEase);

struct FeedbackStep {
    FeedbackStepKind kind = FeedbackStepKind::Scale;
    float delay = 0;
    float duration = 0;
    Ref<GameObject> target;
    FeedbackEase ease = FeedbackEase::Linear;
    // Tweens start from the target's value at the step's start instead of `from`.
    bool fromCurrent = false;
    Vec3 from{};
    Vec3 to{1, 1, 1};
    Color fromColor{};
    Color toColor{};
    float fromValue = 0;
    float toValue = 1;
    const AudioClip* clip = nullptr;
    float volume = 1;

    void Fields(FieldVisitor& v);
    // Delay plus duration, negative values counting as none.
    float Length() const;
    bool IsTween() const;

    static float Ease(FeedbackEase ease, float t);
};

}  // namespace eng
