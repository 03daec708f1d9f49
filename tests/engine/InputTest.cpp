/*
 * Feeds touch and mouse events into the input system and compares what the game reads in each
 * frame with an expected line of text. Frame turns the polled state into that line, and each table
 * case is a list of steps: feed, advance one frame, compare. A case depends on the steps before
 * it, because fingers and buttons stay down from one frame to the next.
 */
#include <gtest/gtest.h>

#include <functional>
#include <sstream>

#include "UiTestSupport.h"
#include "engine/input/Input.h"

using namespace eng;

namespace {

// The fallback after the switch keeps a value outside the enum printable instead of leaving the
// function without a result.
const char* PhaseName(TouchPhase p) {
    switch (p) {
        case TouchPhase::Began:
            return "Began";
        case TouchPhase::Moved:
            return "Moved";
        case TouchPhase::Stationary:
            return "Stationary";
        case TouchPhase::Ended:
            return "Ended";
        case TouchPhase::Canceled:
            return "Canceled";
    }
    return "?";
}

// What the game reads in one frame, as one line.
std::string Frame() {
    std::ostringstream s;
    for (int i = 0; i < Input::touchCount(); ++i) {
        Touch t = Input::GetTouch(i);
        s << t.fingerId << ":" << PhaseName(t.phase) << "@" << t.position.x << "," << t.position.y;
        // The movement is printed only when it is not zero, so an expected line without "~" also
        // asserts that the finger did not move. Going from 10,20 to 15,22 prints "~5,2".
        if (!(t.deltaPosition == Vec2{})) s << "~" << t.deltaPosition.x << "," << t.deltaPosition.y;
        s << " ";
    }
    s << "mouse";
    // The three button states are read independently: a press shows as "down held" in its first
    // frame, and a release as "up" without "held".
    if (Input::GetMouseButtonDown(0)) s << " down";
    if (Input::GetMouseButton(0)) s << " held";
    if (Input::GetMouseButtonUp(0)) s << " up";
    Vec3 m = Input::mousePosition();
    s << " @" << m.x << "," << m.y;
    return s.str();
}

struct FrameStep {
    std::function<void(InputSystem&)> feed;
    std::string expected;
};

struct Case {
    const char* name;
    std::vector<FrameStep> frames;
};

class Inputs : public uitest::UiFixture {};

TEST_F(Inputs, TouchPhasesAndTheMouseOfTheFirstFinger) {
    // Captures by value, since the returned function runs long after these parameters are gone.
    auto touch = [](int f, TouchPhase p, float x, float y) {
        return [=](InputSystem& in) { in.FeedTouch(f, p, {x, y}); };
    };
    auto none = [](InputSystem&) {};
    const std::vector<Case> cases = {
        {"a finger goes down, rests, moves and lifts",
         {{touch(0, TouchPhase::Began, 10, 20), "0:Began@10,20 mouse down held @10,20"},
          {none, "0:Stationary@10,20 mouse held @10,20"},
          {touch(0, TouchPhase::Moved, 15, 22), "0:Moved@15,22~5,2 mouse held @15,22"},
          {touch(0, TouchPhase::Moved, 15, 22), "0:Stationary@15,22 mouse held @15,22"},
          {touch(0, TouchPhase::Ended, 15, 22), "0:Ended@15,22 mouse up @15,22"},
          {none, "mouse @15,22"}}},
        {"a press and release fed between the same two frames still take a frame each",
         {{[](InputSystem& in) {
               // Began and Moved merge into one frame, which reports Began at the moved position
               // 6,5 with no delta. Ended waits for the next frame and carries the remaining step
               // from 6 to 7.
               in.FeedTouch(3, TouchPhase::Began, {5, 5});
               in.FeedTouch(3, TouchPhase::Moved, {6, 5});
               in.FeedTouch(3, TouchPhase::Ended, {7, 5});
           },
           "3:Began@6,5 mouse down held @6,5"},
          {none, "3:Ended@7,5~1,0 mouse up @7,5"},
          {none, "mouse @7,5"}}},
        {"a second finger never drives the mouse, even after the first lifts",
         {{touch(0, TouchPhase::Began, 10, 10), "0:Began@10,10 mouse down held @10,10"},
          {touch(1, TouchPhase::Began, 90, 90),
           "0:Stationary@10,10 1:Began@90,90 mouse held @10,10"},
          {touch(0, TouchPhase::Ended, 11, 10),
           "0:Ended@11,10~1,0 1:Stationary@90,90 mouse up @11,10"},
          {touch(1, TouchPhase::Moved, 80, 90), "1:Moved@80,90~-10,0 mouse @11,10"},
          {touch(1, TouchPhase::Canceled, 80, 90), "1:Canceled@80,90 mouse @11,10"},
          {touch(2, TouchPhase::Began, 40, 40), "2:Began@40,40 mouse down held @40,40"}}},
        {"a raw mouse works without any finger",
         {{[](InputSystem& in) {
               in.FeedMouseMove({30, 40});
           },
           "mouse @30,40"},
          {[](InputSystem& in) {
               in.FeedMouseButton(true, {31, 40});
           },
           "mouse down held @31,40"},
          {[](InputSystem& in) {
               in.FeedMouseMove({35, 44});
           },
           "mouse held @35,44"},
          {[](InputSystem& in) {
               // A release and a new press cannot share a frame: the first shows "up" at 35,44,
               // and the press with its position 36,44 waits for the next.
               in.FeedMouseButton(false, {35, 44});
               in.FeedMouseButton(true, {36, 44});
           },
           "mouse up @35,44"},
          {none, "mouse down held @36,44"}}},
        {"losing focus lifts what is down",
         {{touch(0, TouchPhase::Began, 10, 10), "0:Began@10,10 mouse down held @10,10"},
          {[](InputSystem& in) { in.CancelAll(); }, "0:Canceled@10,10 mouse up @10,10"},
          {none, "mouse @10,10"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Some cases end with a finger or button still down, so each one needs a fresh start.
        Restart();
        for (size_t i = 0; i < c.frames.size(); ++i) {
            c.frames[i].feed(input());
            Step();
            EXPECT_EQ(Frame(), c.frames[i].expected) << "frame " << i + 1;
        }
    }
}

TEST_F(Inputs, BadTouchIndexThrows) {
    EXPECT_THROW(Input::GetTouch(0), std::out_of_range);
    input().FeedTouch(0, TouchPhase::Began, {1, 1});
    Step();
    EXPECT_NO_THROW(Input::GetTouch(0));
    // The index counts the touches of the current frame and is not a finger id: finger 3 above is
    // read at index 0. With one touch, index 1 is already out of range.
    EXPECT_THROW(Input::GetTouch(1), std::out_of_range);
    // The finger holds button 0 only.
    EXPECT_FALSE(Input::GetMouseButton(1));
}

}  // namespace
