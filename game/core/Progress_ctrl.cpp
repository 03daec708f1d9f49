#include "game/core/Progress_ctrl.h"

#include <algorithm>

#include "engine/core/FieldVisitor.h"
#include "engine/ui/RectTransform.h"

namespace game {

void Progress_ctrl::Fields(eng::FieldVisitor& v) {
    v.Field("Fill", Fill);
    v.Field("progress", progress);
}

void Progress_ctrl::Start() {
    if (auto* parent = dynamic_cast<eng::RectTransform*>(transform().parent()))
        Init_Width = parent->rect().width;
}

void Progress_ctrl::Update() {
    if (progress > 1) progress = 1;
    // A fifth of the remaining gap each frame, whatever the frame time: an ease-out.
    p = p + (progress - p) * 0.2f;
    const float c = std::clamp(p, 0.0f, 1.0f);
    if (Fill) Fill->SetOffsetMax({-(1 - c) * Init_Width, 1});
}

}  // namespace game
