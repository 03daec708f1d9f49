#pragma once
// Turns what the front end (or a test script) fed between frames into the touches and mouse
// button the game reads during one frame. Input is sampled once, at the start of the frame.
//
// The first finger drives mouse button 0 and the mouse position, the way a phone lets mouse code
// work with touches; a second finger never does. A raw mouse (desktop, or a script that wants a
// mouse without touches) drives them while no finger does.
#include <set>
#include <vector>

#include "engine/core/EngineSystem.h"
#include "engine/core/Math.h"
#include "engine/input/Touch.h"

namespace eng {

class InputSystem final : public EngineSystem {
  public:
    // Feeding, between frames. Positions are screen pixels with the origin bottom-left.
    // Began, Moved, Ended and Canceled are meaningful; Stationary counts as a move.
    void FeedTouch(int fingerId, TouchPhase phase, Vec2 position);
    void FeedMouseButton(bool down, Vec2 position);
    void FeedMouseMove(Vec2 position);
    // Lifts every finger and the button (the window lost focus mid-press).
    void CancelAll();

    void BeginFrame() override;

    // This frame. An Ended or Canceled touch is still listed in its last frame.
    const std::vector<Touch>& touches() const { return touches_; }
    const Touch* FindTouch(int fingerId) const;
    bool mouseButton() const { return held_; }
    bool mouseButtonDown() const { return down_; }
    bool mouseButtonUp() const { return up_; }
    Vec2 mousePosition() const { return mousePos_; }
    Vec2 mouseDelta() const { return mouseDelta_; }
    // True when this frame's button 0 comes from the first finger, not from a raw mouse.
    bool mouseFromTouch() const { return fromTouch_; }

    // While something outside the game holds the screen (a video, a system dialog), the game's
    // own reads (Input, collider presses) see no touches and no button; the interface still gets
    // them, so what holds the screen can be answered. A hold let go during a frame lasts to the
    // end of that frame, so the release that answered it reaches nothing beneath.
    void HoldGameInput(const void* holder, bool hold);
    bool gameInputHeld() const { return heldThisFrame_ || !holders_.empty(); }

  private:
    enum class Kind { Touch, Button, Move };
    struct Fed {
        Kind kind;
        int finger = 0;
        TouchPhase phase = TouchPhase::Moved;
        bool down = false;
        Vec2 position;
    };
    Touch* Find(int fingerId);

    std::vector<Fed> pending_;
    std::vector<Touch> touches_;
    int primary_ = -1;  // the finger that drives the mouse; -1 when none
    bool hasPrimary_ = false;
    bool rawDown_ = false;
    Vec2 mousePos_;
    Vec2 mouseDelta_;
    bool held_ = false, down_ = false, up_ = false, fromTouch_ = false;
    std::set<const void*> holders_;
    bool heldThisFrame_ = false;
};

}  // namespace eng
