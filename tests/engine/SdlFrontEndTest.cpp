// The desktop front end drawn offscreen and read back from its PNG, the sound device's mixing
// callback, and the fallbacks when fonts are missing.
#ifdef RESTAURANT_HAS_SDL

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>

#include "EngineFixture.h"
#include "PngTestReader.h"
#include "TempFolder.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/backend/sdl/PngWriter.h"
#include "engine/backend/sdl/SdlAudioDevice.h"
#include "engine/backend/sdl/SdlFonts.h"
#include "engine/backend/sdl/SdlFrontEnd.h"
#include "engine/backend/sdl/SdlPainter.h"
#include "engine/core/Assets.h"
#include "engine/core/Debug.h"
#include "engine/core/SceneManager.h"
#include "engine/input/Input.h"
#include "engine/platform/DataFolder.h"
#include "engine/platform/Screen.h"
#include "engine/ui/DrawItem.h"

using namespace eng;

namespace {

// 540x960 with a camera of half height 5: 96 pixels per world unit, the world's origin at the
// screen's centre. The overlay canvas is at scale 1.
const char* kFixture =
    R"({"scene":"FrontEndFixture","sortingLayers":["Back","Default","Front"],"objects":[
  {"name":"Camera","tag":"MainCamera","pos":[0,0,-10],"components":[
     {"type":"Camera","fields":{"orthographicSize":5,"backgroundColor":[0.1,0.1,0.1,1]}}]},
  {"name":"RedBox","pos":[-1.5,2],"components":[
     {"type":"SpriteRenderer","fields":{"sprite":"fx_square","color":[1,0,0,1]}}]},
  {"name":"FrontBlue","pos":[1.8,2],"scale":[1.2,1.2],"components":[
     {"type":"SpriteRenderer","fields":{"sprite":"fx_square","color":[0,0,1,1],
        "sortingLayerName":"Front","sortingOrder":-5}}]},
  {"name":"BackGreen","pos":[1.2,2],"scale":[1.2,1.2],"components":[
     {"type":"SpriteRenderer","fields":{"sprite":"fx_circle","color":[0,1,0,1],
        "sortingLayerName":"Back","sortingOrder":50}}]},
  {"name":"Burger","pos":[0,-1],"scale":[2,2],"components":[
     {"type":"SpriteRenderer","fields":{"sprite":"fx_burger"}}]},
  {"name":"Pointer","pos":[-1.5,-3.5],"scale":[-1.5,1.5],"components":[
     {"type":"SpriteRenderer","fields":{"sprite":"fx_pointer"}}]},
  {"name":"Price","pos":[1.5,-3.5],"components":[
     {"type":"TextRenderer","fields":{"text":"x2","fontSize":40,"characterSize":0.02,
        "color":[1,1,1,1]}}]},
  {"name":"Canvas","rect":{},"components":[
     {"type":"Canvas","fields":{"renderMode":"Overlay","referenceResolution":[540,960]}}],
   "children":[
     {"name":"Badge","rect":{"anchorMin":[1,1],"anchorMax":[1,1],"pivot":[1,1],
        "anchoredPosition":[-20,-20],"sizeDelta":[100,60]},
      "components":[{"type":"Image","fields":{"color":[1,0.9,0,1]}}]},
     {"name":"Hello","rect":{"anchorMin":[0,1],"anchorMax":[0,1],"pivot":[0,1],
        "anchoredPosition":[20,-20],"sizeDelta":[380,60]},
      "components":[{"type":"Text","fields":{"text":"Hello","fontSize":40,
        "alignment":"MiddleLeft","color":[1,1,1,1]}}]},
     {"name":"Privet","rect":{"anchorMin":[0,1],"anchorMax":[0,1],"pivot":[0,1],
        "anchoredPosition":[20,-90],"sizeDelta":[380,60]},
      "components":[{"type":"Text","fields":{"text":"Привет","fontSize":40,
        "alignment":"MiddleLeft","color":[1,1,1,1]}}]},
     {"name":"BarBack","rect":{"anchorMin":[0.5,0],"anchorMax":[0.5,0],"pivot":[0.5,0],
        "anchoredPosition":[0,150],"sizeDelta":[400,40]},
      "components":[{"type":"Image","fields":{"color":[0.3,0.3,0.3,1]}}]},
     {"name":"BarFill","rect":{"anchorMin":[0.5,0],"anchorMax":[0.5,0],"pivot":[0.5,0],
        "anchoredPosition":[0,150],"sizeDelta":[400,40]},
      "components":[{"type":"Image","fields":{"color":[0,0.8,0.2,1],"type":"Filled",
        "fillMethod":"Horizontal","fillOrigin":0,"fillAmount":0.5}}]},
     {"name":"Ring","rect":{"anchorMin":[0,0],"anchorMax":[0,0],"pivot":[0,0],
        "anchoredPosition":[20,250],"sizeDelta":[120,120]},
      "components":[{"type":"Image","fields":{"sprite":"fx_circle","color":[1,0.5,0,1],
        "type":"Filled","fillMethod":"Radial360","fillOrigin":2,"fillClockwise":true,
        "fillAmount":0.25}}]}
   ]}
]})";

