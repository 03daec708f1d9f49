/*
 * Holds a level's diamond count and keeps it within range through every add and subtract. Those
 * methods compute the new count with SaturatedSum and hand over to Changed, which redraws the
 * label if asked, saves, and then raises the event. Start loads the saved count and draws the
 * label after a short delay.
 */
#include "game/money/DiamondManager.h"

#include <algorithm>
#include <limits>
#include <string>

#include "engine/core/Debug.h"
#include "engine/core/FieldVisitor.h"
#include "engine/ui/Text.h"
#include "game/core/GameDataManager.h"
#include "game/core/SaveSystem.h"

namespace game {

void DiamondManager::Fields(eng::FieldVisitor& v) {
    v.Field("diamonds", diamonds);
    v.Field("diamondsText", diamondsText);
}

void DiamondManager::Start() {
    LoadDiamondsGame();
    StartCoroutine(FirstRefresh());
}

eng::Routine DiamondManager::FirstRefresh() {
    co_await eng::WaitForSeconds{kFirstRefreshDelay};
    UpdateDiamondsUI();
}

void DiamondManager::LoadDiamondsGame() {
    if (GameDataManager* manager = GameDataManager::Instance.get()) {
        int32_t saved = manager->GetGameData().diamonds;
        if (saved > 0) {
            diamonds = saved;
            return;
        }
    }
    eng::Debug::Log("Нет сохраненного значения алмазов или значение равно 0.");
}

// Adding in 64 bits keeps 32-bit operands from overflowing before the clamp: 2147483647 + 100
// stays 2147483647, and 50 + (-80) becomes 0.
int32_t DiamondManager::SaturatedSum(int64_t a, int64_t b) {
    int64_t sum = std::clamp<int64_t>(a + b, 0, std::numeric_limits<int32_t>::max());
    return static_cast<int32_t>(sum);
}

void DiamondManager::AddDiamonds(int32_t amount) {
    diamonds = SaturatedSum(diamonds, amount);
    Changed(true);
}

void DiamondManager::AddDiamondsSplashAnim(int32_t amount) {
    diamonds = SaturatedSum(diamonds, amount);
    // The save and the listeners get the new count at once; the label keeps the old one until
    // UpdateDiamondsUI next runs.
    Changed(false);
}

void DiamondManager::SubtractDiamonds(int32_t amount) {
    // Widened before the minus sign, because the lowest 32-bit value has no positive counterpart
    // in 32 bits.
    diamonds = SaturatedSum(diamonds, -static_cast<int64_t>(amount));
    Changed(true);
}

void DiamondManager::AddDiamondsDebug() { AddDiamonds(kDebugDiamonds); }

void DiamondManager::Changed(bool refreshLabel) {
    if (refreshLabel) UpdateDiamondsUI();
    SaveDiamondsGame();
    if (OnDiamondsChanged.HasListeners()) OnDiamondsChanged.Raise();
}

void DiamondManager::UpdateDiamondsUI() {
    if (!diamondsText) {
        eng::Debug::LogError(
            "DiamondManager: the diamond label's text component (diamondsText) is not assigned.");
        return;
    }
    diamondsText->text = std::to_string(diamonds);
}

void DiamondManager::SaveDiamondsGame() {
    // Read first so that the other saved fields are written back unchanged.
    GameData data = SaveSystem::LoadGameData();
    data.diamonds = diamonds;
    SaveSystem::SaveGameData(data);
}

}  // namespace game
