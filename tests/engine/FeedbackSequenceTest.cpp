#include <gtest/gtest.h>

#include "EngineFixture.h"
#include "engine/anim/FeedbackSequence.h"
#include "engine/anim/FeedbackSystem.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Assets.h"
#include "engine/core/Debug.h"
#include "engine/core/FieldVisitor.h"
#include "engine/core/IColorTarget.h"
#include "engine/core/IFillTarget.h"
#include "engine/core/SceneManager.h"

using namespace eng;
using State = FeedbackSequence::State;

namespace {

// Stands in for an image: something with a colour and a fill amount.
class Swatch : public Component, public IColorTarget, public IFillTarget {
  public:
    Color color{1, 1, 1, 1};
    float fill = 0;
    Color GetColor() const override { return color; }
    void SetColor(Color c) override { color = c; }
    float GetFillAmount() const override { return fill; }
    void SetFillAmount(float f) override { fill = f; }
};

FeedbackStep Tween(FeedbackStepKind kind, Vec3 from, Vec3 to, float duration, float delay = 0) {
    FeedbackStep s;
    s.kind = kind;
    s.from = from;
    s.to = to;
    s.duration = duration;
    s.delay = delay;
    return s;
}

FeedbackStep Simple(FeedbackStepKind kind, float duration = 0, GameObject* target = nullptr) {
    FeedbackStep s;
    s.kind = kind;
    s.duration = duration;
    s.target = target;
    return s;
}

// Plays a sequence from its first Update, as game code does in the middle of a frame.
class PlayInUpdate : public Behaviour {
  public:
    FeedbackSequence* sequence = nullptr;
    void Update() override {
        if (sequence && sequence->playCount() == 0) sequence->Play();
    }
};

// Frames of 1/8 s, so step boundaries fall exactly on frame boundaries.
constexpr float kFrame = 0.125f;

class FeedbackSequences : public EngineFixture {
  protected:
    void SetUp() override { EngineFixture::SetUp(); }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) runner().StepFrame(kFrame);
    }
    // A panel whose sequence grows it in, waits at a hold, shrinks it and hides it.
    FeedbackSequence& Panel() {
        GameObject& panel = GameObject::Create("Panel");
        auto& seq = panel.AddComponent<FeedbackSequence>();
        seq.steps = {Tween(FeedbackStepKind::Scale, {0, 0, 0}, {1, 1, 1}, 0.5f),
                     Simple(FeedbackStepKind::Hold),
                     Tween(FeedbackStepKind::Scale, {1, 1, 1}, {0, 0, 0}, 0.25f),
                     Simple(FeedbackStepKind::Deactivate)};
        return seq;
    }
};

TEST_F(FeedbackSequences, OpensToTheHoldAndTheClosingHalfDeactivatesThePanel) {
    FeedbackSequence& seq = Panel();
    GameObject& panel = seq.gameObject();
    seq.Play();
    // The first tween shows its start at once, before any frame has passed.
    EXPECT_EQ(panel.transform().localScale, (Vec3{0, 0, 0}));
    EXPECT_EQ(seq.state(), State::Playing);
    Frames(2);
    EXPECT_FLOAT_EQ(panel.transform().localScale.x, 0.5f);
    Frames(2);
    EXPECT_EQ(seq.state(), State::Held);
    EXPECT_EQ(panel.transform().localScale, (Vec3{1, 1, 1}));
    Frames(20);  // a hold waits as long as it takes
    EXPECT_EQ(seq.state(), State::Held);
    EXPECT_TRUE(panel.activeSelf());

    seq.Resume();
    EXPECT_EQ(seq.state(), State::Playing);
    Frames(1);
    EXPECT_FLOAT_EQ(panel.transform().localScale.x, 0.5f);
    EXPECT_TRUE(panel.activeSelf());
    Frames(1);
    EXPECT_FALSE(panel.activeSelf());
    EXPECT_EQ(seq.state(), State::Done);

    // Resuming a closed panel's sequence changes nothing.
    seq.Resume();
    Frames(4);
    EXPECT_FALSE(panel.activeSelf());
    EXPECT_EQ(seq.state(), State::Done);
    EXPECT_EQ(seq.playCount(), 1);
    EXPECT_EQ(seq.resumeCount(), 2);

    // Reopening is activate + Play, from the start.
    panel.SetActive(true);
    seq.Play();
    EXPECT_EQ(panel.transform().localScale, (Vec3{0, 0, 0}));
    Frames(4);
    EXPECT_EQ(seq.state(), State::Held);
}