// Compares the three colour channels separately and ignores alpha. The tolerance absorbs rounding,
// such as half intensity coming out as 127 or 128.
bool Near(pngtest::Image::Pixel p, int r, int g, int b, int tolerance = 12) {
    return std::abs(p.r - r) <= tolerance && std::abs(p.g - g) <= tolerance &&
           std::abs(p.b - b) <= tolerance;
}

std::string Describe(pngtest::Image::Pixel p) {
    return "(" + std::to_string(p.r) + "," + std::to_string(p.g) + "," + std::to_string(p.b) + ")";
}

// x1 and y1 are exclusive: 20, 20, 400, 80 covers 380 by 60 pixels, exactly the box of the Hello
// label.
int Count(const pngtest::Image& img, int x0, int y0, int x1, int y1,
          const std::function<bool(pngtest::Image::Pixel)>& pred) {
    int n = 0;
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x) n += pred(img.At(x, y)) ? 1 : 0;
    return n;
}

// Sets up only the data folder, the sprites and the scene text; the tests then start the front end
// themselves, through RunSdl or an SdlFrontEnd. The folder is a member, so it is still there while
// TearDown runs.
class DesktopScreenshot : public ::testing::Test {
  protected:
    void SetUp() override {
        Debug::ClearRecords();
        DataFolder::Set(folder_.path().string());
        // The third value is the glyph and the fourth the shape. With an empty glyph the bare
        // shape is drawn, which gives flat colours that can be checked at a single pixel.
        Assets::AddSprite({"fx_square", {1, 1}, "", "rect", {1, 1, 1, 1}});
        Assets::AddSprite({"fx_circle", {1, 1}, "", "circle", {1, 1, 1, 1}});
        Assets::AddSprite({"fx_burger", {1, 1}, "\xF0\x9F\x8D\x94", "circle", {1, 1, 1, 1}});
        Assets::AddSprite({"fx_pointer", {1, 1}, "\xF0\x9F\x91\x89", "rect", {1, 1, 1, 1}});
        SceneManager::RegisterSceneJson("FrontEndFixture", kFixture);
    }
    // Sprites, scenes and the data folder are set through static calls, so they would carry over
    // into the next test without a reset.
    void TearDown() override { testsupport::ResetEngineAndGame(); }
    testsupport::TempFolder folder_;
};

TEST_F(DesktopScreenshot, FixtureSceneShowsEachPieceWhereItBelongs) {
    SdlOptions o;
    o.scene = "FrontEndFixture";
    o.frames = 3;
    o.screenshot = folder_ / "shot.png";
    ASSERT_EQ(RunSdl(o), 0);
    // Set this variable to a file path to keep the picture. The copy is made before the checks, so
    // a picture that fails them is kept as well.
    if (const char* keep = std::getenv("RESTAURANT_KEEP_SCREENSHOT"))
        std::filesystem::copy_file(o.screenshot, keep,
                                   std::filesystem::copy_options::overwrite_existing);

    pngtest::Image img = pngtest::Read(o.screenshot);
    ASSERT_EQ(img.error, "");
    ASSERT_EQ(img.width, 540);
    ASSERT_EQ(img.height, 960);
    // 0.1 * 255 = 25.5, rounded up.
    const int bg = 26;  // the camera's background, 0.1 of full

    struct Spot {
        const char* what;
        int x, y;  // file pixels, rows from the top
        int r, g, b;
    };
    // World positions become file pixels as x = 270 + 96 * wx and y = 480 - 96 * wy: the red box
    // at (-1.5, 2) has its centre at (126, 288). The blue square spans x 385 to 500 and the green
    // circle 328 to 443, so 414 lies in both, 347 only in green and 481 only in blue. Blue must
    // win at 414 although its sortingOrder is -5 against 50, because the layer is compared first.
    // The bar runs from x 70 to 470, so half filled it ends at 270; the ring's centre is (80,
    // 650).
    const Spot spots[] = {
        {"the red sprite's centre", 126, 288, 255, 0, 0},
        {"the front layer's blue over the back layer's green", 414, 288, 0, 0, 255},
        {"the back layer's green where nothing covers it", 347, 288, 0, 255, 0},
        {"the blue sprite beyond the overlap", 481, 288, 0, 0, 255},
        {"the badge anchored at the top-right corner", 470, 50, 255, 230, 0},
        {"left of the badge", 410, 50, bg, bg, bg},
        {"right of the badge, in the canvas margin", 530, 50, bg, bg, bg},
        {"the bar's filled half", 120, 790, 0, 204, 51},
        {"the bar's empty half", 420, 790, 77, 77, 77},
        {"the ring's filled quarter (top, clockwise)", 110, 620, 255, 128, 0},
        {"the ring's empty top-left quarter", 50, 620, bg, bg, bg},
        {"the ring's empty bottom-right quarter", 110, 680, bg, bg, bg},
    };
    for (const Spot& s : spots) {
        pngtest::Image::Pixel p = img.At(s.x, s.y);
        EXPECT_TRUE(Near(p, s.r, s.g, s.b)) << s.what << " is " << Describe(p);
    }

    // All three channels must be high, so the yellow badge, the orange ring and the other coloured
    // pieces do not count as label pixels.
    auto bright = [](pngtest::Image::Pixel p) { return p.r > 200 && p.g > 200 && p.b > 200; };
    // Both labels drawn in their boxes (Latin and Cyrillic), nothing white between them.
    EXPECT_GT(Count(img, 20, 20, 400, 80, bright), 150) << "Hello";
    // A font without Cyrillic letters could still pass the Hello check, so this label has a count
    // of its own.
    EXPECT_GT(Count(img, 20, 90, 400, 150, bright), 150) << "Privet";
    EXPECT_EQ(Count(img, 20, 80, 400, 90, bright), 0);
    // The burger glyph in colour: a warm bun and some green lettuce in its 192x192 box.
    int warm = Count(img, 174, 480, 366, 672, [](auto p) { return p.r > 150 && p.r > p.b + 60; });
    // The box follows from the fixture: scale 2 at 96 pixels per unit is 192 pixels, around the
    // centre (270, 576).
    int green =
        Count(img, 174, 480, 366, 672, [](auto p) { return p.g > p.r + 20 && p.g > p.b + 20; });
    // Both are loose lower bounds out of 192 * 192 = 36,864 pixels; they tell a coloured glyph
    // from a plain shape without fixing its exact drawing.
    EXPECT_GT(warm, 3000);
    EXPECT_GT(green, 100);
}

