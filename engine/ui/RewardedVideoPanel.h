#pragma once
// The screen of the rewarded-ad service's video: shown while a video plays, with the seconds
// left and a close button that ends it unfinished. It lives on the top canvas of a scene; the
// service plays (and ends) its videos whether or not a scene has one.
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"

namespace eng {

class Text;

class RewardedVideoPanel : public Behaviour {
  public:
    Ref<GameObject> panel;    // full-screen; carries an InputBlocker
    Ref<Text> countdownText;  // whole seconds left

    // The close button.
    void Close();
    // A tap on the video.
    void Click();

    void LateUpdate() override;
    void Fields(FieldVisitor& v) override;
};

}  // namespace eng