TEST_F(FeedbackSequences, ResumeDuringTheOpeningClosesOnceTheHoldIsReached) {
    FeedbackSequence& seq = Panel();
    seq.Play();
    Frames(1);
    seq.Resume();  // the player taps the spot again while the panel is still growing
    EXPECT_EQ(seq.state(), State::Playing);
    Frames(3);
    EXPECT_EQ(seq.state(), State::Playing);  // passed the hold without waiting
    Frames(2);
    EXPECT_FALSE(seq.gameObject().activeSelf());
    EXPECT_EQ(seq.state(), State::Done);
}

TEST_F(FeedbackSequences, AFullPlayLastsExactlyTheTotalDuration) {
    GameObject& go = GameObject::Create("Icon");
    GameObject& other = GameObject::Create("Counter");
    other.SetActive(false);
    auto& seq = go.AddComponent<FeedbackSequence>();
    seq.steps = {Tween(FeedbackStepKind::Position, {0, 0, 0}, {4, 2, 0}, 0.5f, 0.25f),
                 Simple(FeedbackStepKind::Activate, 0.125f, &other),
                 Tween(FeedbackStepKind::Scale, {1, 1, 1}, {2, 2, 2}, 0.375f, 0.125f)};
    EXPECT_FLOAT_EQ(seq.TotalDuration(), 1.375f);

    seq.Play();
    Frames(1);
    EXPECT_EQ(go.transform().localPosition, (Vec3{0, 0, 0}));  // still in its delay
    Frames(3);
    EXPECT_FLOAT_EQ(go.transform().localPosition.x, 2.0f);
    Frames(2);
    EXPECT_EQ(go.transform().localPosition, (Vec3{4, 2, 0}));
    EXPECT_TRUE(other.activeSelf());
    Frames(4);
    EXPECT_EQ(seq.state(), State::Playing);  // one frame short of 1.375 s
    Frames(1);
    EXPECT_EQ(seq.state(), State::Done);
    EXPECT_EQ(go.transform().localScale, (Vec3{2, 2, 2}));
    EXPECT_EQ(engine().GetSystem<FeedbackSystem>()->PlayingCount(), 0u);
}

TEST_F(FeedbackSequences, APlayStartedDuringAFrameCountsTimeFromThatFrame) {
    GameObject& go = GameObject::Create("Icon");
    auto& seq = go.AddComponent<FeedbackSequence>();
    seq.steps = {Tween(FeedbackStepKind::Scale, {0, 0, 0}, {1, 1, 1}, 0.5f)};
    go.AddComponent<PlayInUpdate>().sequence = &seq;
    Frames(1);  // Start, then Update plays it
    ASSERT_EQ(seq.playCount(), 1);
    EXPECT_EQ(go.transform().localScale.x, 0.0f);  // none of the frame it began in
    Frames(3);
    EXPECT_EQ(seq.state(), State::Playing);
    // A caller waiting TotalDuration in game time sees it end in the frame its wait ends.
    Frames(1);
    EXPECT_EQ(seq.state(), State::Done);
}

