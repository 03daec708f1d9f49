// The diamond fly: diamonds are credited and saved at once, the counter follows when the icon
// lands, and diamonds earned while no icon can fly are credited and shown straight away.
#include <gtest/gtest.h>

#include "FeedbackFixture.h"
#include "engine/anim/FeedbackSequence.h"
#include "engine/platform/AtomicFile.h"
#include "engine/ui/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/Text.h"
#include "game/feedback/DiamondSplashAnimator.h"
#include "game/kitchen/Dish.h"
#include "game/money/DiamondManager.h"

namespace feedbacktest {
namespace {

// Builds the smallest scene in which a diamond can fly: a camera, a canvas with a counter, a
// wallet holding 10, and a single icon. Having just one icon lets a test use up the supply with
// one grant.
class DiamondFly : public FeedbackFixture {
  protected:
    void SetUp() override {
        FeedbackFixture::SetUp();
        eng::AtomicFile::SetDurable(false);
        // The event belongs to the class, not to a wallet, so handlers added earlier in the
        // process would otherwise still be called here.
        game::DiamondManager::OnDiamondsChanged.Clear();
        eng::GameObject& cam = eng::GameObject::Create("Main Camera");
        cam.tag = "MainCamera";
        cam.AddComponent<eng::Camera>().orthographicSize = 8;
        eng::GameObject& canvas = Ui("Canvas");
        canvas.AddComponent<eng::Canvas>();
        label_ = &Ui("Counter", &canvas).AddComponent<eng::Text>();
        // Its play count tells the tests how often a landing has pulsed the counter.
        pulse_ = &label_->gameObject().AddComponent<eng::FeedbackSequence>();
        wallet_ = &eng::GameObject::Create("Diamonds").AddComponent<game::DiamondManager>();
        wallet_->diamonds = 10;
        wallet_->diamondsText = label_;
        fly_ = &eng::GameObject::Create("Fly").AddComponent<game::DiamondSplashAnimator>();
        fly_->diamondManager = wallet_;
        fly_->screenSpaceCanvas = canvas.GetComponent<eng::Canvas>();
        fly_->mainCamera = cam.GetComponent<eng::Camera>();
        fly_->mainDimondPanel = pulse_;
        fly_->countEarnDiamonds = 5;
        eng::GameObject& icon = Ui("Icon", &canvas);
        icon.AddComponent<eng::Image>();
        eng::FeedbackStep flight;  // a plain wait stands in for the flight's tweens
        flight.kind = eng::FeedbackStepKind::Activate;
        // The tests step 0.6 seconds to get past this half second.
        flight.duration = 0.5f;
        icon.AddComponent<eng::FeedbackSequence>().steps.push_back(flight);
        // An inactive icon is a free one; it becomes active for the length of its flight.
        icon.SetActive(false);
        fly_->diamondIcons.push_back(&icon);
        for (int i = 0; i < 3; ++i) {
            eng::GameObject& place = eng::GameObject::Create("Place" + std::to_string(i));
            place.transform().localPosition = {-3.0f + 3 * i, 5, 0};
            // Three dishes but only two places, at x = -3 and x = 0. That leaves dish_03 as a
            // known dish without a place to fly from.
            if (i < 2) fly_->dishPositions.push_back(&place.transform());
            dishes_.push_back({});
            dishes_.back().nameDish = "dish_0" + std::to_string(i + 1);
        }
        runner().StepSeconds(0.3);
        // Later checks tell a delayed counter from an updated one by its text, so the starting
        // balance has to be on show first.
        ASSERT_EQ(label_->text, "10");
    }
    // Reads the balance back through the save system instead of asking the wallet, so it shows
    // that a credit was really saved.
    static int32_t Saved() { return game::SaveSystem::LoadGameData().diamonds; }

