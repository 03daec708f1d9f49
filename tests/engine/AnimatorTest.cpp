#include <gtest/gtest.h>

#include "EngineFixture.h"
#include "engine/anim/Animator.h"
#include "engine/anim/FeedbackSequence.h"
#include "engine/core/Debug.h"
#include "engine/core/SceneManager.h"

using namespace eng;
using State = FeedbackSequence::State;

namespace {

// A star bubble over an upgrade button: its animator's "SHOW" pops it up through a sequence on
// the same object, and a second trigger names a sequence that is never configured.
const char* kBubble = R"({"scene":"Bubble","objects":[
  {"id":"bubble","name":"StarBubble","scale":[0,0,1],"components":[
     {"type":"FeedbackSequence","fields":{"steps":[
        {"kind":"scale","duration":0.25,"from":[0,0,1],"to":[1,1,1]},
        {"kind":"scale","duration":0.25,"from":[1,1,1],"to":[0,0,1]}]}},
     {"type":"Animator","fields":{"triggers":[{"name":"SHOW","sequence":{"ref":"bubble"}},
                                              {"name":"HIDE"}]}}]}]})";

class AnimatorTest : public EngineFixture {
  protected:
    void SetUp() override {
        EngineFixture::SetUp();
        SceneManager::RegisterSceneJson("Bubble", kBubble);
        ASSERT_TRUE(runner().LoadScene("Bubble"));
        bubble = engine().FindByPath("StarBubble");
        ASSERT_NE(bubble, nullptr);
        animator = bubble->GetComponent<Animator>();
        sequence = bubble->GetComponent<FeedbackSequence>();
        ASSERT_TRUE(animator && sequence);
        Step();
    }
    // Frames of 1/8 s, so the steps end exactly on frame boundaries.
    void Frames(int n) {
        for (int i = 0; i < n; ++i) runner().StepFrame(0.125f);
    }
    GameObject* bubble = nullptr;
    Animator* animator = nullptr;
    FeedbackSequence* sequence = nullptr;
};

TEST_F(AnimatorTest, ATriggerPlaysItsSequenceFromSceneData) {
    animator->SetTrigger("SHOW");
    EXPECT_EQ(sequence->state(), State::Playing);
    EXPECT_EQ(animator->firedCount("SHOW"), 1);
    Frames(2);
    EXPECT_FLOAT_EQ(bubble->transform().localScale.x, 1.0f);
    Frames(2);
    EXPECT_EQ(sequence->state(), State::Done);
    EXPECT_FLOAT_EQ(bubble->transform().localScale.x, 0.0f);

    // Fired again, the pop starts over.
    animator->SetTrigger("SHOW");
    EXPECT_EQ(sequence->playCount(), 2);
    EXPECT_EQ(animator->firedCount("SHOW"), 2);
}

TEST_F(AnimatorTest, TriggersThatCannotAnimate) {
    // Configured without a sequence: recorded, nothing moves.
    animator->SetTrigger("HIDE");
    EXPECT_EQ(animator->firedCount("HIDE"), 1);
    EXPECT_EQ(sequence->playCount(), 0);

    // Not configured at all: a warning naming the object, nothing recorded.
    animator->SetTrigger("show");
    EXPECT_EQ(animator->firedCount("show"), 0);
    EXPECT_TRUE(Debug::Contains(LogLevel::Warning, "StarBubble: no trigger named show"));

    // A hidden bubble does not pop.
    bubble->SetActive(false);
    animator->SetTrigger("SHOW");
    EXPECT_EQ(animator->firedCount("SHOW"), 0);
    EXPECT_EQ(sequence->playCount(), 0);

    // A sequence that was removed leaves its trigger harmless.
    bubble->SetActive(true);
    Destroy(sequence);
    Step();
    animator->SetTrigger("SHOW");
    EXPECT_EQ(animator->firedCount("SHOW"), 1);
    EXPECT_FALSE(Debug::Contains(LogLevel::Error, "Exception"));
}

}  // namespace
