// The loading scene as a first-time player sees it in the window: the consent panel with its
// texts, the Accept button still greyed out, and the version label.
#ifdef RESTAURANT_HAS_SDL

#include <gtest/gtest.h>

#include <functional>

#include "EngineFixture.h"
#include "TempFolder.h"
#include "app/GameRegistration.h"
#include "engine/PngTestReader.h"
#include "engine/backend/sdl/SdlFrontEnd.h"
#include "engine/core/Debug.h"

namespace {

// Counts matching pixels in a half-open box: x1 and y1 are excluded, so 110,195 to 430,250 covers
// 320 by 55 pixels.
int Count(const pngtest::Image& img, int x0, int y0, int x1, int y1,
          const std::function<bool(pngtest::Image::Pixel)>& pred) {
    int n = 0;
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x) n += pred(img.At(x, y)) ? 1 : 0;
    return n;
}

// Each channel may differ by up to 12 inclusive, so an expected 188 accepts 176 to 200.
bool Near(pngtest::Image::Pixel p, int r, int g, int b) {
    return std::abs(p.r - r) <= 12 && std::abs(p.g - g) <= 12 && std::abs(p.b - b) <= 12;
}

TEST(LoadingSceneScreenshot, FirstStartShowsTheConsentPanelWithItsTexts) {
    testsupport::TempFolder folder;
    game::RegisterGameComponents();
    eng::SdlOptions o;  // the product's first scene
    o.frames = 30;
    o.screenshot = folder / "loading.png";
    o.run.dataDir = folder.path().string();
    o.run.resetGame = game::ResetGameStatics;
    const int code = eng::RunSdl(o);
    // Runs before the exit code is asserted, since a failing ASSERT_EQ leaves the test at once and
    // would skip the reset.
    testsupport::ResetEngineAndGame();
    ASSERT_EQ(code, 0);

    pngtest::Image img = pngtest::Read(o.screenshot);
    ASSERT_EQ(img.error, "");
    // The coordinates below are fixed for a 540 by 960 image, so another size must stop the test
    // here.
    ASSERT_EQ(img.width, 540);
    ASSERT_EQ(img.height, 960);
    EXPECT_TRUE(Near(img.At(270, 100), 255, 250, 240)) << "the panel's paper colour";
    EXPECT_TRUE(Near(img.At(270, 560), 188, 187, 186))
        << "Accept greyed out before both toggles are on";
    EXPECT_TRUE(Near(img.At(60, 350), 158, 163, 173)) << "the first consent row";
    // All three channels must be below 110, which leaves out the paper colour and the greyed
    // button at 188, 187, 186.
    auto dark = [](pngtest::Image::Pixel p) { return p.r < 110 && p.g < 110 && p.b < 110; };
    // The dark pixel minimums show that something is drawn in each box, not which words it spells.
    EXPECT_GT(Count(img, 110, 195, 430, 250, dark), 300) << "the title";
    EXPECT_GT(Count(img, 115, 325, 480, 375, dark), 300) << "the privacy policy line";
    EXPECT_GT(Count(img, 115, 415, 480, 445, dark), 150) << "the terms of use line";
    EXPECT_GT(Count(img, 200, 540, 340, 580, dark), 100) << "the Accept label";
    EXPECT_GT(Count(img, 400, 925, 535, 952, dark), 40) << "the version label";
}

}  // namespace

#endif
