/*
 * Starts a coroutine that waits for the player's answer and stores only a grant, so a refusal
 * leaves PermissionKey at 0 and the next Start asks again.
 */
#include "game/services/NotificationPermissionManager.h"

#include <memory>

#include "engine/core/Debug.h"
#include "engine/platform/NotificationPermission.h"
#include "engine/platform/PlayerPrefs.h"

namespace game {

void NotificationPermissionManager::Start() {
    if (eng::PlayerPrefs::GetInt(PermissionKey, 0) == 0)
        StartCoroutine(RequestNotificationPermission());
}

eng::Routine NotificationPermissionManager::RequestNotificationPermission() {
    // The shared pointer lives in the coroutine and keeps the request alive across the frames
    // spent polling it.
    std::shared_ptr<const eng::PermissionRequest> request = eng::NotificationPermission::Request();
    while (request->Status() == eng::PermissionStatus::RequestPending) co_await eng::NextFrame{};
    if (request->Status() == eng::PermissionStatus::Allowed) {
        eng::Debug::Log("Разрешение на отправку уведомлений предоставлено.");
        eng::PlayerPrefs::SetInt(PermissionKey, 1);
        eng::PlayerPrefs::Save();
        co_return;
    }
    eng::Debug::LogWarning("Разрешение на отправку уведомлений отклонено.");
}

}  // namespace game
