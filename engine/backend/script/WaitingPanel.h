#pragma once
// The interface panel a stopped run waits on: the panel in front that covers the whole screen
// and takes every tap (a consent form, a welcome card), so nothing behind it can go on until it
// is answered. A run that ends tells the user, who can then write a script that answers it.
namespace eng {

class GameObject;

class WaitingPanel {
  public:
    // The panel (the child of its canvas that holds what takes the taps), or nullptr when taps
    // at the screen's middle and corners do not all land in one panel.
    static GameObject* Find();
};

}  // namespace eng