// Runs the whole front end twice in one process, so state left over from the first run would also
// show up as a difference.
TEST_F(DesktopScreenshot, SameRunGivesTheSamePicture) {
    SdlOptions o;
    o.scene = "FrontEndFixture";
    o.frames = 2;
    o.screenshot = folder_ / "a.png";
    ASSERT_EQ(RunSdl(o), 0);
    o.screenshot = folder_ / "b.png";
    ASSERT_EQ(RunSdl(o), 0);
    pngtest::Image a = pngtest::Read(folder_ / "a.png"), b = pngtest::Read(folder_ / "b.png");
    ASSERT_EQ(a.error, "");
    // Compares decoded pixels, not file bytes. EXPECT_TRUE with == keeps a mismatch from printing
    // two buffers of about two million bytes each.
    EXPECT_TRUE(a.rgba == b.rgba);
}

// Both signs matter to a calling script: the exit code is not zero, and there is no file that
// could be taken for a result.
TEST_F(DesktopScreenshot, UnknownSceneFailsWithoutAPicture) {
    SdlOptions o;
    o.scene = "NoSuchScene";
    o.frames = 1;
    o.screenshot = folder_ / "none.png";
    EXPECT_NE(RunSdl(o), 0);
    EXPECT_FALSE(std::filesystem::exists(o.screenshot));
}

TEST_F(DesktopScreenshot, AWindowThatNobodyCouldSeeIsRefusedAtOnce) {
    // The driver SDL settles on when no display answers; a window run must not play on unseen.
    const char* before = std::getenv("SDL_VIDEODRIVER");
    // Copied into a string because the pointer from getenv may become invalid once setenv changes
    // the variable.
    const std::string kept = before ? before : "";
    ::setenv("SDL_VIDEODRIVER", "offscreen", 1);
    // Neither screenshot nor offscreen is set, which makes this a run that wants a real window.
    SdlOptions o;
    o.scene = "FrontEndFixture";
    o.frames = 5;
    ::testing::internal::CaptureStderr();
    const int code = RunSdl(o);
    const std::string said = ::testing::internal::GetCapturedStderr();
    // The variable belongs to the whole process, so it is put back before the results are checked;
    // a variable that was not set is removed again rather than left empty.
    if (before)
        ::setenv("SDL_VIDEODRIVER", kept.c_str(), 1);
    else
        ::unsetenv("SDL_VIDEODRIVER");
    EXPECT_EQ(code, 1);
    EXPECT_NE(said.find("Could not open a window"), std::string::npos) << said;
    // The message must also name the option for running without a window.
    EXPECT_NE(said.find("--headless"), std::string::npos) << said;
}

