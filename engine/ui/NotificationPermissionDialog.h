#pragma once
// The device's question whether the game may show notifications: shown while a permission
// request waits for the player, answered with Allow or Deny. It lives in the level scenes; a run
// whose answer is fixed (headless, or the command line) never shows it.
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"

namespace eng {

class NotificationPermissionDialog : public Behaviour {
  public:
    Ref<GameObject> panel;  // full-screen; carries an InputBlocker

    void Allow();
    void Deny();

    void LateUpdate() override;
    void Fields(FieldVisitor& v) override;

  private:
    void Answer(bool allow);
};

}  // namespace eng
