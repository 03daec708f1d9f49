// What a player sees of Level_1 through the camera: every spot of the kitchen and the hall can be
// dragged into view clear of the interface, the first dish and its stations are in view at the
// start, and the tap sparkle shows beneath the panels at the point tapped.
#include <algorithm>
#include <string>
#include <vector>

#include "RestaurantRun.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/ui/Camera.h"
#include "engine/ui/DrawList.h"
#include "game/feedback/VerticalCameraMover.h"

namespace e2etest {
namespace {

class RestaurantView : public RestaurantRun {
  protected:
    void SetUp() override {
        RestaurantRun::SetUp();
        StartGame();
        Seconds(1);
        camera_ = eng::Camera::main();
        ASSERT_NE(camera_, nullptr);
        mover_ = camera_->gameObject().GetComponent<game::VerticalCameraMover>();
        ASSERT_NE(mover_, nullptr);
        // The interface as it stands over the restaurant: bars, buttons, the offers.
        const eng::DrawList drawn = eng::DrawList::Build(engine());
        for (const eng::DrawItem& item : drawn.items())
            if (item.screenSpace && item.color.a > 0) interface_.push_back(item);
    }

    // The screen box of an object's collider, whether the object is shown yet or not.
    eng::Rect ScreenBox(const std::string& path) {
        eng::GameObject* go = engine().FindByPath(path);
        EXPECT_NE(go, nullptr) << path;
        if (!go) return {};
        auto* box = go->GetComponent<eng::BoxCollider2D>();
        EXPECT_NE(box, nullptr) << path;
        if (!box) return {};
        const eng::Vec3 c = go->transform().position(), s = go->transform().lossyScale();
        const eng::Vec3 lo = camera_->WorldToScreenPoint(
            {c.x - box->size.x * s.x / 2, c.y - box->size.y * s.y / 2, 0});
        const eng::Vec3 hi = camera_->WorldToScreenPoint(
            {c.x + box->size.x * s.x / 2, c.y + box->size.y * s.y / 2, 0});
        return {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
    }
    // "" when the box lies on the screen and under no interface element; otherwise what hides it.
    std::string Hidden(const eng::Rect& r) {
        if (r.x < 0 || r.y < 0 || r.x + r.width > eng::Screen::width() ||
            r.y + r.height > eng::Screen::height())
            return "off the screen";
        for (const eng::DrawItem& item : interface_) {
            const eng::Rect& u = item.rect;
            if (r.x < u.x + u.width && u.x < r.x + r.width && r.y < u.y + u.height &&
                u.y < r.y + r.height)
                return "under " + (item.object ? item.object->Path() : std::string("?"));
        }
        return "";
    }
    void SetCameraHeight(float y) {
        eng::Transform& t = camera_->transform();
        const eng::Vec3 p = t.position();
        t.SetPosition({p.x, y, p.z});
    }

    static std::vector<std::string> Spots() {
        std::vector<std::string> spots;
        for (int d = 1; d <= 4; ++d) {
            const std::string dish = "Kitchen/Dish_0" + std::to_string(d);
            spots.push_back(dish + "/BuySpot");
            for (int s = 0; s < 3; ++s)
                spots.push_back(dish + "/Stations/Station_" + std::to_string(s) + "/Box");
            spots.push_back(dish + "/Stations/UpgradeSpot");
        }
        return spots;
    }

    eng::Camera* camera_ = nullptr;
    game::VerticalCameraMover* mover_ = nullptr;
    std::vector<eng::DrawItem> interface_;
};

TEST_F(RestaurantView, TheFirstDishAndItsStationsAreInViewAtTheStart) {
    for (const char* path :
         {"Kitchen/Dish_01/BuySpot", "Kitchen/Dish_01/Stations/Station_0/Box",
          "Kitchen/Dish_01/Stations/Station_1/Box", "Kitchen/Dish_01/Stations/Station_2/Box",
          "Kitchen/Dish_01/Stations/UpgradeSpot", "Kitchen/Dish_02/BuySpot"})
        EXPECT_EQ(Hidden(ScreenBox(path)), "") << path;
}

TEST_F(RestaurantView, EverySpotCanBeDraggedIntoViewClearOfTheInterface) {
    ASSERT_LT(mover_->minY, mover_->maxY);
    for (const std::string& path : Spots()) {
        std::string why;
        bool seen = false;
        for (float y = mover_->minY; y <= mover_->maxY + 1e-3f && !seen; y += 0.1f) {
            SetCameraHeight(y);
            why = Hidden(ScreenBox(path));
            seen = why.empty();
        }
        EXPECT_TRUE(seen) << path << " is never in view; at the top it is " << why;
    }
    // The check can fail: the top dishes stay hidden when the camera cannot climb to them.
    SetCameraHeight(mover_->minY);
    EXPECT_NE(Hidden(ScreenBox("Kitchen/Dish_03/BuySpot")), "");
}

TEST_F(RestaurantView, TheTapSparkleShowsBeneathThePanelsWhereTheFingerWas) {
    // A tap on the settings button: the sparkle goes under the button and the panel it opens.
    eng::GameObject* button = engine().FindByPath("SettingsCanvas/SettingsButton");
    ASSERT_NE(button, nullptr);
    const eng::DrawList before = eng::DrawList::Build(engine());
    const eng::DrawItem* drawn = before.Find(*button);
    ASSERT_NE(drawn, nullptr);
    const eng::Vec2 at{drawn->rect.x + drawn->rect.width / 2,
                       drawn->rect.y + drawn->rect.height / 2};
    runner().TapScreen(at);
    Frame();
    const eng::DrawList after = eng::DrawList::Build(engine());
    int sparkle = -1;
    for (size_t i = 0; i < after.items().size(); ++i) {
        const eng::DrawItem& item = after.items()[i];
        if (item.object && item.object->name.rfind("TapEffect", 0) == 0) {
            sparkle = static_cast<int>(i);
            const float cx = item.rect.x + item.rect.width / 2,
                        cy = item.rect.y + item.rect.height / 2;
            EXPECT_NEAR(cx, at.x, 1.0f);
            EXPECT_NEAR(cy, at.y, 1.0f);
            break;
        }
    }
    ASSERT_GE(sparkle, 0) << "the tap left a sparkle";
    for (size_t i = 0; i < after.items().size(); ++i) {
        const eng::DrawItem& item = after.items()[i];
        if (!item.screenSpace || !item.object || item.object->name.rfind("TapEffect", 0) == 0)
            continue;
        EXPECT_GT(static_cast<int>(i), sparkle)
            << item.object->Path() << " is drawn beneath the sparkle";
    }
}

}  // namespace
}  // namespace e2etest
