/*
 * Credits diamonds to the wallet at once, then flies an icon from a world position and refreshes
 * the counter when it lands. Both public calls meet in CreditAndFly, which skips the flight when
 * there is no start point or free icon. An icon's active flag marks it as taken, so Fly switches
 * it on at the start and off at the end.
 */
#include "game/feedback/DiamondSplashAnimator.h"

#include "engine/anim/FeedbackSequence.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "game/kitchen/Dish.h"
#include "game/money/DiamondManager.h"

namespace game {

void DiamondSplashAnimator::Fields(eng::FieldVisitor& v) {
    v.Field("dishPositions", dishPositions);
    v.Field("diamondIcons", diamondIcons);
    v.Field("countEarnDiamonds", countEarnDiamonds);
    v.Field("mainDimondPanel", mainDimondPanel);
    v.Field("screenSpaceCanvas", screenSpaceCanvas);
    v.Field("mainCamera", mainCamera);
    v.Field("diamondManager", diamondManager);
    v.Field("takeDiamond", takeDiamond);
}

void DiamondSplashAnimator::AnimateDiamondFly(const std::string& dishName,
                                              const std::vector<Dish>& dishes) {
    // Stays null when no dish matches or the match has no position; the diamonds are then credited
    // without a flight.
    const eng::Vec3* start = nullptr;
    eng::Vec3 point;
    for (size_t i = 0; i < dishes.size(); ++i) {
        if (dishes[i].nameDish != dishName) continue;
        if (i < dishPositions.size() && dishPositions[i]) {
            point = dishPositions[i]->position();
            start = &point;
        }
        // Only the first dish with this name counts: a match at index 2 uses dishPositions[2], and
        // later namesakes are not tried.
        break;
    }
    CreditAndFly(countEarnDiamonds, start);
}

void DiamondSplashAnimator::GrandDiamonds(int32_t count, eng::Vec3 startPosition) {
    CreditAndFly(count, &startPosition);
}

eng::GameObject* DiamondSplashAnimator::FreeIcon() const {
    for (const auto& icon : diamondIcons)
        if (icon && !icon->activeSelf()) return icon.get();
    return nullptr;
}

void DiamondSplashAnimator::CreditAndFly(int32_t amount, const eng::Vec3* start) {
    // Credited before the icon is chosen, so the amount does not depend on a flight starting or
    // finishing.
    diamondManager->AddDiamondsSplashAnim(amount);
    eng::GameObject* icon = start ? FreeIcon() : nullptr;
    if (!icon || !isActiveAndEnabled()) {
        // With no flight to land, the counter has to be refreshed here.
        diamondManager->UpdateDiamondsUI();
        return;
    }
    StartCoroutine(Fly(icon, *start));
}

eng::Vec3 DiamondSplashAnimator::CanvasPointOver(eng::Vec3 world) const {
    const eng::Camera* cam = mainCamera.get();
    if (!cam) cam = eng::Camera::main();
    eng::Vec2 screen = eng::RectTransformUtility::WorldToScreenPoint(cam, world);
    const eng::Canvas& canvas = *screenSpaceCanvas;
    auto* rect = dynamic_cast<eng::RectTransform*>(&canvas.transform());
    // Remains zero if the canvas has no RectTransform, which makes the result the canvas's own
    // origin.
    eng::Vec2 local{};
    if (rect)
        eng::RectTransformUtility::ScreenPointToLocalPointInRectangle(*rect, screen,
                                                                      canvas.eventCamera(), local);
    // The point goes from world to screen, to the canvas's local plane, and back to world space,
    // because Fly sets a world position.
    return canvas.transform().TransformPoint({local.x, local.y, 0});
}

eng::Routine DiamondSplashAnimator::Fly(eng::Ref<eng::GameObject> icon, eng::Vec3 start) {
    eng::Transform& t = icon->transform();
    t.SetPosition(CanvasPointOver(start));
    t.localScale = {kIconScale, kIconScale, t.localScale.z};
    // Switched on after being placed and scaled, so it does not appear where its last flight
    // ended.
    icon->SetActive(true);
    // An icon without a sequence keeps 0 here and goes on to the landing steps without a timed
    // flight.
    float duration = 0;
    if (auto* flight = icon->GetComponent<eng::FeedbackSequence>()) {
        flight->Play();
        duration = flight->TotalDuration();
    }
    co_await eng::WaitForSeconds{duration};
    if (mainDimondPanel) mainDimondPanel->Play();
    // The wallet may be gone before the icon lands (the level scene closing around the flight).
    if (diamondManager) diamondManager->UpdateDiamondsUI();
    if (takeDiamond) takeDiamond->Play();
    if (icon) icon->SetActive(false);
}

}  // namespace game
