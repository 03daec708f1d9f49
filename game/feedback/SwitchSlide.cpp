/*
 * Puts a switch into its on or off look, either at once or as a coroutine that moves the handle
 * linearly. It works on the Look it is given and keeps no state between calls. The caller
 * therefore has to see that only one slide runs per switch.
 */
#include "game/feedback/SwitchSlide.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace game {

namespace {

eng::RectTransform* HandleRect(const SwitchSlide::Look& look) {
    eng::Image* handle = look.handle.get();
    return handle ? handle->rectTransform() : nullptr;
}

}  // namespace

void SwitchSlide::SetSprites(const Look& look, bool isOn) {
    if (eng::Image* bg = look.background.get())
        bg->sprite = isOn ? look.activeBackground : look.inactiveBackground;
    if (eng::Image* handle = look.handle.get())
        handle->sprite = isOn ? look.activeHandle : look.inactiveHandle;
}

void SwitchSlide::Jump(const Look& look, bool isOn) {
    if (eng::RectTransform* rect = HandleRect(look)) {
        eng::Vec2 p = rect->anchoredPosition();
        rect->SetAnchoredPosition({isOn ? kOnX : kOffX, p.y});
    }
}

eng::Routine SwitchSlide::Run(Look look, bool isOn, float duration) {
    eng::RectTransform* rect = HandleRect(look);
    if (!rect) co_return;
    const eng::Vec2 start = rect->anchoredPosition();
    const eng::Vec2 end{isOn ? kOnX : kOffX, start.y};
    float elapsed = 0;
    while (elapsed < duration) {
        // The switch's objects may go away with their scene while a slide still runs.
        rect = HandleRect(look);
        if (!rect) co_return;
        SetSprites(look, isOn);
        // Sliding on over 0.25 s from x -82, an elapsed 0.125 s gives t 0.5 and x -41.
        const float t = std::clamp(elapsed / duration, 0.0f, 1.0f);
        rect->SetAnchoredPosition(start + (end - start) * t);
        elapsed += eng::Time::deltaTime();
        co_await eng::NextFrame{};
    }
    // The loop ends without drawing t = 1, so the exact end position is set here.
    if ((rect = HandleRect(look))) rect->SetAnchoredPosition(end);
}

}  // namespace game
