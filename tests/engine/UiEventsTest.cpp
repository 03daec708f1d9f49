/*
 * Loads one small menu scene and feeds it touches, then checks what was hit, which handlers heard
 * the press and in what order. Handlers, bound calls and test listeners append to one shared
 * journal, and the tests compare it whole, so an extra, missing or misplaced call fails them. The
 * journal is cleared after preparation steps, before the input under test. The same scene also
 * serves to check the draw list, copies made from a template, and toggles.
 */
#include <gtest/gtest.h>

#include "UiTestSupport.h"
#include "engine/core/Cloner.h"
#include "engine/core/Debug.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/DrawList.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"

using namespace eng;
using uitest::Journal;

namespace {

// 540x960 pixels over a 1080x1920 canvas: half a pixel per canvas unit. The panel covers the lower
// half of the screen; the buy button sits on it with a smaller label in its middle, and a
// decoration that catches no presses lies over everything.
const char* kMenu = R"({"scene":"Menu","objects":[
  {"name":"Canvas","rect":{},"components":[{"type":"Canvas"}],"children":[
    {"name":"Panel","tag":"MainUI","rect":{"anchorMin":[0,0],"anchorMax":[1,0.5],"sizeDelta":[0,0]},
     "components":[{"type":"Image"},{"type":"PressLog"}],"children":[
      {"name":"Buy","rect":{"sizeDelta":[200,100],"anchoredPosition":[0,100]},"components":[
        {"type":"Image"},
        {"type":"Button","fields":{"onClick":[
          {"target":{"ref":"shop"},"component":"PressLog","method":"ClickedWith","argument":"dish_01"}]}},
        {"type":"PressLog"}],
       "children":[{"name":"Label","rect":{"anchorMin":[0,0],"anchorMax":[1,1],"sizeDelta":[-100,-50]},
                    "components":[{"type":"Text","fields":{"text":"Buy"}}]}]},
      {"name":"Ring","rect":{"anchorMin":[0,1],"anchorMax":[0,1],"pivot":[0,1],"sizeDelta":[80,80]},
       "components":[{"type":"Image","fields":{"color":"#00ff00","type":"Filled","fillMethod":"Radial360",
                                               "fillAmount":0.25,"raycastTarget":false}}]},
      {"name":"Decor","rect":{"sizeDelta":[2000,2000]},"components":[{"type":"Image","fields":{"raycastTarget":false}}]}
    ]}
  ]},
  {"id":"shop","name":"Shop","components":[{"type":"PressLog"}]}
]})";

// In pixels from the lower-left corner, the panel's middle is (270, 240), and 100 units up is 50
// pixels, so the button is centred on (270, 290) and spans x 220 to 320, y 265 to 315. The label
// is 100 by 50 units smaller: x 245 to 295, y 277.5 to 302.5. That leaves (225, 270) on the button
// alone.
constexpr Vec2 kLabel{270, 290};       // the button's middle, on its label
constexpr Vec2 kButtonEdge{225, 270};  // on the button, off the label
constexpr Vec2 kPanel{100, 100};
constexpr Vec2 kTop{270, 800};  // above the panel: no interface there

class UiEvents : public uitest::UiFixture {
  public:
    void SetUp() override {
        // The base registers PressLog and its handlers, which the scene text refers to by name, so
        // it has to run before Load.
        UiFixture::SetUp();
        ASSERT_TRUE(Load("Menu", kMenu));
        Step();
        Journal().clear();
    }
    Button& buy() { return *Find("Canvas/Panel/Buy").GetComponent<Button>(); }
    std::vector<std::string> HitsAt(Vec2 p) {
        std::vector<std::string> out;
        // The hits keep the order RaycastAll gave them. An object whose scene entry sets no tag
        // shows up as "Untagged".
        for (const UiHit& h : EventSystem::current()->RaycastAll(p))
            out.push_back(h.gameObject->name + "#" + h.gameObject->tag);
        return out;
    }
};

TEST_F(UiEvents, RaycastListsEveryTargetTopMostFirst) {
    using V = std::vector<std::string>;
    EXPECT_EQ(HitsAt(kLabel), (V{"Label#Untagged", "Buy#Untagged", "Panel#MainUI"}));
    EXPECT_EQ(HitsAt(kButtonEdge), (V{"Buy#Untagged", "Panel#MainUI"}));
    EXPECT_EQ(HitsAt(kTop), V{});

    // Switching the button off takes its label out of the hits too, and only the panel behind them
    // is left.
    Find("Canvas/Panel/Buy").SetActive(false);
    EXPECT_EQ(HitsAt(kLabel), V{"Panel#MainUI"});
    Find("Canvas/Panel").AddComponent<CanvasGroup>().blocksRaycasts = false;
    EXPECT_EQ(HitsAt(kLabel), V{});
}

