/*
 * Checks UI geometry by building small trees of rectangles under one canvas and comparing their
 * local sizes, in canvas units, with where they land on the screen, in pixels. The fixture makes
 * the canvas, and the tests hang boxes from it, change anchors, offsets or parents, and read the
 * result back. Text, slider and scroll tests go on from there to the draw list, the value
 * listeners and touch input. Nearly every expected number follows from the scale of half a pixel
 * per unit and the screen centre at (270, 480).
 */
#include <gtest/gtest.h>

#include <cmath>

#include "UiTestSupport.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/DrawList.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/FixedTextMeasure.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

using namespace eng;

namespace {

// A 540x960 screen over a 1080x1920 canvas: half a pixel per canvas unit, the canvas centre at the
// screen's (270, 480).
class RectLayout : public uitest::UiFixture {
  protected:
    // The base fixture is set up before the canvas is made, and canvasRect is renewed for each
    // test.
    void SetUp() override {
        UiFixture::SetUp();
        GameObject& canvas = GameObject::Create("Canvas", nullptr, true);
        canvas.AddComponent<Canvas>();
        canvasRect = &Rt(canvas);
    }
    // The cast is unchecked, so it is valid only for an object whose transform really is a
    // RectTransform.
    static RectTransform& Rt(GameObject& go) { return static_cast<RectTransform&>(go.transform()); }
    // The size is the box's full size only while its anchors coincide. Once a test spreads the
    // anchors, sizeDelta is added to the distance between them, which is why stretched boxes pass
    // or set zero.
    RectTransform& Box(const char* name, RectTransform& parent, Vec2 size) {
        RectTransform& rt = Rt(GameObject::Create(name, &parent, true));
        rt.sizeDelta = size;
        return rt;
    }
    // A failed conversion is reported but does not stop the test; the caller then compares
    // whatever r holds.
    static Rect OnScreen(const RectTransform& rt) {
        Rect r;
        EXPECT_TRUE(RectTransformUtility::ScreenRect(rt, r));
        return r;
    }
    RectTransform* canvasRect = nullptr;
};

TEST_F(RectLayout, BoxesFollowTheirAnchorsAndTheParentsSize) {
    struct Case {
        const char* name;
        std::function<void(RectTransform&)> place;
        // rect is in canvas units measured from the box's own pivot, while the two screen
        // rectangles are in pixels from the lower-left corner of the screen.
        Rect rect, screen, screenAfterParentGrows;
    };
    const std::vector<Case> cases = {
        {"stretched with margins",
         [](RectTransform& r) {
             // The margins leave 400 - 10 - 30 = 360 by 300 - 20 - 40 = 240 units. The frame's
             // lower-left corner is at pixel (170, 405), and half of (10, 20) added to it gives
             // (175, 415). At 600 units wide the frame starts at 120 and the box is 560 units, or
             // 280 pixels, wide.
             r.anchorMin = {0, 0};
             r.anchorMax = {1, 1};
             r.SetOffsetMin({10, 20});
             r.SetOffsetMax({-30, -40});
         },
         {-180, -120, 360, 240},
         {175, 415, 180, 120},
         {125, 415, 280, 120}},
        {"centred with its pivot at the upper left",
         [](RectTransform& r) {
             // The pivot sits at the frame's centre plus (20, -10) units, pixel (280, 475), and
             // the box hangs 25 pixels down from it to 450. The frame grows evenly about its
             // centre, so nothing moves.
             r.pivot = {0, 1};
             r.sizeDelta = {100, 50};
             r.SetAnchoredPosition({20, -10});
         },
         {0, -50, 100, 50},
         {280, 450, 50, 25},
         {280, 450, 50, 25}},
        {"held at the upper-right corner",
         [](RectTransform& r) {
             // The frame's upper-right corner is at pixel (370, 555). Five pixels in from it and a
             // box of 40 by 20 give (325, 530); the wider frame carries the corner, and the box,
             // 50 pixels right.
             r.anchorMin = r.anchorMax = r.pivot = {1, 1};
             r.sizeDelta = {80, 40};
             r.SetAnchoredPosition({-10, -10});
         },
         {-80, -40, 80, 40},
         {325, 530, 40, 20},
         {375, 530, 40, 20}},
        {"a bar filled a quarter through its right offset",
         [](RectTransform& r) {
             // The offset is -300 units, which leaves 100 of 400. It is a fixed distance and not a
             // share, so in the 600-unit frame the bar is 300 units wide, or 150 pixels.
             r.anchorMin = {0, 0};
             r.anchorMax = {1, 1};
             r.pivot = {0, 0.5f};
             r.sizeDelta = {0, 0};
             r.SetOffsetMax({-(1 - 0.25f) * 400, 0});
         },
         {0, -150, 100, 300},
         {170, 405, 50, 150},
         {120, 405, 150, 150}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RectTransform& frame = Box("Frame", *canvasRect, {400, 300});
        RectTransform& box = Box("Box", frame, {100, 100});
        c.place(box);
        EXPECT_EQ(box.rect(), c.rect);
        EXPECT_EQ(OnScreen(box), c.screen);
        // Only the parent changes here; the box must follow without being touched itself.
        frame.sizeDelta = {600, 300};
        EXPECT_EQ(OnScreen(box), c.screenAfterParentGrows);
        Destroy(&frame.gameObject());
        Step();
    }
}

TEST_F(RectLayout, MovedByItsTransformItKeepsThePlace) {
    RectTransform& frame = Box("Frame", *canvasRect, {400, 300});
    RectTransform& box = Box("Box", frame, {100, 100});
    box.anchorMin = box.anchorMax = {0, 0};
    box.SetAnchoredPosition({50, 50});
    // Moving it in world space (screen pixels for an overlay canvas) reads back as anchored.
    box.SetPosition({box.position().x + 10, box.position().y, 0});
    // Ten pixels are 20 canvas units, so x goes from 50 to 70.
    EXPECT_EQ(box.anchoredPosition(), (Vec2{70, 50}));
    // Moved to another parent keeping its place on the screen.
    Rect before = OnScreen(box);
    box.SetParent(canvasRect, true);
    EXPECT_EQ(OnScreen(box), before);
    // The anchors stay at the parent's lower-left corner, which is now the canvas's. The frame's
    // corner is at (340, 810) in canvas units, and the box's (70, 50) added to it gives (410,
    // 860).
    EXPECT_EQ(box.anchoredPosition(), (Vec2{540 - 130, 960 - 100}));
}

TEST_F(RectLayout, ScreenPointsToLocalPoints) {
    RectTransform& frame = Box("Frame", *canvasRect, {400, 300});
    Vec2 local;
    ASSERT_TRUE(RectTransformUtility::ScreenPointToLocalPointInRectangle(frame, {280, 490}, nullptr,
                                                                         local));
    // The point is 10 pixels right of and above the frame's centre, which is 20 units each way.
    EXPECT_EQ(local, (Vec2{20, 20}));
    // The frame covers 170 to 370 pixels across and 405 to 555 up, so only the x of the second
    // point falls outside.
    EXPECT_TRUE(RectTransformUtility::RectangleContainsScreenPoint(frame, {175, 410}, nullptr));
    EXPECT_FALSE(RectTransformUtility::RectangleContainsScreenPoint(frame, {160, 410}, nullptr));
    // Back through the frame's transform: an overlay's world points are screen pixels.
    Vec3 world = frame.TransformPoint({local.x, local.y, 0});
    EXPECT_EQ(world.xy(), (Vec2{280, 490}));
}

TEST_F(RectLayout, TextSizesUseTheFixedMetric) {
    RectTransform& box = Box("Label", *canvasRect, {100, 100});
    Text& t = box.gameObject().AddComponent<Text>();
    t.fontSize = 20;
    // The accented letter takes two bytes in UTF-8, so a count of bytes would give 170.
    t.text = "Héllo wide world";  // 16 code points, 10 units each
    EXPECT_FLOAT_EQ(t.preferredWidth(), 160);
    // "Héllo wide" is ten code points and fills the 100 units exactly, which still counts as
    // fitting; only "world" goes to the second line.
    EXPECT_FLOAT_EQ(t.preferredHeight(), 40);  // wrapped to two lines of the box's width
    t.wrapping = false;
    EXPECT_FLOAT_EQ(t.preferredHeight(), 20);
    DrawList list = DrawList::Build(engine());
    const DrawItem* item = list.Find(box.gameObject());
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->text, t.text);
    EXPECT_FLOAT_EQ(item->fontSize, 10);  // pixels: half a pixel per canvas unit
    EXPECT_TRUE(item->screenSpace);
}

TEST_F(RectLayout, BestFitShrinksATextToItsBoxDownToTheLeastSize) {
    // A 270x96 bar at font size 56 and least size 20; in pixels that is 135x48, 28 and 10. The
    // fixed metric gives each code point half the size and each line the size.
    struct Case {
        const char* what;
        const char* text;
        bool bestFit, wrapping;
        float canvasSize, pixelSize;
    };
    // Ten digits at size 56 need 280 units, and 270 / (10 / 2) gives 54. Fifty digits would need
    // 10.8, so they stop at 20 and still overflow. The wrapped text makes two lines of nine code
    // points, and two lines fit a height of 96 at 48 but not at 49.
    const Case cases[] = {
        {"an amount that fits keeps its size", "123456.7z", true, false, 56, 28},
        {"a wider one shrinks to the box's width", "2147483647", true, false, 54, 27},
        {"without best fit it overflows", "2147483647", false, false, 56, 28},
        {"past the least size it stops there", "12345678901234567890123456789012345678901234567890",
         true, false, 20, 10},
        {"wrapped lines shrink until they fit the height", "aaaa bbbb cccc dddd", true, true, 48,
         24},
    };
    RectTransform& box = Box("Bar", *canvasRect, {270, 96});
    Text& t = box.gameObject().AddComponent<Text>();
    t.fontSize = 56;
    t.minFontSize = 20;
    // One Text serves all the cases, so a shrunken size must not stick: each case starts again
    // from 56.
    for (const Case& c : cases) {
        t.text = c.text;
        t.bestFit = c.bestFit;
        t.wrapping = c.wrapping;
        EXPECT_FLOAT_EQ(t.drawnFontSize(), c.canvasSize) << c.what;
        DrawList list = DrawList::Build(engine());
        const DrawItem* item = list.Find(box.gameObject());
        ASSERT_NE(item, nullptr) << c.what;
        EXPECT_FLOAT_EQ(item->fontSize, c.pixelSize) << c.what;
        EXPECT_FLOAT_EQ(t.fontSize, 56) << "the text's own size stays as set";
    }
}

TEST_F(RectLayout, SliderKeepsItsValueInRangeAndFillsToIt) {
    RectTransform& bar = Box("Bar", *canvasRect, {400, 40});
    RectTransform& fill = Box("Fill", bar, {0, 0});
    fill.anchorMin = {0, 0};
    fill.anchorMax = {1, 1};
    Slider& s = bar.gameObject().AddComponent<Slider>();
    s.fillRect = &fill;
    std::vector<float> told;
    s.onValueChanged.AddListener([&told](float v) { told.push_back(v); });
    // Raising the maximum leaves the value alone and tells the listener nothing, so the first
    // number told is the 120 that 150 is cut to.
    s.SetMaxValue(120);
    s.SetValue(150);
    EXPECT_FLOAT_EQ(s.value(), 120);
    s.SetValue(30);
    // 30 of 120 is a quarter: the slider moves the fill's right anchor, and the fill takes 100 of
    // the bar's 400 units.
    EXPECT_FLOAT_EQ(fill.anchorMax.x, 0.25f);
    EXPECT_EQ(OnScreen(fill), (Rect{170, 470, 50, 20}));
    s.SetMaxValue(20);  // the value follows the new maximum
    EXPECT_FLOAT_EQ(s.value(), 20);
    s.SetValue(-5);
    EXPECT_FLOAT_EQ(s.value(), 0);
    // Listeners get the value after clamping, and lowering the maximum below the value counts as a
    // change too.
    EXPECT_EQ(told, (std::vector<float>{120, 30, 20, 0}));
}

TEST_F(RectLayout, ScrollViewPositionsAndDrag) {
    RectTransform& view = Box("View", *canvasRect, {300, 400});
    view.gameObject().AddComponent<Image>();
    ScrollRect& scroll = view.gameObject().AddComponent<ScrollRect>();
    view.gameObject().AddComponent<RectMask2D>();
    RectTransform& content = Box("Content", view, {0, 0});
    // Anchored and pivoted at the view's top edge, the content grows downwards, and its anchored y
    // is the distance it has been scrolled up.
    content.anchorMin = {0, 1};
    content.anchorMax = {1, 1};
    content.pivot = {0.5f, 1};
    content.SetAnchoredPosition({0, 0});
    LayoutGroup& list = content.gameObject().AddComponent<LayoutGroup>();
    // The entries are made with no width and the content with no height. The group supplies both:
    // the content becomes 5 * 200 units high and the entries take the view's 300 units.
    list.fitContent = true;
    list.expandCrossAxis = true;
    for (int i = 0; i < 5; ++i) {
        RectTransform& entry = Box("Entry", content, {0, 200});
        entry.gameObject().AddComponent<Image>();
        entry.gameObject().AddComponent<uitest::PressLog>();
    }
    scroll.content = &content;
    // No frame has run since the entries were made, so the layout is asked for before sizes are
    // read.
    RectTransform::LayoutAll(engine());
    EXPECT_FLOAT_EQ(content.rect().height, 1000);
    EXPECT_FLOAT_EQ(scroll.verticalNormalizedPosition(), 1);
    // The second entry fills the view's lower half; the third lies below the view, hidden by the
    // mask and out of reach of presses.
    EXPECT_EQ(OnScreen(Rt(content.GetChild(1).gameObject())), (Rect{195, 380, 150, 100}));
    EXPECT_EQ(OnScreen(Rt(content.GetChild(2).gameObject())), (Rect{195, 280, 150, 100}));
    EXPECT_EQ(DrawList::Build(engine()).IndexOf(content.GetChild(2).gameObject()), -1);
    // This pixel lies inside the third entry, between 280 and 380, but below the view's lower edge
    // at 380.
    EXPECT_TRUE(EventSystem::current()->RaycastAll(Vec2{270, 330}).empty());

    scroll.SetVerticalNormalizedPosition(0);
    // The content can travel 1000 - 400 = 600 units, with 1 at the top and 0 at the bottom, so
    // 0.25 stands for 0.75 * 600 = 450.
    EXPECT_FLOAT_EQ(content.anchoredPosition().y, 600);
    scroll.SetVerticalNormalizedPosition(0.25f);
    EXPECT_FLOAT_EQ(content.anchoredPosition().y, 450);
    EXPECT_FLOAT_EQ(scroll.verticalNormalizedPosition(), 0.25f);

    // A drag of 50 pixels up moves the content 100 units and is no click on the entry under it.
    scroll.SetVerticalNormalizedPosition(1);
    uitest::Journal().clear();
    Press({270, 500});
    input().FeedTouch(0, TouchPhase::Moved, {270, 550});
    Step();
    // The first entry moved up with the finger and now covers 530 to 630 pixels, so the release is
    // over the entry that was pressed. Only the drag keeps it from being a click.
    Release({270, 550});
    EXPECT_FLOAT_EQ(content.anchoredPosition().y, 100);
    EXPECT_NEAR(scroll.verticalNormalizedPosition(), 1 - 100.0f / 600, 1e-5);
    EXPECT_EQ(uitest::Journal(),
              (std::vector<std::string>{"Entry.PointerDown", "Entry.PointerUp"}));
}

}  // namespace
