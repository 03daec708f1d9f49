/*
 * Opens a station in two stages. A tap outside the interface reaches ActivateStationOpen, which
 * plays the effects and swaps the sprite at once, and the coroutine AnimOpenBox then asks the menu
 * for the station named by dishName and id_Station.
 */
#include "game/kitchen/ActivateStation.h"

#include "engine/anim/FeedbackSequence.h"
#include "engine/core/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/SpriteRenderer.h"
#include "game/feedback/ClickSoundPrefabsManager.h"
#include "game/feedback/VibrationManager.h"
#include "game/kitchen/MenuManager.h"

namespace game {

void ActivateStation::OnMouseDown() {
    eng::EventSystem* events = eng::EventSystem::current();
    if (events && events->IsPointerOverGameObject()) return;
    ActivateStationOpen();
}

void ActivateStation::ActivateStationOpen() {
    if (FX) {
        // Detached from its parent first, so the effect no longer depends on the box being visible
        // or active.
        FX->transform().SetParent(nullptr);
        FX->SetActive(true);
    }
    VibrationManager::Vibrate();
    // A scene without a sound pool still opens its boxes.
    if (ClickSoundPrefabsManager* pool = ClickSoundPrefabsManager::InstanceSoundBoxManager.get())
        pool->PlaySound(pool->openBoxClip);
    if (animAlpha) animAlpha->Play();
    if (boxRender) boxRender->sprite = spriteOpenBox;
    StartCoroutine(AnimOpenBox());
}

eng::Routine ActivateStation::AnimOpenBox() {
    // Gives the opening effects time to be seen before the menu changes the station.
    co_await eng::WaitForSeconds{0.3f};
    if (menuManager) menuManager->ActivateSpecificStation(dishName, id_Station);
}

void ActivateStation::Fields(eng::FieldVisitor& v) {
    v.Field("menuManager", menuManager);
    v.Field("dishName", dishName);
    v.Field("id_Station", id_Station);
    v.Field("FX", FX);
    v.Field("spriteOpenBox", spriteOpenBox);
    v.Field("boxRender", boxRender);
    v.Field("animAlpha", animAlpha);
}

}  // namespace game
