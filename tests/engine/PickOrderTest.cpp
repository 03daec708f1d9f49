#include <gtest/gtest.h>

#include "UiTestSupport.h"
#include "engine/core/Assets.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/ui/CameraView.h"
#include "engine/ui/DrawList.h"
#include "engine/ui/SpriteRenderer.h"

using namespace eng;
using uitest::Journal;

namespace {

// A floor on the back layer with a high order, a tip coin on the front layer with a low one, a
// purchase spot on the floor (a collider without its own renderer, drawn by the floor), a rug
// beside the floor drawn low on the back layer, and, last in the hierarchy, a backdrop collider
// that nothing draws.
const char* kRoom =
    R"({"scene":"Room","sortingLayers":["Background","Default","Overlay"],"objects":[
  {"name":"Camera","tag":"MainCamera","pos":[0,0,-10],"components":[{"type":"Camera","fields":{"orthographicSize":10}}]},
  {"id":"floor","name":"Floor","components":[
     {"type":"SpriteRenderer","fields":{"sprite":"floor","sortingLayerName":"Background","sortingOrder":100}},
     {"type":"BoxCollider2D","fields":{"size":[10,10]}},{"type":"PressLog"}],
   "children":[{"name":"Spot","pos":[-2,-2],"components":[
     {"type":"BoxCollider2D","fields":{"size":[2,2]}},{"type":"PressLog"}]}]},
  {"name":"Coin","tag":"TipObject","pos":[1,1],"components":[
     {"type":"SpriteRenderer","fields":{"sprite":"coin","sortingLayerName":"Overlay","sortingOrder":0}},
     {"type":"CircleCollider2D","fields":{"radius":0.5}},{"type":"PressLog"}]},
  {"name":"Plate","pos":[3,3],"components":[
     {"type":"SpriteRenderer","fields":{"sprite":"coin","sortingLayerName":"Background","sortingOrder":100}}]},
  {"name":"Rug","pos":[4.5,-7],"components":[
     {"type":"SpriteRenderer","fields":{"sprite":"coin","sortingLayerName":"Background","sortingOrder":-5}},
     {"type":"BoxCollider2D"},{"type":"PressLog"}]},
  {"name":"Backdrop","components":[{"type":"BoxCollider2D","fields":{"size":[20,20]}},{"type":"PressLog"}]}
]})";

eng::Sprite MakeSprite(const char* name, eng::Vec2 size) {
    eng::Sprite s;
    s.name = name;
    s.size = size;
    return s;
}

class PickOrder : public uitest::UiFixture {
  public:
    void SetUp() override {
        UiFixture::SetUp();
        Assets::AddSprite(MakeSprite("floor", {10, 10}));
        Assets::AddSprite(MakeSprite("coin", {1, 1}));
        ASSERT_TRUE(Load("Room", kRoom));
        Step();
    }
    // The room as it was at the start, in a fresh engine.
    void Reload() {
        Restart();
        ASSERT_TRUE(runner().LoadScene("Room"));
        Step();
        Journal().clear();
    }
    Vec2 ScreenOf(Vec2 world) {
        return CameraView::Main().WorldToScreenPoint({world.x, world.y, 0}).xy();
    }
    std::string PickedAt(Vec2 world) {
        RaycastHit2D hit = Physics2D::Raycast(world, Vec2{0, 0});
        return hit ? hit.collider->gameObject().name : "nothing";
    }
};

TEST_F(PickOrder, DrawnByLayerThenOrderThenHierarchy) {
    DrawList list = DrawList::Build(engine());
    int floor = list.IndexOf(Find("Floor")), plate = list.IndexOf(Find("Plate")),
        coin = list.IndexOf(Find("Coin"));
    ASSERT_GE(floor, 0);
    // Floor and plate share layer and order: the later one in the hierarchy is drawn over it.
    EXPECT_LT(floor, plate);
    // The coin's layer is in front, whatever the floor's order.
    EXPECT_LT(plate, coin);
    const DrawItem* c = list.Find(Find("Coin"));
    ASSERT_NE(c, nullptr);
    // A 1x1 sprite at (1, 1) under a camera 20 units tall on a 960-pixel screen: 48 pixels a unit.
    EXPECT_EQ(c->rect, (Rect{270 + 48 - 24, 480 + 48 - 24, 48, 48}));
}

TEST_F(PickOrder, WhatIsDrawnInFrontGetsTheTap) {
    struct Case {
        const char* name;
        std::function<void(PickOrder&)> change;
        Vec2 world;
        std::string expected;
    };
    const std::vector<Case> cases = {
        {"the tip coin over the floor", nullptr, {1, 1}, "Coin"},
        {"the purchase spot drawn by the floor", nullptr, {-2, -2}, "Spot"},
        {"the floor", nullptr, {3, -3}, "Floor"},
        {"a collider nothing draws is behind the floor", nullptr, {-4, 4}, "Floor"},
        {"and behind a rug drawn low on the back layer", nullptr, {4.5f, -7}, "Rug"},
        {"outside the floor, the undrawn backdrop", nullptr, {0, 8}, "Backdrop"},
        {"a disabled coin collider lets the floor have it",
         [](PickOrder& t) { t.Find("Coin").GetComponent<Collider2D>()->SetEnabled(false); },
         {1, 1},
         "Floor"},
        {"an inactive coin lets the floor have it",
         [](PickOrder& t) { t.Find("Coin").SetActive(false); },
         {1, 1},
         "Floor"},
        {"the coin raised above the floor's layer no longer",
         [](PickOrder& t) {
             t.Find("Coin").GetComponent<SpriteRenderer>()->sortingLayerName = "Background";
         },
         {1, 1},
         "Floor"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Reload();
        if (c.change) c.change(*this);
        EXPECT_EQ(PickedAt(c.world), c.expected);
        Tap(ScreenOf(c.world));
        EXPECT_EQ(Journal(),
                  (std::vector<std::string>{c.expected + ".MouseDown", c.expected + ".MouseUp"}));
    }
}

TEST_F(PickOrder, ReleaseGoesToThePressedObjectWherever) {
    Press(ScreenOf({1, 1}));
    Release(ScreenOf({3, -3}));
    EXPECT_EQ(Journal(), (std::vector<std::string>{"Coin.MouseDown", "Coin.MouseUp"}));

    // A second finger presses nothing; only the first drives the press.
    Journal().clear();
    Press(ScreenOf({1, 1}), 0);
    Press(ScreenOf({3, -3}), 1);
    Release(ScreenOf({3, -3}), 1);
    EXPECT_EQ(Journal(), (std::vector<std::string>{"Coin.MouseDown"}));
    // Deactivated while pressed: the release reaches nobody.
    Find("Coin").SetActive(false);
    Release(ScreenOf({1, 1}), 0);
    EXPECT_EQ(Journal(), (std::vector<std::string>{"Coin.MouseDown"}));
}

}  // namespace
