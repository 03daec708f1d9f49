// Dragging the camera with one finger between its height limits, the interface elements that
// keep a drag from starting, and the tap effect that a fast drag suppresses.
#include <gtest/gtest.h>

#include "FeedbackFixture.h"
#include "engine/input/InputSystem.h"
#include "engine/ui/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/feedback/Tap_FX.h"
#include "game/feedback/VerticalCameraMover.h"

namespace feedbacktest {
namespace {

using eng::TouchPhase;
using eng::Vec2;
using game::VerticalCameraMover;

class CameraDrag : public FeedbackFixture {
  protected:
    void SetUp() override {
        FeedbackFixture::SetUp();
        eng::Screen::SetSize(1080, 1920);
        VerticalCameraMover::cameraMoved = false;
        eng::GameObject& cam = eng::GameObject::Create("Main Camera");
        cam.tag = "MainCamera";
        cam.AddComponent<eng::Camera>().orthographicSize = 8;
        mover_ = &cam.AddComponent<VerticalCameraMover>();

        eng::GameObject& canvas = Ui("Canvas");
        canvas.AddComponent<eng::Canvas>();
        tap_ = &canvas.AddComponent<game::Tap_FX>();
        eng::GameObject& templates = eng::GameObject::Create("Templates");
        eng::GameObject& fx = Ui("TapEffect", &templates);
        fx.SetActive(false);
        tap_->TapFX = &fx;
        Step();
    }
    void TearDown() override {
        VerticalCameraMover::cameraMoved = false;
        FeedbackFixture::TearDown();
    }
    float Height() { return mover_->transform().position().y; }
    int Effects() {
        int n = 0;
        for (eng::Transform* child : tap_->transform().children())
            if (child->gameObject().name.rfind("TapEffect", 0) == 0) ++n;
        return n;
    }
    // An interface element with `tag` covering the lower half of the screen.
    eng::GameObject& Cover(const std::string& tag) {
        eng::GameObject& c = Ui(tag + "Cover", &tap_->gameObject());
        c.tag = tag;
        auto* rect = dynamic_cast<eng::RectTransform*>(&c.transform());
        rect->anchorMin = {0, 0};
        rect->anchorMax = {1, 0.5f};
        rect->sizeDelta = {0, 0};
        c.AddComponent<eng::Image>();
        return c;
    }
    void Touch(TouchPhase phase, Vec2 p, int finger = 0) {
        engine().GetSystem<eng::InputSystem>()->FeedTouch(finger, phase, p);
        Step();
    }
    // A drag straight down the screen, `perFrame` pixels a frame for `frames` frames.
    void DragDown(Vec2 from, float perFrame, int frames) {
        Touch(TouchPhase::Began, from);
        Vec2 p = from;
        for (int i = 0; i < frames; ++i) {
            p.y -= perFrame;
            Touch(TouchPhase::Moved, p);
        }
        Touch(TouchPhase::Ended, p);
    }

    VerticalCameraMover* mover_ = nullptr;
    game::Tap_FX* tap_ = nullptr;
};

TEST_F(CameraDrag, TheCameraFollowsTheFingerBetweenItsLimits) {
    // A finger moving down raises the camera: 600 px in a frame at 60 fps is 1 unit.
    DragDown({540, 1500}, 600, 1);
    EXPECT_NEAR(Height(), 1.0f, 1e-4f);
    mover_->transform().SetPosition({0, 5, -10});
    DragDown({540, 1500}, 600, 2);
    EXPECT_FLOAT_EQ(Height(), 5);
    // Up the screen lowers it, never below -5.
    Touch(TouchPhase::Began, {540, 0});
    for (int i = 1; i <= 12; ++i) Touch(TouchPhase::Moved, {540, 600.0f * i});
    Touch(TouchPhase::Ended, {540, 7200});
    EXPECT_FLOAT_EQ(Height(), -5);
    EXPECT_EQ(mover_->transform().position().x, 0);
    EXPECT_EQ(mover_->transform().position().z, -10);

    // A second finger is not read.
    const float before = Height();
    Touch(TouchPhase::Began, {540, 1500});
    Touch(TouchPhase::Began, {300, 1500}, 1);
    Touch(TouchPhase::Moved, {300, 500}, 1);
    EXPECT_FLOAT_EQ(Height(), before);
}

TEST_F(CameraDrag, OnlyUntaggedInterfaceLetsADragStart) {
    eng::GameObject& button = Cover("MainUI");
    Step();
    DragDown({540, 500}, 600, 1);
    EXPECT_FLOAT_EQ(Height(), 0);
    // An untagged panel under the same point lets it start.
    eng::GameObject& panel = Cover("Untagged");
    Step();
    DragDown({540, 500}, 600, 1);
    EXPECT_NEAR(Height(), 1.0f, 1e-4f);
    panel.SetActive(false);
    button.SetActive(false);
}

TEST_F(CameraDrag, AFastDragSuppressesTheTapEffect) {
    // A slow drag, at most 0.1 units a frame, still shows the effect at its release.
    DragDown({540, 1500}, 50, 4);
    EXPECT_FALSE(VerticalCameraMover::cameraMoved);
    EXPECT_EQ(Effects(), 1);
    eng::GameObject& fx = tap_->transform().GetChild(0).gameObject();
    EXPECT_TRUE(fx.activeSelf());
    auto* rect = dynamic_cast<eng::RectTransform*>(&fx.transform());
    EXPECT_NEAR(rect->anchoredPosition().x, 0, 0.5f);           // the centre of the screen's width
    EXPECT_NEAR(rect->anchoredPosition().y, 1300 - 960, 0.5f);  // where the finger was lifted

    DragDown({540, 1500}, 100, 2);
    EXPECT_TRUE(VerticalCameraMover::cameraMoved);
    EXPECT_EQ(Effects(), 1);
    // A touch that begins over a blocking element does not clear the flag.
    eng::GameObject& button = Cover("MainUI");
    Step();
    Touch(TouchPhase::Began, {540, 500});
    Touch(TouchPhase::Ended, {540, 500});
    EXPECT_EQ(Effects(), 1);
    button.SetActive(false);
    Step();
    Touch(TouchPhase::Began, {540, 500});
    Touch(TouchPhase::Ended, {540, 500});
    EXPECT_EQ(Effects(), 2);
}

}  // namespace
}  // namespace feedbacktest
