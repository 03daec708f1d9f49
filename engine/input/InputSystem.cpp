/*
 * Queues input events as they are fed and turns them into one steady state per frame. The Feed
 * methods only append to pending_; BeginFrame applies the queue in order, puts off events that
 * would hide a press or a release, then works out deltas and phases, and last derives the mouse
 * from the driving finger or the raw button. CancelAll feeds further events instead of changing
 * state, so its lifts appear only when BeginFrame reaches them. touches_ carries over from frame
 * to frame.
 */
#include "engine/input/InputSystem.h"

#include <algorithm>
#include <map>
#include <set>

namespace eng {

void InputSystem::FeedTouch(int fingerId, TouchPhase phase, Vec2 position) {
    pending_.push_back({Kind::Touch, fingerId, phase, false, position});
}

void InputSystem::FeedMouseButton(bool down, Vec2 position) {
    pending_.push_back({Kind::Button, 0, TouchPhase::Moved, down, position});
}

void InputSystem::FeedMouseMove(Vec2 position) {
    pending_.push_back({Kind::Move, 0, TouchPhase::Moved, false, position});
}

void InputSystem::CancelAll() {
    // Fingers that are down, including ones whose press is still waiting in the queue.
    std::map<int, Vec2> down;
    for (const Touch& t : touches_)
        if (t.phase != TouchPhase::Ended && t.phase != TouchPhase::Canceled)
            down[t.fingerId] = t.position;
    // Starts from the state the last frame left and replays the queue over it, so a release
    // already queued is not followed by a second one.
    bool button = rawDown_;
    Vec2 buttonPos = mousePos_;
    for (const Fed& f : pending_) {
        if (f.kind == Kind::Touch) {
            if (f.phase == TouchPhase::Began) down[f.finger] = f.position;
            if (f.phase == TouchPhase::Ended || f.phase == TouchPhase::Canceled)
                down.erase(f.finger);
            // Moves update only a finger known to be down, so a stray move never earns a cancel.
            if (down.count(f.finger)) down[f.finger] = f.position;
        } else if (f.kind == Kind::Button) {
            button = f.down;
            buttonPos = f.position;
        }
    }
    for (auto& [finger, pos] : down) FeedTouch(finger, TouchPhase::Canceled, pos);
    if (button) FeedMouseButton(false, buttonPos);
}

Touch* InputSystem::Find(int fingerId) {
    for (Touch& t : touches_)
        if (t.fingerId == fingerId) return &t;
    return nullptr;
}

const Touch* InputSystem::FindTouch(int fingerId) const {
    for (const Touch& t : touches_)
        if (t.fingerId == fingerId) return &t;
    return nullptr;
}

void InputSystem::HoldGameInput(const void* holder, bool hold) {
    if (hold)
        holders_.insert(holder);
    else
        holders_.erase(holder);
}

void InputSystem::BeginFrame() {
    heldThisFrame_ = !holders_.empty();
    // Fingers lifted last frame leave now; the rest start the frame unmoved.
    std::erase_if(touches_, [](const Touch& t) {
        return t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled;
    });
    std::map<int, Vec2> previous;
    for (Touch& t : touches_) {
        // Remembers where each finger stood before this frame's events, the base for the deltas
        // below. Stationary is provisional: a finger that turns out to have moved becomes Moved.
        previous[t.fingerId] = t.position;
        t.phase = TouchPhase::Stationary;
        t.deltaPosition = {};
    }

    // Each press and each release gets a frame of its own: once a finger (or the button) began or
    // ended in this frame, its later events wait for the next frame, in their order.
    std::vector<Fed> later;
    std::set<int> settledFingers, waitingFingers;
    bool mouseSettled = false, mouseWaiting = false;
    bool rawDownEdge = false, rawUpEdge = false;
    Vec2 rawPos = mousePos_;
    bool rawMoved = false;
    for (const Fed& f : pending_) {
        if (f.kind == Kind::Touch) {
            Touch* t = Find(f.finger);
            bool lifts = f.phase == TouchPhase::Ended || f.phase == TouchPhase::Canceled;
            // Once one event of a finger is put off, all its later ones wait too, which keeps
            // their order. After a press, moves still pass because the touch is in Began; after a
            // lift, they wait. Began, Moved and Ended fed together give Began at the moved
            // position in this frame and Ended in the next.
            bool wait =
                waitingFingers.count(f.finger) > 0 ||
                (settledFingers.count(f.finger) > 0 &&
                 (lifts || f.phase == TouchPhase::Began || (t && t->phase != TouchPhase::Began)));
            if (wait) {
                waitingFingers.insert(f.finger);
                later.push_back(f);
                continue;
            }
            if (f.phase == TouchPhase::Began) {
                if (t) {
                    t->position = f.position;  // a second press of a finger that is down: a move
                } else {
                    touches_.push_back({f.finger, f.position, {}, TouchPhase::Began});
                    settledFingers.insert(f.finger);
                }
            } else if (lifts) {
                // A lift for a finger that is not down is dropped.
                if (!t) continue;
                t->position = f.position;
                t->phase = f.phase;
                settledFingers.insert(f.finger);
            } else if (t) {
                t->position = f.position;
            }
            continue;
        }
        // Only a button event that changes rawDown_ counts as a press or release. Down, move, up
        // in one batch gives the press at the moved position now and puts the up off; every mouse
        // event after it then waits as well.
        if (mouseWaiting || (mouseSettled && f.kind == Kind::Button && f.down != rawDown_)) {
            mouseWaiting = true;
            later.push_back(f);
            continue;
        }
        rawPos = f.position;
        rawMoved = true;
        if (f.kind == Kind::Button && f.down != rawDown_) {
            rawDown_ = f.down;
            (f.down ? rawDownEdge : rawUpEdge) = true;
            mouseSettled = true;
        }
    }
    // The put-off events become the head of the queue, ahead of anything fed from now on.
    pending_ = std::move(later);

    for (Touch& t : touches_) {
        auto it = previous.find(t.fingerId);
        // A finger that has just gone down has no earlier position, so its delta stays zero.
        if (t.phase == TouchPhase::Began || it == previous.end()) continue;
        t.deltaPosition = t.position - it->second;
        if (t.phase == TouchPhase::Stationary && !(t.deltaPosition == Vec2{}))
            t.phase = TouchPhase::Moved;
    }

    // The first finger that goes down while none drives the mouse takes it until it lifts.
    if (hasPrimary_ && !Find(primary_)) hasPrimary_ = false;
    // Only a finger in its Began frame qualifies, so one that was already down when the driving
    // finger left does not take over.
    if (!hasPrimary_)
        for (const Touch& t : touches_)
            if (t.phase == TouchPhase::Began) {
                primary_ = t.fingerId;
                hasPrimary_ = true;
                break;
            }

    Vec2 before = mousePos_;
    if (hasPrimary_) {
        // Find cannot return null here: a missing primary was cleared above, and a new one was
        // just taken from touches_.
        const Touch& p = *Find(primary_);
        bool lifted = p.phase == TouchPhase::Ended || p.phase == TouchPhase::Canceled;
        fromTouch_ = true;
        mousePos_ = p.position;
        held_ = !lifted;
        down_ = p.phase == TouchPhase::Began;
        up_ = lifted;
    } else {
        fromTouch_ = false;
        // Without raw events the position stays where the mouse or finger last left it.
        if (rawMoved) mousePos_ = rawPos;
        held_ = rawDown_;
        down_ = rawDownEdge;
        up_ = rawUpEdge;
    }
    mouseDelta_ = mousePos_ - before;
}

}  // namespace eng
