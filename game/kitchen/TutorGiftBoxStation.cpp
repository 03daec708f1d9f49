/*
 * Marks the tutorial's second step and saves at once, or does nothing when no tutorial manager
 * exists.
 */
#include "game/kitchen/TutorGiftBoxStation.h"

#include "game/levels/LevelProgressTutorManager.h"

namespace game {

void TutorGiftBoxStation::OnMouseDown() {
    LevelProgressTutorManager* record = LevelProgressTutorManager::InstanceTutorProgress.get();
    if (!record) return;
    record->SetStep2Completed(true);
    record->SaveProgress();
}

}  // namespace game