TEST_F(FeedbackSequences, DeactivationAndStopHaltWhereTheyAre) {
    GameObject& go = GameObject::Create("Box");
    auto& seq = go.AddComponent<FeedbackSequence>();
    seq.steps = {Tween(FeedbackStepKind::Scale, {0, 0, 0}, {1, 1, 1}, 1.0f)};
    seq.Play();
    Frames(2);
    go.SetActive(false);
    EXPECT_EQ(seq.state(), State::Idle);
    go.SetActive(true);
    Frames(4);
    EXPECT_EQ(seq.state(), State::Idle);  // re-showing does not pick the play up again
    EXPECT_FLOAT_EQ(go.transform().localScale.x, 0.25f);

    seq.Play();
    Frames(4);
    seq.Stop();
    Frames(4);
    EXPECT_EQ(seq.state(), State::Idle);
    EXPECT_FLOAT_EQ(go.transform().localScale.x, 0.5f);
    EXPECT_EQ(seq.stopCount(), 1);

    // Playing on an inactive object does nothing.
    go.SetActive(false);
    seq.Play();
    EXPECT_EQ(seq.state(), State::Idle);
    EXPECT_TRUE(Debug::Contains(LogLevel::Warning, "cannot play while its object is inactive"));
}

TEST_F(FeedbackSequences, ASequenceOnAChildEndsWhenItHidesItsParent) {
    GameObject& coin = GameObject::Create("Coin");
    GameObject& fx = GameObject::Create("Fx", &coin.transform());
    auto& seq = fx.AddComponent<FeedbackSequence>();
    seq.steps = {Simple(FeedbackStepKind::Deactivate, 0, &coin),
                 Tween(FeedbackStepKind::Scale, {0, 0, 0}, {3, 3, 3}, 0)};
    seq.Play();
    EXPECT_FALSE(coin.activeSelf());
    EXPECT_EQ(seq.state(), State::Done);
    EXPECT_EQ(fx.transform().localScale, (Vec3{1, 1, 1}));  // nothing after the hiding step ran
}

TEST_F(FeedbackSequences, TweensColourAlphaAndFillAndPlaysSounds) {
    GameObject& go = GameObject::Create("Image");
    auto& swatch = go.AddComponent<Swatch>();
    auto& source = go.AddComponent<AudioSource>();
    const AudioClip& pop = Assets::AddClip({"feedback_pop", 0.25f, "beep", 880, false});
    auto& seq = go.AddComponent<FeedbackSequence>();

    FeedbackStep sound = Simple(FeedbackStepKind::Sound);
    sound.clip = &pop;
    FeedbackStep fade = Simple(FeedbackStepKind::Alpha, 0.5f);
    fade.fromValue = 1;
    fade.toValue = 0;
    fade.ease = FeedbackEase::In;
    FeedbackStep tint = Simple(FeedbackStepKind::Color, 0.25f);
    tint.fromCurrent = true;
    tint.toColor = {1, 0, 0, 1};
    FeedbackStep fill = Simple(FeedbackStepKind::Fill, 0.25f);
    fill.fromValue = 0;
    fill.toValue = 1;
    seq.steps = {sound, fade, tint, fill};

    seq.Play();
    EXPECT_TRUE(source.isPlaying());
    ASSERT_EQ(engine().GetSystem<AudioSystem>()->plays().size(), 1u);
    EXPECT_TRUE(engine().GetSystem<AudioSystem>()->plays()[0].oneShot);
    Frames(2);
    EXPECT_FLOAT_EQ(swatch.color.a, 0.75f);  // eased in: a quarter of the way at half time
    Frames(2);
    EXPECT_FLOAT_EQ(swatch.color.a, 0.0f);
    Frames(1);
    EXPECT_FLOAT_EQ(swatch.color.g, 0.5f);
    EXPECT_FLOAT_EQ(swatch.color.a, 0.5f);  // tinted from the faded colour it had
    Frames(2);
    EXPECT_FLOAT_EQ(swatch.fill, 0.5f);
    Frames(1);
    EXPECT_FLOAT_EQ(swatch.fill, 1.0f);
    EXPECT_EQ(seq.state(), State::Done);
}