// Writes what the application hears and the finger it reads each frame.
class AppLog : public Behaviour {
  public:
    // Static, so a test can read it without holding the component, even after the quit has been
    // handled. Tests have to clear it themselves.
    static inline std::vector<std::string> journal;
    void OnApplicationPause(bool paused) override {
        journal.push_back(paused ? "pause" : "unpause");
    }
    void OnApplicationFocus(bool focus) override { journal.push_back(focus ? "focus" : "unfocus"); }
    void OnApplicationQuit() override { journal.push_back("quit"); }
    void Update() override {
        // Indexed by the numeric value of Touch's phase, so the names must stay in the order of
        // that enum.
        static const char* kPhases[] = {"Began", "Moved", "Stationary", "Ended", "Canceled"};
        for (int i = 0; i < Input::touchCount(); ++i) {
            // Positions are cut to whole pixels, which gives the expected lines exact numbers.
            Touch t = Input::GetTouch(i);
            journal.push_back(std::string("touch ") + std::to_string(t.fingerId) + " " +
                              kPhases[static_cast<int>(t.phase)] + " " +
                              std::to_string(static_cast<int>(t.position.x)) + "," +
                              std::to_string(static_cast<int>(t.position.y)));
        }
    }
};

// Only queues the event; nothing reaches the game until the front end reads the queue in its next
// frame. The braces zero the fields that are not set here.
void PushWindow(SDL_WindowEventID what) {
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = static_cast<Uint8>(what);
    SDL_PushEvent(&e);
}

void PushMouse(Uint32 type, int x, int y) {
    SDL_Event e{};
    e.type = type;
    // SDL_Event is a union: motion events are read through e.motion and button events through
    // e.button, so the coordinates must go into the member that matches the type.
    if (type == SDL_MOUSEMOTION) {
        e.motion.x = x;
        e.motion.y = y;
    } else {
        e.button.button = SDL_BUTTON_LEFT;
        e.button.x = x;
        e.button.y = y;
    }
    SDL_PushEvent(&e);
}

TEST_F(DesktopScreenshot, WindowEventsAndTheMouseReachTheGameAsOnAPhone) {
    SdlOptions o;
    // Offscreen, so no display is needed; the input comes from the events pushed into SDL's queue.
    o.offscreen = true;
    o.frames = 1;
    SdlFrontEnd front(o);
    ASSERT_TRUE(front.Open());
    ASSERT_TRUE(front.LoadScene("FrontEndFixture"));
    // Added after the scene has loaded, because loading a scene drops the objects that are not
    // marked persistent.
    GameObject::Create("Log").AddComponent<AppLog>();
    AppLog::journal.clear();
    // Runs one frame and returns only what was heard during it, leaving the journal empty for the
    // next call.
    auto frame = [&] {
        front.Frame(1.0f / 60);
        auto j = AppLog::journal;
        AppLog::journal.clear();
        return j;
    };
    using J = std::vector<std::string>;
    // A first frame whose lines are thrown away, so that start-up messages do not mix with the
    // first expectation.
    frame();

    // A minimise arrives together with the focus loss: one pause, in the phone's order.
    PushWindow(SDL_WINDOWEVENT_FOCUS_LOST);
    PushWindow(SDL_WINDOWEVENT_MINIMIZED);
    // The parentheses around J keep the macro from splitting its arguments at the comma inside the
    // braces.
    EXPECT_EQ(frame(), (J{"unfocus", "pause"}));
    // A frame without new events must stay silent: the pause is reported once, not for as long as
    // the window is minimised.
    EXPECT_EQ(frame(), J{});
    PushWindow(SDL_WINDOWEVENT_RESTORED);
    PushWindow(SDL_WINDOWEVENT_FOCUS_GAINED);
    EXPECT_EQ(frame(), (J{"unpause", "focus"}));
    PushWindow(SDL_WINDOWEVENT_FOCUS_LOST);
    // Losing the focus alone does not pause; that takes the minimise event as well.
    EXPECT_EQ(frame(), J{"unfocus"});
    PushWindow(SDL_WINDOWEVENT_FOCUS_GAINED);
    EXPECT_EQ(frame(), J{"focus"});

    // Button 0 is the first finger; rows count from the bottom (959 is the top row).
    PushMouse(SDL_MOUSEBUTTONDOWN, 100, 200);
    // SDL counts rows from the top and the game from the bottom: 959 - 200 = 759.
    EXPECT_EQ(frame(), J{"touch 0 Began 100,759"});
    PushMouse(SDL_MOUSEMOTION, 110, 210);
    EXPECT_EQ(frame(), J{"touch 0 Moved 110,749"});
    PushMouse(SDL_MOUSEBUTTONUP, 110, 210);
    EXPECT_EQ(frame(), J{"touch 0 Ended 110,749"});
    PushMouse(SDL_MOUSEMOTION, 300, 300);
    // With no button held there is no finger, but the pointer position below still follows the
    // mouse.
    EXPECT_EQ(frame(), J{});
    EXPECT_EQ(Input::mousePosition().x, 300);

    // A touch screen's fingers come as themselves, numbered from 1 (0 is the mouse).
    SDL_Event finger{};
    finger.type = SDL_FINGERDOWN;
    // SDL's own finger ids are arbitrary numbers; the game must see the small number 1 instead.
    finger.tfinger.fingerId = 4242;
    // SDL gives finger positions as fractions of the window, with y from the top: 0.5 * 540 = 270,
    // and 0.25 * 960 = 240 rows down leaves 720 from the bottom.
    finger.tfinger.x = 0.5f;
    finger.tfinger.y = 0.25f;
    SDL_PushEvent(&finger);
    EXPECT_EQ(frame(), J{"touch 1 Began 270,720"});
    // Only the type changes, so the release carries the same id and ends the same finger.
    finger.type = SDL_FINGERUP;
    SDL_PushEvent(&finger);
    EXPECT_EQ(frame(), J{"touch 1 Ended 270,720"});

    // A press cut short by a focus loss ends as cancelled.
    PushMouse(SDL_MOUSEBUTTONDOWN, 50, 50);
    // Throws away the Began line, so the next frame shows only what the focus loss causes.
    frame();
    PushWindow(SDL_WINDOWEVENT_FOCUS_LOST);
    // The finger is cancelled, not ended, so the game can tell an interrupted press from a
    // release. 959 - 50 = 909.
    EXPECT_EQ(frame(), (J{"unfocus", "touch 0 Canceled 50,909"}));

    // Closing the window quits once.
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    SDL_PushEvent(&quit);
    EXPECT_EQ(front.Run(), 0);
    // An exact comparison, so a second "quit" would fail as well as a missing one.
    EXPECT_EQ(AppLog::journal, J{"quit"});
}

