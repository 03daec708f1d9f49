/*
 * Copies the state of the waiting question to the panel each LateUpdate and passes the player's
 * answer back.
 */
#include "engine/ui/NotificationPermissionDialog.h"

#include "engine/core/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/platform/NotificationPermission.h"

namespace eng {

void NotificationPermissionDialog::Fields(FieldVisitor& v) { v.Field("panel", panel); }

void NotificationPermissionDialog::Allow() { Answer(true); }
void NotificationPermissionDialog::Deny() { Answer(false); }

void NotificationPermissionDialog::Answer(bool allow) {
    NotificationPermission::AnswerQuestion(allow);
    // Hides the panel at once instead of waiting for the next LateUpdate.
    if (panel) panel->SetActive(false);
}

void NotificationPermissionDialog::LateUpdate() {
    const bool waiting = NotificationPermission::QuestionWaiting();
    // Acts only on a difference, so SetActive is not repeated every frame.
    if (panel && panel->activeSelf() != waiting) panel->SetActive(waiting);
}

}  // namespace eng