    eng::Text* label_ = nullptr;
    eng::FeedbackSequence* pulse_ = nullptr;
    game::DiamondManager* wallet_ = nullptr;
    game::DiamondSplashAnimator* fly_ = nullptr;
    std::vector<game::Dish> dishes_;
};

TEST_F(DiamondFly, TheCounterFollowsWhenTheIconLands) {
    fly_->GrandDiamonds(12, {0, 0, 0});
    // 10 + 12 is saved at once, while the counter keeps showing 10 until the landing.
    EXPECT_EQ(Saved(), 22);
    EXPECT_EQ(label_->text, "10");
    eng::GameObject& icon = *fly_->diamondIcons[0];
    EXPECT_TRUE(icon.activeSelf());
    EXPECT_FLOAT_EQ(icon.transform().localScale.x, game::DiamondSplashAnimator::kIconScale);
    // The world's centre shows at the screen's centre, where the icon starts.
    eng::Vec2 screen =
        eng::RectTransformUtility::WorldToScreenPoint(nullptr, icon.transform().position());
    // The icon sits on an overlay canvas, whose world points are already screen pixels, hence the
    // null camera in the conversion.
    EXPECT_NEAR(screen.x, eng::Screen::width() / 2.0f, 0.5f);
    EXPECT_NEAR(screen.y, eng::Screen::height() / 2.0f, 0.5f);

    // While the only icon flies, a star's diamonds are credited and shown at once.
    fly_->AnimateDiamondFly("dish_01", dishes_);
    // 22 + 5 = 27. The counter jumps to the whole balance, including the 12 diamonds whose icon is
    // still in the air.
    EXPECT_EQ(Saved(), 27);
    EXPECT_EQ(label_->text, "27");
    runner().StepSeconds(0.6);
    EXPECT_FALSE(icon.activeSelf());
    EXPECT_EQ(label_->text, "27");
    // Only the landing pulses the counter; the diamonds shown directly did not add a second play.
    EXPECT_EQ(pulse_->playCount(), 1);
}

// Covers a listed dish with no place and a name that is not in the list at all. Both must take the
// direct route, without a flight.
TEST_F(DiamondFly, DishesWithoutAPlaceStillEarnTheirDiamonds) {
    const struct {
        const char* dish;
        // Totals run on from one case to the next: 10 + 5 = 15, then 15 + 5 = 20.
        int32_t saved;
    } cases[] = {{"dish_03", 15}, {"dish_09", 20}};
    for (const auto& c : cases) {
        fly_->AnimateDiamondFly(c.dish, dishes_);
        EXPECT_EQ(Saved(), c.saved) << c.dish;
        EXPECT_EQ(label_->text, std::to_string(c.saved)) << c.dish;
        // The icon being free straight after the call proves that no flight was started.
        EXPECT_EQ(fly_->FreeIcon(), fly_->diamondIcons[0].get()) << c.dish;
    }
    // The second dish has a place: its diamond flies.
    fly_->AnimateDiamondFly("dish_02", dishes_);
    EXPECT_EQ(Saved(), 25);
    // The counter still shows the 20 from the cases above, as the last 5 wait for the landing.
    EXPECT_EQ(label_->text, "20");
    EXPECT_EQ(fly_->FreeIcon(), nullptr);
}

// The credit is saved when granted, so losing the wallet in mid-flight costs no diamonds. The
// landing must still put the icon away and play the pulse without a wallet to refresh.
TEST_F(DiamondFly, AnIconLandingAfterTheWalletIsGoneStillFinishes) {
    fly_->GrandDiamonds(12, {0, 0, 0});
    EXPECT_EQ(Saved(), 22);
    eng::Destroy(&wallet_->gameObject());
    runner().StepSeconds(0.6);
    EXPECT_EQ(Saved(), 22);
    EXPECT_FALSE(fly_->diamondIcons[0]->activeSelf());
    EXPECT_EQ(pulse_->playCount(), 1);
}

}  // namespace
}  // namespace feedbacktest