// A PNG needs both sums: a CRC-32 closes each chunk and an Adler-32 closes the compressed data,
// and a reader may reject the file if either is wrong.
TEST(PngWriter, ChecksumsMatchTheirStandardValues) {
    const std::string digits = "123456789";
    const std::string word = "Wikipedia";
    EXPECT_EQ(PngWriter::Crc32(reinterpret_cast<const uint8_t*>(digits.data()), digits.size()),
              0xCBF43926u);
    EXPECT_EQ(PngWriter::Adler32(reinterpret_cast<const uint8_t*>(word.data()), word.size()),
              0x11E60398u);
}

TEST(PngWriter, LargeImagesSpanSeveralStoredBlocks) {
    testsupport::TempFolder folder;
    // 200x200 RGBA is 160,200 bytes of rows: three stored blocks of at most 65,535.
    std::vector<uint8_t> rgba(200 * 200 * 4);
    // i / 800 is the row number. Without it the pattern would repeat every 8 rows, since 800 * 7
    // leaves 224 modulo 256, and swapped rows could go unnoticed; with it all 200 rows differ.
    for (size_t i = 0; i < rgba.size(); ++i) rgba[i] = static_cast<uint8_t>(i * 7 + i / 800);
    ASSERT_TRUE(PngWriter::Write(folder / "big.png", 200, 200, rgba.data()));
    pngtest::Image img = pngtest::Read(folder / "big.png");
    ASSERT_EQ(img.error, "");
    EXPECT_TRUE(img.rgba == rgba);
    std::string error;
    // The folder does not exist and Write does not create it: the call returns false and puts the
    // reason into error.
    EXPECT_FALSE(
        PngWriter::Write((folder / "no/such/dir") + "/x.png", 200, 200, rgba.data(), &error));
    EXPECT_FALSE(error.empty());
}

// A software renderer drawing into a plain surface: no window needed.
class SurfacePainter : public ::testing::Test {
  protected:
    void SetUp() override {
        // Log records are shared by the whole process; clearing them makes sure that a font error
        // found later comes from this test.
        Debug::ClearRecords();
        surface_ = SDL_CreateRGBSurfaceWithFormat(0, 200, 100, 32, SDL_PIXELFORMAT_RGBA32);
        renderer_ = SDL_CreateSoftwareRenderer(surface_);
        ASSERT_NE(renderer_, nullptr);
    }
    void TearDown() override {
        // The renderer draws into the surface, so it has to go first.
        SDL_DestroyRenderer(renderer_);
        SDL_FreeSurface(surface_);
    }
    // Rows start pitch bytes apart, which may be more than width * 4. RGBA32 keeps the bytes in
    // the order r, g, b, a on any machine. y counts from the top, and the bounds are not checked:
    // stay within 200 by 100.
    pngtest::Image::Pixel At(int x, int y) {
        const auto* p = static_cast<const uint8_t*>(surface_->pixels) + y * surface_->pitch + x * 4;
        return {p[0], p[1], p[2], p[3]};
    }
    SDL_Surface* surface_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
};

