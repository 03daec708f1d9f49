/*
 * Runs a gift box from the tap to the release of its chef. Start detaches the pointer and sets the
 * box's sorting; a tap plays the effects at once, swaps the picture and starts a coroutine, which
 * passes the box's own object to the chef manager after kOpenDelay. The object references are
 * tested before use, so a box without smoke, pulse or pointer still opens.
 */
#include "game/chefs/GiftBoxClickHandler.h"

#include "engine/anim/FeedbackSequence.h"
#include "engine/core/Engine.h"
#include "engine/core/FieldVisitor.h"
#include "engine/core/Transform.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/SpriteRenderer.h"
#include "game/chefs/ChefManager.h"
#include "game/feedback/ClickSoundPrefabsManager.h"
#include "game/feedback/SortingOrderFix.h"
#include "game/feedback/VibrationManager.h"

namespace game {

void GiftBoxClickHandler::Fields(eng::FieldVisitor& v) {
    v.Field("chefManager", chefManager);
    v.Field("TutorArrow", TutorArrow);
    v.Field("smokeBoom", smokeBoom);
    v.Field("sortingOrderFix", sortingOrderFix);
    v.Field("spriteOpenBox", spriteOpenBox);
    v.Field("boxChefRender", boxChefRender);
    v.Field("animAlpha", animAlpha);
}

void GiftBoxClickHandler::Start() {
    // The pointer stays where it is when the box goes.
    if (TutorArrow) TutorArrow->transform().SetParent(nullptr);
    if (sortingOrderFix) sortingOrderFix->SetSorting();
}

void GiftBoxClickHandler::OnMouseDown() {
    eng::EventSystem* events = eng::EventSystem::current();
    // A tap that lands on interface drawn over the box must not open the box too.
    if (events && events->IsPointerOverGameObject()) return;
    if (smokeBoom) {
        // Detached before it is shown, so the smoke does not vanish with the box.
        smokeBoom->transform().SetParent(nullptr);
        smokeBoom->SetActive(true);
    }
    if (TutorArrow) eng::Destroy(TutorArrow.get());
    VibrationManager::Vibrate();
    if (ClickSoundPrefabsManager* sounds = ClickSoundPrefabsManager::InstanceSoundBoxManager.get())
        sounds->PlayOpenBoxClip();
    if (animAlpha) animAlpha->Play();
    if (boxChefRender) boxChefRender->sprite = spriteOpenBox;
    StartCoroutine(AnimOpenChefBox());
}

eng::Routine GiftBoxClickHandler::AnimOpenChefBox() {
    co_await eng::WaitForSeconds{kOpenDelay};
    if (chefManager) chefManager->ActivateChefFromGiftBox(&gameObject());
}

}  // namespace game