TEST_F(UiEvents, PointerOverInterfaceInTheFrameOfThePress) {
    // Finger 4 is deliberately not 0: a query without an id follows the mouse, while a query with
    // an id follows that finger.
    Press(kPanel, 4);
    auto* es = EventSystem::current();
    EXPECT_TRUE(es->IsPointerOverGameObject());  // the first finger moves the mouse
    EXPECT_TRUE(es->IsPointerOverGameObject(4));
    EXPECT_FALSE(es->IsPointerOverGameObject(5));  // no such finger
    // The second finger does not move the mouse, which stays on the panel with finger 4, so the
    // two queries differ.
    Press(kTop, 5);
    EXPECT_TRUE(es->IsPointerOverGameObject());
    EXPECT_FALSE(es->IsPointerOverGameObject(5));
    Release(kTop, 4);
    EXPECT_FALSE(es->IsPointerOverGameObject());
    EXPECT_FALSE(es->IsPointerOverGameObject(4));  // it was released over nothing
}

TEST_F(UiEvents, ClickNeedsTheReleaseOverTheSameUsableButton) {
    struct Case {
        const char* name;
        // Prepares the freshly loaded scene before the press; nullptr makes an empty function,
        // which the loop skips.
        std::function<void(UiEvents&)> change;
        Vec2 press, release;
        std::vector<std::string> expected;
    };
    // The label has no handler of its own, so a press on it is heard by the button, its parent.
    // PressLog hears down and up whether or not a click follows, which is why the refused clicks
    // still expect both lines.
    const std::vector<std::string> downUp{"Buy.PointerDown", "Buy.PointerUp"};
    const std::vector<std::string> clicked{"Buy.PointerDown", "Buy.PointerUp",
                                           "Shop.Clicked(dish_01)", "code"};
    const std::vector<Case> cases = {
        {"pressed and released on the label", nullptr, kLabel, kLabel, clicked},
        {"pressed on the label, released on the button's edge", nullptr, kLabel, kButtonEdge,
         clicked},
        {"released off the button: it still hears the release", nullptr, kLabel, kPanel, downUp},
        {"pressed off the button, released over it",
         nullptr,
         kPanel,
         kLabel,
         {"Panel.PointerDown", "Panel.PointerUp"}},
        {"not interactable", [](UiEvents& t) { t.buy().interactable = false; }, kLabel, kLabel,
         downUp},
        {"the button switched off: its handlers still get the press",
         [](UiEvents& t) { t.buy().SetEnabled(false); }, kLabel, kLabel, downUp},
        {"a canvas group above forbids interaction",
         [](UiEvents& t) {
             t.Find("Canvas/Panel").AddComponent<CanvasGroup>().interactable = false;
         },
         kLabel, kLabel, downUp},
        {"deactivated between press and release", nullptr, kLabel, kLabel, {"Buy.PointerDown"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts from a newly loaded scene, so a disabled button or an added canvas
        // group cannot leak into the next. LoadScene finds the text by the name SetUp registered
        // it under.
        Restart();
        ASSERT_TRUE(runner().LoadScene("Menu"));
        Step();
        // Added at run time, so it is expected after the call bound in the scene: the Shop line
        // first, then "code".
        buy().onClick.AddListener([] { Journal().push_back("code"); });
        if (c.change) c.change(*this);
        Journal().clear();
        Press(c.press);
        // The case is picked by the start of its name; renaming it would skip this step and turn
        // it into an ordinary click.
        if (std::string(c.name).starts_with("deactivated"))
            Find("Canvas/Panel/Buy").SetActive(false);
        Release(c.release);
        EXPECT_EQ(Journal(), c.expected);
    }
}

TEST_F(UiEvents, ListenersChangedDuringAClickCountFromTheNextClick) {
    Button& b = buy();
    // This listener removes itself while running and then still reads its captured b, so the event
    // must keep it alive until it returns. "new" is added during the click and must wait for the
    // next one.
    b.onClick.AddListener([&b] {
        Journal().push_back("rebind");
        b.onClick.RemoveAllListeners();
        b.onClick.AddListener([] { Journal().push_back("new"); });
    });
    // The exception must end up in the error log and not stop the listeners after it: "old" still
    // runs.
    b.onClick.AddListener([] { throw std::runtime_error("boom in a click listener"); });
    b.onClick.AddListener([] { Journal().push_back("old"); });

    Tap(kLabel);
    EXPECT_EQ(Journal(), (std::vector<std::string>{"Buy.PointerDown", "Buy.PointerUp",
                                                   "Shop.Clicked(dish_01)", "rebind", "old"}));
    EXPECT_TRUE(Debug::Contains(LogLevel::Error, "boom in a click listener"));
    Journal().clear();
    Tap(kLabel);
    // RemoveAllListeners dropped the three listeners added in code, but the call bound in the
    // scene stays.
    EXPECT_EQ(Journal(), (std::vector<std::string>{"Buy.PointerDown", "Buy.PointerUp",
                                                   "Shop.Clicked(dish_01)", "new"}));
}

TEST_F(UiEvents, SceneFieldsReachTheDrawing) {
    DrawList list = DrawList::Build(engine());
    const DrawItem* ring = list.Find(Find("Canvas/Panel/Ring"));
    ASSERT_NE(ring, nullptr);
    // The panel's upper-left corner is the screen's middle-left; 80 canvas units are 40 pixels.
    EXPECT_EQ(ring->rect, (Rect{0, 440, 40, 40}));
    // The scene's "#00ff00" gives no alpha, which reads as fully opaque.
    EXPECT_EQ(ring->color, (Color{0, 1, 0, 1}));
    EXPECT_EQ(ring->imageType, ImageType::Filled);
    EXPECT_EQ(ring->fillMethod, FillMethod::Radial360);
    EXPECT_FLOAT_EQ(ring->fillAmount, 0.25f);
    // Interface items come after the world, the ones later in the hierarchy over earlier ones.
    EXPECT_LT(list.IndexOf(Find("Canvas/Panel")), list.IndexOf(Find("Canvas/Panel/Buy")));
    // Order follows the tree, not the depth: the label is nested deeper than the ring but belongs
    // to an earlier sibling, so it is drawn first.
    EXPECT_LT(list.IndexOf(Find("Canvas/Panel/Buy/Label")),
              list.IndexOf(Find("Canvas/Panel/Ring")));
}

TEST_F(UiEvents, CopiesKeepTheirBoundCallsAndTheirPlace) {
    GameObject& panel = Find("Canvas/Panel");
    // The copy becomes the panel's last child at the same anchored position, hence on top. Its
    // bound call still targets Shop, which lies outside the copied part.
    GameObject& copy = Instantiate(Find("Canvas/Panel/Buy"), &panel.transform());
    Tap(kLabel);  // the copy lies over the original
    EXPECT_EQ(Journal(), (std::vector<std::string>{"Buy(Clone).PointerDown", "Buy(Clone).PointerUp",
                                                   "Shop.Clicked(dish_01)"}));
    Journal().clear();
    // 100 units below the panel's middle is y 240 - 50 = 190, clear of the original, which starts
    // at y 265.
    static_cast<RectTransform&>(copy.transform()).SetAnchoredPosition({0, -100});
    Tap({270, 190});
    EXPECT_EQ(Journal(), (std::vector<std::string>{"Buy(Clone).PointerDown", "Buy(Clone).PointerUp",
                                                   "Shop.Clicked(dish_01)"}));

    // A template with no parent, held at the upper-right corner of wherever it is copied to.
    GameObject& badge = GameObject::Create("Badge", nullptr, true);
    auto& rt = static_cast<RectTransform&>(badge.transform());
    rt.anchorMin = rt.anchorMax = rt.pivot = {1, 1};
    rt.SetAnchoredPosition({-10, -10});
    badge.SetActive(false);
    GameObject& placed = Instantiate(badge, &panel.transform());
    Rect r;
    ASSERT_TRUE(
        RectTransformUtility::ScreenRect(static_cast<RectTransform&>(placed.transform()), r));
    // The panel's upper-right corner is (540, 480). Ten units inwards is 5 pixels, giving (535,
    // 475), and the default size of 100 units takes 50 pixels off each way: (485, 425).
    EXPECT_EQ(r, (Rect{485, 425, 50, 50}));
}

TEST_F(UiEvents, ToggleFlipsOnClickAndKeepsItsGroupToOne) {
    GameObject& canvas = Find("Canvas");
    auto makeToggle = [&](const char* name, float y, bool on) -> Toggle& {
        GameObject& go = GameObject::Create(name, &canvas.transform(), true);
        auto& rt = static_cast<RectTransform&>(go.transform());
        // Offsets count from the canvas middle, pixel (270, 480), so y 600 lands at 480 + 300 =
        // 780, 800 at 880 and 900 at 930.
        rt.SetAnchoredPosition({0, y});
        go.AddComponent<Image>();
        Toggle& t = go.AddComponent<Toggle>();
        // Set before the listener is added and without notifying, so the starting state leaves no
        // line in the journal.
        t.SetIsOnWithoutNotify(on);
        t.onValueChanged.AddListener(
            [name](bool v) { Journal().push_back(std::string(name) + (v ? ".on" : ".off")); });
        return t;
    };
    Toggle& music = makeToggle("Music", 600, true);
    Tap({270, 780});
    EXPECT_FALSE(music.isOn());
    music.SetIsOnWithoutNotify(true);
    EXPECT_EQ(Journal(), std::vector<std::string>{"Music.off"});

    GameObject& groupObject = GameObject::Create("Languages", &canvas.transform(), true);
    ToggleGroup& group = groupObject.AddComponent<ToggleGroup>();
    Toggle& en = makeToggle("En", 800, true);
    Toggle& ru = makeToggle("Ru", 900, false);
    // The toggles join with exactly one of them on, the state the group then has to keep.
    en.group = &group;
    ru.group = &group;
    Journal().clear();
    Tap({270, 930});  // Ru
    Tap({270, 880});  // En, now on again
    Tap({270, 880});  // En stays on: the group needs one
    EXPECT_TRUE(en.isOn());
    EXPECT_FALSE(ru.isOn());
    // The toggle losing its place reports before the one taking it, and the third tap adds nothing
    // because En's value does not change.
    EXPECT_EQ(Journal(), (std::vector<std::string>{"En.off", "Ru.on", "Ru.off", "En.on"}));
}

}  // namespace