TEST_F(SurfacePainter, MissingFontsAreNamedAndFallBackToShapes) {
    // Both paths lead nowhere. The errors must name them as soon as the object is built, before
    // anything is drawn.
    SdlFonts fonts("/nonexistent/DejaVuSans.ttf", "/nonexistent/NotoColorEmoji.ttf");
    EXPECT_TRUE(Debug::Contains(LogLevel::Error, "/nonexistent/DejaVuSans.ttf"));
    EXPECT_TRUE(Debug::Contains(LogLevel::Error, "/nonexistent/NotoColorEmoji.ttf"));
    SdlPainter painter(renderer_, fonts);
    painter.Clear({0, 0, 0, 1});

    Sprite burger{"fallback_burger", {1, 1}, "\xF0\x9F\x8D\x94", "circle", {1, 0.5f, 0, 1}};
    DrawItem picture;
    picture.sprite = &burger;
    picture.rect = {10, 10, 80, 80};  // bottom-left origin: rows 10..90 from the top
    DrawItem label;
    label.kind = DrawItem::Kind::Text;
    label.text = "Coins";
    label.fontSize = 30;
    label.rect = {100, 10, 100, 80};
    painter.Draw({picture, label});

    EXPECT_TRUE(Near(At(50, 50), 255, 128, 0)) << "the emoji's own shape and colour";
    // The pixel lies inside the item's rectangle, but about 54 pixels from the centre of a circle
    // with radius 40.
    EXPECT_TRUE(Near(At(12, 12), 0, 0, 0)) << "outside the circle";
    int marked = 0;
    // Looks only at the right half, where the label's rectangle lies; the picture ends at x 90.
    for (int y = 0; y < 100; ++y)
        for (int x = 100; x < 200; ++x) marked += At(x, y).r > 60 ? 1 : 0;
    EXPECT_GT(marked, 50) << "the label still shows where its text goes";
}

TEST_F(SurfacePainter, DrawnPicturesLayTheirPiecesInPlaceInOrderAndMirrorWithTheirSprite) {
    SdlFonts fonts;
    SdlPainter painter(renderer_, fonts);
    painter.Clear({0, 0, 0, 1});
    // A red lower half, a blue upper-left quarter, and a green triangle over the red one in the
    // lower-left corner; the sprite's own circle is not drawn.
    Sprite head{"drawn_head", {1, 1}, "", "circle", {1, 1, 1, 1}};
    // Pieces use the sprite's unit square with the origin at the bottom left. The first two give
    // x, y, width and height; the third leaves the rectangle empty and lists its corners instead.
    // They are drawn in list order, so green covers red.
    head.pieces = {{"rect", {1, 0, 0, 1}, {0, 0, 1, 0.5f}},
                   {"rect", {0, 0, 1, 1}, {0, 0.5f, 0.5f, 0.5f}},
                   {"rect", {0, 1, 0, 1}, {}, {{0, 0}, {0.4f, 0}, {0, 0.4f}}}};
    DrawItem plain;
    plain.sprite = &head;
    plain.rect = {0, 0, 100, 100};  // bottom-left origin: the upper half is rows 0..50
    DrawItem mirrored = plain;
    mirrored.rect = {100, 0, 100, 100};
    // Mirrors each piece within the item's own rectangle: the blue quarter at x 0 to 50 of the
    // plain copy lands at 150 to 200 here.
    mirrored.flipX = true;
    painter.Draw({plain, mirrored});

    EXPECT_TRUE(Near(At(50, 75), 255, 0, 0)) << Describe(At(50, 75));
    EXPECT_TRUE(Near(At(25, 25), 0, 0, 255)) << Describe(At(25, 25));
    // No piece covers the upper right quarter. The sprite's white circle would reach this pixel,
    // so black shows that it was left out.
    EXPECT_TRUE(Near(At(75, 25), 0, 0, 0)) << Describe(At(75, 25));
    // Pixel (8, 92) is (0.08, 0.08) in the unit square, and the triangle holds the points whose
    // sum is below 0.4. Pixel (35, 70) is (0.35, 0.3) with the sum 0.65, so red shows there.
    EXPECT_TRUE(Near(At(8, 92), 0, 255, 0)) << "the triangle over the red: " << Describe(At(8, 92));
    EXPECT_TRUE(Near(At(35, 70), 255, 0, 0)) << "beside the triangle: " << Describe(At(35, 70));
    EXPECT_TRUE(Near(At(150, 75), 255, 0, 0)) << Describe(At(150, 75));
    EXPECT_TRUE(Near(At(175, 25), 0, 0, 255)) << "the quarter mirrored: " << Describe(At(175, 25));
    EXPECT_TRUE(Near(At(125, 25), 0, 0, 0)) << Describe(At(125, 25));
    EXPECT_TRUE(Near(At(192, 92), 0, 255, 0)) << "the triangle mirrored: " << Describe(At(192, 92));
    EXPECT_TRUE(Near(At(108, 92), 255, 0, 0)) << Describe(At(108, 92));
    // Two items with three pieces each, one draw call per piece.
    EXPECT_EQ(painter.drawCallsLastFrame(), 6);
}