TEST_F(FeedbackSequences, ARepeatedSquashRunsItsStepsOncePerPassAndEndsAfterAllOfThem) {
    SceneManager::RegisterSceneJson("Squash", R"({"scene":"Squash","objects":[
        {"id":"pot","name":"Pot","components":[{"type":"FeedbackSequence","fields":{"repeat":3,
            "steps":[{"kind":"scale","from":[1,1,1],"to":[1.5,0.5,1],"duration":0.25},
                     {"kind":"scale","from":[1.5,0.5,1],"to":[1,1,1],"duration":0.25}]}}]}]})");
    ASSERT_TRUE(runner().LoadScene("Squash"));
    GameObject& pot = *engine().FindByPath("Pot");
    auto& seq = *pot.GetComponent<FeedbackSequence>();
    ASSERT_EQ(seq.steps.size(), 2u);
    EXPECT_FLOAT_EQ(seq.TotalDuration(), 1.5f);

    seq.Play();
    Frames(2);
    EXPECT_EQ(pot.transform().localScale, (Vec3{1.5f, 0.5f, 1}));
    Frames(2);  // the first pass has ended and the second begins in the same frame
    EXPECT_EQ(pot.transform().localScale, (Vec3{1, 1, 1}));
    EXPECT_EQ(seq.currentPass(), 1);
    Frames(2);
    EXPECT_EQ(pot.transform().localScale, (Vec3{1.5f, 0.5f, 1}));
    Frames(5);
    EXPECT_EQ(seq.state(), State::Playing);  // one frame short of three passes
    EXPECT_EQ(seq.currentPass(), 2);
    Frames(1);
    EXPECT_EQ(seq.state(), State::Done);
    EXPECT_EQ(pot.transform().localScale, (Vec3{1, 1, 1}));

    // Stopped in a later pass, a new play starts again from the first one.
    seq.Play();
    Frames(9);
    seq.Stop();
    Frames(4);
    EXPECT_EQ(seq.state(), State::Idle);
    EXPECT_FLOAT_EQ(pot.transform().localScale.x, 1.25f);
    seq.Play();
    EXPECT_EQ(seq.currentPass(), 0);

    seq.repeat = 0;  // no pass at all is not a thing: it counts as one
    EXPECT_FLOAT_EQ(seq.TotalDuration(), 0.5f);
}

TEST_F(FeedbackSequences, ARepeatedHoldWaitsInEveryPass) {
    GameObject& go = GameObject::Create("Bubble");
    auto& seq = go.AddComponent<FeedbackSequence>();
    seq.steps = {Tween(FeedbackStepKind::Scale, {0, 0, 0}, {1, 1, 1}, 0.25f),
                 Simple(FeedbackStepKind::Hold)};
    seq.repeat = 2;
    seq.Play();
    Frames(4);
    EXPECT_EQ(seq.state(), State::Held);
    EXPECT_EQ(seq.currentPass(), 0);
    seq.Resume();
    EXPECT_EQ(go.transform().localScale, (Vec3{0, 0, 0}));  // the second pass starts at once
    Frames(4);
    EXPECT_EQ(seq.state(), State::Held);
    EXPECT_EQ(seq.currentPass(), 1);
    seq.Resume();
    EXPECT_EQ(seq.state(), State::Done);
}

TEST_F(FeedbackSequences, StepsComeFromSceneData) {
    SceneManager::RegisterSceneJson("Seq", R"({"scene":"Seq","objects":[
        {"id":"panel","name":"Panel","components":[{"type":"FeedbackSequence","fields":{"steps":[
            {"kind":"scale","from":[0,0,0],"to":[1,1,1],"duration":0.5,"ease":"out"},
            {"kind":"hold"},
            {"kind":"deactivate","target":{"ref":"panel"},"delay":0.25}]}}]}]})");
    ASSERT_TRUE(runner().LoadScene("Seq"));
    GameObject* panel = engine().FindByPath("Panel");
    ASSERT_NE(panel, nullptr);
    auto* seq = panel->GetComponent<FeedbackSequence>();
    ASSERT_NE(seq, nullptr);
    ASSERT_EQ(seq->steps.size(), 3u);
    EXPECT_EQ(seq->steps[0].ease, FeedbackEase::Out);
    EXPECT_EQ(seq->steps[2].target.get(), panel);
    EXPECT_FLOAT_EQ(seq->TotalDuration(), 0.75f);
    seq->Play();
    Frames(4);
    seq->Resume();
    Frames(2);
    EXPECT_FALSE(panel->activeSelf());
}

}  // namespace
