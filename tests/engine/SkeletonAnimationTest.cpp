/*
 * Builds a small three-slot figure and checks how a SkeletonAnimation plays it: which parts show,
 * how its time runs and what it draws. The fixture parses the figure, registers it and its sprites
 * in shared tables, then points the component at it by name. Tests change the skin or animation
 * and read the outcome back from parts() or AppendDraw. A new skin needs SetSkin and then
 * SetSlotsToSetupPose before its parts appear. The closing tests leave the component aside and
 * check motion values, parse errors and the shipped figures.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "EngineFixture.h"
#include "engine/anim/CharacterMotion.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/anim/SkeletonLibrary.h"
#include "engine/core/Assets.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/CameraView.h"
#include "engine/ui/DrawItem.h"

using namespace eng;

namespace {

// Slot order here is also the expected part order: legs, body, head. The default skin fills just
// the legs, and Head/A alone has a back sprite, so the tests can tell these cases apart.
const char* kKind = R"({
  "slots":[{"name":"legs","pos":[0,0.2],"size":[0.4,0.4]},{"name":"body","pos":[0,0.6],"size":[0.6,0.6]},
           {"name":"head","pos":[0,1.2],"size":[0.8,0.8]}],
  "skins":{"default":[{"slot":"legs","sprite":"square"}],
           "Body/A":[{"slot":"body","sprite":"circle"}],
           "Body/B":[{"slot":"body","sprite":"rounded"}],
           "Head/A":[{"slot":"head","sprite":"circle","back":"square"}]},
  "animations":{"idle":{"duration":2},"walk":{"duration":0.5},"walk_back":{"duration":0.5}}})";

class SkeletonAnimationTest : public EngineFixture {
  protected:
    void SetUp() override {
        EngineFixture::SetUp();
        std::string error;
        auto data = SkeletonData::FromJson("test_figure", nlohmann::json::parse(kKind), error);
        // Stops before the dereference below if parsing failed, and prints the parser's own
        // message.
        ASSERT_TRUE(data) << error;
        SkeletonLibrary::Add(std::move(*data));
        Assets::AddSprite({"square", {1, 1}, "", "rect", {}});
        Assets::AddSprite({"circle", {1, 1}, "", "circle", {}});
        Assets::AddSprite({"rounded", {1, 1}, "", "round", {}});
        GameObject& go = GameObject::Create("Figure");
        anim = &go.AddComponent<SkeletonAnimation>();
        // The name is assigned after AddComponent, so the figure has to be resolved from it later
        // than construction.
        anim->skeletonDataName = "test_figure";
    }
    // Gives "slot=sprite" strings in parts() order, so a comparison checks the order as well as
    // the content.
    std::vector<std::string> SlotsShown() {
        std::vector<std::string> out;
        for (const auto& p : anim->parts()) out.push_back(p.slot + "=" + p.spriteName);
        return out;
    }
    SkeletonAnimation* anim = nullptr;
};

TEST_F(SkeletonAnimationTest, StartsInItsSkinAndAnimationAndKeepsTime) {
    EXPECT_EQ(anim->skinName(), "default");
    EXPECT_EQ(anim->AnimationName(), "idle");
    EXPECT_TRUE(anim->AnimationLoops());
    EXPECT_EQ(SlotsShown(), (std::vector<std::string>{"legs=square"}));

    EXPECT_TRUE(anim->SetAnimation("walk", true));
    anim->timeScale = 1.5f;
    runner().StepFrame(0.5f);
    runner().StepFrame(0.5f);
    // Two steps of 0.5 at scale 1.5 give 1.5. That is three times the 0.5 duration of walk, so
    // AnimationTime keeps counting across loops instead of wrapping.
    EXPECT_FLOAT_EQ(anim->AnimationTime(), 1.5f);

    // An unknown name changes nothing.
    EXPECT_FALSE(anim->HasAnimation("run"));
    EXPECT_FALSE(anim->SetAnimation("run", true));
    EXPECT_EQ(anim->AnimationName(), "walk");
}

TEST_F(SkeletonAnimationTest, CombinedSkinShowsAfterSetupPose) {
    Skeleton* sk = anim->skeleton();
    const SkeletonData* data = anim->skeletonData();
    ASSERT_TRUE(sk && data);
    Skin custom("custom");
    custom.AddSkin(*data->FindSkin("Body/A"));
    custom.AddSkin(*data->FindSkin("Head/A"));
    custom.AddSkin(*data->FindSkin("Body/B"));  // the same slot: replaces Body/A
    // Added last, yet legs are expected first below: the order of parts follows the slots, not the
    // order of AddSkin calls.
    custom.AddSkin(*data->FindSkin("default"));
    sk->SetSkin(custom);
    anim->ApplyState();
    EXPECT_EQ(SlotsShown(), (std::vector<std::string>{"legs=square"}))
        << "a later skin waits for the setup pose";

    // The count is compared with this starting value because setup may already have reset the
    // pose. The following ApplyState must not add a reset of its own.
    int resets = sk->setupPoseCount();
    sk->SetSlotsToSetupPose();
    anim->ApplyState();
    EXPECT_EQ(sk->setupPoseCount(), resets + 1);
    EXPECT_EQ(anim->skinName(), "custom");
    // The list records what was added, so Body/A stays in it although Body/B took over its slot.
    EXPECT_EQ(anim->skinParts(),
              (std::vector<std::string>{"Body/A", "Head/A", "Body/B", "default"}));
    EXPECT_EQ(SlotsShown(),
              (std::vector<std::string>{"legs=square", "body=rounded", "head=circle"}));

    // Walking away shows the back picture where a part has one.
    anim->SetAnimation("walk_back", true);
    // Head switches from circle to its back sprite, square. Body has no back sprite and keeps
    // rounded. No new setup pose is needed for this.
    EXPECT_EQ(SlotsShown(),
              (std::vector<std::string>{"legs=square", "body=rounded", "head=square"}));
}

TEST_F(SkeletonAnimationTest, DrawsEachPartMirroredWithTheCharacter) {
    Skin custom("custom");
    custom.AddSkin(*anim->skeletonData()->FindSkin("Body/A"));
    custom.AddSkin(*anim->skeletonData()->FindSkin("default"));
    anim->skeleton()->SetSkin(custom);
    anim->skeleton()->SetSlotsToSetupPose();
    anim->SetAnimation("walk", true);
    anim->transform().SetPosition({1, 0, 0});

    CameraView view;
    // Starts from an empty list on every call, since AppendDraw adds to what it is given.
    auto draw = [&] {
        std::vector<DrawItem> items;
        anim->AppendDraw(items, view);
        return items;
    };
    std::vector<DrawItem> right = draw();
    ASSERT_EQ(right.size(), 2u);  // back to front: legs, then body
    EXPECT_FALSE(right[0].flipX);
    EXPECT_EQ(anim->facing(), 1.0f);

    // No frame is stepped between the two draws, so any difference comes from the mirrored scale
    // and not from the animation.
    anim->transform().localScale = {-1, 1, 1};
    std::vector<DrawItem> left = draw();
    ASSERT_EQ(left.size(), 2u);
    EXPECT_TRUE(left[0].flipX);
    EXPECT_EQ(anim->facing(), -1.0f);
    for (size_t i = 0; i < 2; ++i) {
        // Mirroring is carried by flipX; the width must not turn negative with the scale.
        EXPECT_FLOAT_EQ(left[i].rect.width, right[i].rect.width);
        EXPECT_FLOAT_EQ(left[i].rect.y, right[i].rect.y);
    }
}

TEST_F(SkeletonAnimationTest, MotionsMoveThePartsByKind) {
    // A quarter loop in: walking lifts the body, idling barely moves it, legs stride sideways.
    auto body = [](const char* motion) {
        // Evaluate needs just a motion name, a slot name and a loop position, so no figure or
        // component takes part.
        return CharacterMotion::Evaluate(motion, "body", 0.25f).move;
    };
    EXPECT_GT(body("walk").y, 0.05f);
    EXPECT_GT(body("walk_back").y, 0.05f);
    EXPECT_LT(std::abs(body("idle").y), 0.05f);
    EXPECT_NE(CharacterMotion::Evaluate("walk", "legs", 0.25f).move.x, 0.0f);
    EXPECT_EQ(CharacterMotion::Evaluate("still", "head", 0.25f).move, (Vec2{0, 0}));
}

// The skin puts a part in "tail" while the figure declares just "body". Parsing must fail as a
// whole, and the message must name the missing slot.
TEST(SkeletonData, RejectsPartsOfUnknownSlots) {
    std::string error;
    auto bad = SkeletonData::FromJson(
        "broken",
        nlohmann::json::parse(R"({"slots":[{"name":"body"}],"skins":{"x":[{"slot":"tail"}]}})"),
        error);
    EXPECT_FALSE(bad);
    EXPECT_NE(error.find("tail"), std::string::npos);
}

// The game dresses its characters by these names, so the shipped kinds must carry them.
TEST(SkeletonLibrary, ShippedCharactersHaveTheGamesSkinsAndAnimations) {
    for (const char* kind : {"client_hare", "client_elephant", "passerby"}) {
        SCOPED_TRACE(kind);
        const SkeletonData* d = SkeletonLibrary::Find(kind);
        // A missing kind ends the whole test here, because the checks below dereference the
        // pointer; later kinds are then not looked at.
        ASSERT_NE(d, nullptr);
        for (const char* anim : {"idle", "walk", "walk_back"})
            EXPECT_TRUE(d->FindAnimation(anim)) << anim;
        for (const char* skin : {"Body/Body1", "Body/Body2", "Head/Head1", "Head/Head2",
                                 "Head/Head3", "Leg/leg1", "Leg/leg2", "default"})
            EXPECT_TRUE(d->FindSkin(skin)) << skin;
        // Covers the sprites of every skin in the figure, including skins not named above.
        for (const Skin& s : d->skins)
            for (const Skin::Part& p : s.parts())
                EXPECT_NE(Assets::GetSprite(p.sprite), nullptr) << p.sprite;
    }
}

}  // namespace
