/*
 * Keeps the Accept button in step with the two consent toggles. Start subscribes CheckToggles to
 * both, each change recomputes the button's state and picture, and OnDestroy unsubscribes with the
 * ids kept from Start.
 */
#include "game/core/PrivacyPolicyPanel.h"

#include "engine/core/FieldVisitor.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Toggle.h"

namespace game {

void PrivacyPolicyPanel::Fields(eng::FieldVisitor& v) {
    v.Field("toggle1", toggle1);
    v.Field("toggle2", toggle2);
    v.Field("acceptButton", acceptButton);
    v.Field("normalSprite", normalSprite);
    v.Field("disabledSprite", disabledSprite);
}

void PrivacyPolicyPanel::Start() {
    if (toggle1) listener1_ = toggle1->onValueChanged.AddListener([this](bool) { CheckToggles(); });
    if (toggle2) listener2_ = toggle2->onValueChanged.AddListener([this](bool) { CheckToggles(); });
    // Sets the button from the toggles' starting state, before either has changed.
    CheckToggles();
}

void PrivacyPolicyPanel::OnDestroy() {
    // The toggles may outlive the panel for the rest of the frame; they must not call back into it.
    if (auto* t = toggle1.get()) t->onValueChanged.RemoveListener(listener1_);
    if (auto* t = toggle2.get()) t->onValueChanged.RemoveListener(listener2_);
}

void PrivacyPolicyPanel::CheckToggles() {
    // An unset toggle reference counts as off, so the button then stays disabled.
    const bool both = toggle1 && toggle2 && toggle1->isOn() && toggle2->isOn();
    if (!acceptButton) return;
    acceptButton->interactable = both;
    if (auto* image = acceptButton->GetComponent<eng::Image>())
        image->sprite = both ? normalSprite : disabledSprite;
}

}  // namespace game
