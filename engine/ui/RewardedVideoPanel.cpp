#include "engine/ui/RewardedVideoPanel.h"

#include <cmath>
#include <string>

#include "engine/core/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/platform/RewardedAds.h"
#include "engine/ui/Text.h"

namespace eng {

void RewardedVideoPanel::Fields(FieldVisitor& v) {
    v.Field("panel", panel);
    v.Field("countdownText", countdownText);
}

void RewardedVideoPanel::Close() {
    if (RewardedAds* ads = RewardedAds::Current()) ads->CloseVideo();
    if (panel) panel->SetActive(false);
}

void RewardedVideoPanel::Click() {
    if (RewardedAds* ads = RewardedAds::Current()) ads->ClickVideo();
}

// After the frame's work, so a video started in this frame is on screen in this frame.
void RewardedVideoPanel::LateUpdate() {
    RewardedAds* ads = RewardedAds::Current();
    const bool playing = ads && ads->IsPlaying();
    if (panel && panel->activeSelf() != playing) panel->SetActive(playing);
    if (playing && countdownText)
        countdownText->SetText(std::to_string(static_cast<int>(std::ceil(ads->SecondsLeft()))));
}

}  // namespace eng