TEST_F(SurfacePainter, ADrawnPictureTakesThePlaceOfItsGlyph) {
    SdlFonts fonts;
    SdlPainter painter(renderer_, fonts);
    painter.Clear({0, 0, 0, 1});
    // A white field with a red lower half and a blue square drawn over its middle, tinted by the
    // sprite's colour and the item's.
    Sprite flag{"pieces_flag", {1, 1}, "🍔", "rect", {1, 1, 1, 1}};
    // Here all shapes are lists of corners, including the plain rectangles. The order matters
    // again: field, lower half, then the square in the middle.
    flag.pieces = {
        {"rect", {1, 1, 1, 1}, {}, {{0, 0}, {1, 0}, {1, 1}, {0, 1}}},
        {"rect", {1, 0, 0, 1}, {}, {{0, 0}, {1, 0}, {1, 0.5f}, {0, 0.5f}}},
        {"rect", {0, 0, 1, 1}, {}, {{0.4f, 0.2f}, {0.6f, 0.2f}, {0.6f, 0.8f}, {0.4f, 0.8f}}}};
    DrawItem picture;
    picture.sprite = &flag;
    picture.rect = {0, 0, 100, 100};
    DrawItem dimmed = picture;
    dimmed.rect = {100, 0, 100, 100};
    // The tint multiplies each channel: white becomes 0.5 * 255, about 128, and red becomes (128,
    // 0, 0).
    dimmed.color = {0.5f, 0.5f, 0.5f, 1};
    painter.Draw({picture, dimmed});
    EXPECT_TRUE(Near(At(20, 20), 255, 255, 255)) << "upper half, the field";
    EXPECT_TRUE(Near(At(20, 80), 255, 0, 0)) << "lower half, the red piece";
    EXPECT_TRUE(Near(At(50, 30), 0, 0, 255)) << "the last piece lies over the others";
    EXPECT_TRUE(Near(At(50, 70), 0, 0, 255));
    EXPECT_TRUE(Near(At(120, 20), 128, 128, 128)) << "the item's colour tints every piece";
    EXPECT_TRUE(Near(At(120, 80), 128, 0, 0)) << Describe(At(120, 80));
}

TEST_F(SurfacePainter, LabelsRenderOnceUntilTheirTextChanges) {
    SdlFonts fonts;
    // Without a text font the painter falls back to shapes, and the count of rendered labels below
    // would mean nothing.
    ASSERT_TRUE(fonts.hasText());
    SdlPainter painter(renderer_, fonts);
    DrawItem label;
    label.kind = DrawItem::Kind::Text;
    label.text = "120";
    label.fontSize = 24;
    label.rect = {0, 0, 200, 100};
    for (int frame = 0; frame < 5; ++frame) painter.Draw({label});
    // The counter runs on across frames: five draws of the same text cost one render, and the new
    // text makes it two.
    EXPECT_EQ(painter.labels().renders(), 1u);
    label.text = "125";
    painter.Draw({label});
    EXPECT_EQ(painter.labels().renders(), 2u);
}

TEST_F(SurfacePainter, AClippedItemShowsOnlyInsideItsClip) {
    // No text is drawn here, so the test does without fonts. The items have no sprite either and
    // appear as plain rectangles in their colour.
    SdlFonts fonts("/nonexistent/DejaVuSans.ttf", "/nonexistent/NotoColorEmoji.ttf");
    SdlPainter painter(renderer_, fonts);
    painter.Clear({0, 0, 0, 1});
    // A list entry half scrolled out of its list's box.
    DrawItem half;
    half.color = {1, 1, 1, 1};
    half.rect = {10, 10, 80, 80};
    half.clipped = true;
    // Clips use the same bottom-left origin as rectangles: y 50 to 100 from the bottom is rows 0
    // to 50 from the top. The item covers rows 10 to 90, so only rows 10 to 50 may show.
    half.clip = {0, 50, 200, 50};  // the upper half of the surface
    // The next item is not clipped by the one before.
    DrawItem after;
    after.color = {0, 1, 0, 1};
    // Rows 70 to 90, entirely outside the clip above, so a clip left active would hide this item
    // completely.
    after.rect = {120, 10, 40, 20};
    painter.Draw({half, after});

    EXPECT_TRUE(Near(At(50, 20), 255, 255, 255)) << "inside the clip";
    EXPECT_TRUE(Near(At(50, 80), 0, 0, 0)) << "below the clip, where the entry also lies";
    EXPECT_TRUE(Near(At(140, 80), 0, 255, 0)) << "an unclipped item after it";
}

TEST(SdlFontsRuns, PicturesGoToTheEmojiFontAndJoinersStayWithThem) {
    SdlFonts fonts;
    ASSERT_TRUE(fonts.hasText() && fonts.hasEmoji());
    // Coins, a chef (man + joiner + cooking), a Cyrillic word.
    auto runs = fonts.SplitRuns(
        "x2 \xF0\x9F\xAA\x99\xF0\x9F\x91\xA8\xE2\x80\x8D\xF0\x9F\x8D\xB3 \xD0\xBC\xD0\xB8\xD1\x80");
    // Neighbouring characters for the same font share a run: both pictures form one, joiner
    // included, because splitting at the joiner would draw the chef as two separate pictures. The
    // spaces stay with the text on either side.
    ASSERT_EQ(runs.size(), 3u);
    EXPECT_FALSE(runs[0].emoji);
    EXPECT_EQ(runs[0].text, "x2 ");
    EXPECT_TRUE(runs[1].emoji);
    EXPECT_EQ(runs[1].text, "\xF0\x9F\xAA\x99\xF0\x9F\x91\xA8\xE2\x80\x8D\xF0\x9F\x8D\xB3");
    EXPECT_FALSE(runs[2].emoji);
    EXPECT_EQ(runs[2].text, " \xD0\xBC\xD0\xB8\xD1\x80");
}

// The sound device's callback mixing the engine's voices through the mixer's groups.
class DesktopAudio : public EngineFixture {
  protected:
    void SetUp() override {
        // The last argument, 0, keeps a driver already chosen in the environment. It must be set
        // before a device is opened, because SDL reads it when audio starts.
        setenv("SDL_AUDIODRIVER", "dummy", 0);  // no sound card needed; the callback still runs
        EngineFixture::SetUp();
        mixer_ = &GameObject::Create("Mixer").AddComponent<AudioMixer>();
        source_ = &GameObject::Create("Sfx").AddComponent<AudioSource>();
        // Routes the source through the group whose level the tests change with SetSounds.
        source_->output = "Sounds";
    }
    // The loudest sample of the buffers the device mixes after this call.
    float PeakOfNextBuffers(SdlAudioDevice& device) {
        // The callback fills buffers on SDL's own thread, so the old peak is dropped first and
        // then three more buffers are awaited. The loop gives up after 2000 waits of 2 ms, about
        // four seconds, rather than hanging when no buffers come.
        device.ResetPeak();
        uint64_t until = device.buffers() + 3;
        for (int i = 0; i < 2000 && device.buffers() < until; ++i) SDL_Delay(2);
        EXPECT_GE(device.buffers(), until) << "the device never asked for samples";
        return device.peak();
    }
    AudioMixer* mixer_ = nullptr;
    AudioSource* source_ = nullptr;
};

TEST_F(DesktopAudio, OneShotSoundsAtFullVolumeAndNotAtMinus80Decibels) {
    const AudioClip& coin = Assets::AddClip({"fx_take_coin", 2.0f, "coin", 880, false});
    SdlAudioDevice device(engine().GetSystem<AudioSystem>());
    ASSERT_TRUE(device.isOpen());

    // The level is in decibels: 0 leaves the sound unchanged.
    ASSERT_TRUE(mixer_->SetFloat("SetSounds", 0));
    source_->PlayOneShot(&coin);
    EXPECT_GT(PeakOfNextBuffers(device), 0.01f);

    ASSERT_TRUE(mixer_->SetFloat("SetSounds", -80));
    source_->PlayOneShot(&coin);
    // Must be exactly zero. Plain conversion of -80 decibels gives a factor of 0.0001, which would
    // still leave a faint signal, so the lowest level has to count as mute. The first coin sound,
    // if it is still playing, must fall silent too.
    EXPECT_EQ(PeakOfNextBuffers(device), 0.0f);
    device.Detach();
}

TEST_F(DesktopAudio, DetachedDeviceFillsSilence) {
    // Filled with 0.7 beforehand, so a callback that returned without writing would be caught: SDL
    // does not clear the buffer for it.
    std::vector<float> buffer(512, 0.7f);
    // The null pointer stands for a device with no audio system. The length is in bytes, as SDL
    // passes it: 512 * 4 = 2048.
    SdlAudioDevice::Fill(nullptr, 48000, reinterpret_cast<Uint8*>(buffer.data()),
                         static_cast<int>(buffer.size() * sizeof(float)));
    for (float s : buffer) ASSERT_EQ(s, 0.0f);
}

}  // namespace

#endif  // RESTAURANT_HAS_SDL
