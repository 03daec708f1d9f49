// The scene's pool of one-shot sound sources.
#include <gtest/gtest.h>

#include "FeedbackFixture.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "game/feedback/ClickSoundPrefabsManager.h"

namespace feedbacktest {
namespace {

using game::ClickSoundPrefabsManager;

// Plays the clip in its Update once the watched source has fallen silent, that is in the same
// frame in which the earlier play's release becomes due, just before it runs.
class ReplayWhenSilent : public eng::Behaviour {
  public:
    eng::AudioSource* watched = nullptr;
    const eng::AudioClip* clip = nullptr;
    bool armed = false;
    void Update() override {
        if (!armed || watched->isPlaying()) return;
        armed = false;
        ClickSoundPrefabsManager::InstanceSoundBoxManager->PlaySound(clip);
    }
};

class SoundPool : public FeedbackFixture {
  protected:
    void SetUp() override {
        FeedbackFixture::SetUp();
        eng::Assets::AddClip({"pool_short", 0.25f, "beep", 660, false});
        eng::Assets::AddClip({"pool_long", 1.0f, "beep", 440, false});
        ASSERT_TRUE(
            LoadJson("Pool", R"({"objects":[{"id":"feedback","prefab":"Level1Feedback"}]})"));
        Step();
        pool_ = ClickSoundPrefabsManager::InstanceSoundBoxManager.get();
        ASSERT_NE(pool_, nullptr);
    }
    int ActiveSources() const {
        int n = 0;
        for (auto& s : pool_->audioSources) n += s->gameObject().activeSelf() ? 1 : 0;
        return n;
    }
    void StepSeconds(float seconds, float dt = 0.05f) {
        for (int i = 0; i < static_cast<int>(seconds / dt + 0.5f); ++i) runner().StepFrame(dt);
    }
    const eng::AudioClip* Short() { return eng::Assets::GetClip("pool_short"); }
    const eng::AudioClip* Long() { return eng::Assets::GetClip("pool_long"); }
    ClickSoundPrefabsManager* pool_ = nullptr;
};

TEST_F(SoundPool, ThreeSourcesWaitHiddenUnderThePool) {
    ASSERT_EQ(pool_->audioSources.size(), 3u);
    for (auto& s : pool_->audioSources) {
        EXPECT_FALSE(s->gameObject().activeSelf());
        EXPECT_EQ(s->transform().parent(), &pool_->transform());
        EXPECT_EQ(s->output, "Sounds");
    }
    // A second pool in the same scene removes its own object.
    eng::GameObject& extra = eng::GameObject::Create("ExtraPool");
    extra.AddComponent<ClickSoundPrefabsManager>();
    Step();
    EXPECT_EQ(ClickSoundPrefabsManager::InstanceSoundBoxManager.get(), pool_);
    EXPECT_EQ(engine().FindByPath("ExtraPool"), nullptr);
}

TEST_F(SoundPool, GrowsWhenAllPlayAndReusesAFinishedSource) {
    pool_->PlaySound(Long());
    EXPECT_TRUE(pool_->audioSources[0]->isPlaying());  // the first sound takes the first source
    EXPECT_EQ(ActiveSources(), 1);
    pool_->PlaySound(Long());
    pool_->PlaySound(Long());
    ASSERT_EQ(pool_->audioSources.size(), 3u);
    pool_->PlaySound(Short());  // all three play: a fourth is made
    ASSERT_EQ(pool_->audioSources.size(), 4u);
    EXPECT_EQ(pool_->audioSources[3]->clip, Short());
    EXPECT_EQ(ActiveSources(), 4);

    StepSeconds(0.3f);  // the short one ended and was switched off
    EXPECT_FALSE(pool_->audioSources[3]->gameObject().activeSelf());
    pool_->PlaySound(Short());  // reuses it rather than growing
    EXPECT_EQ(pool_->audioSources.size(), 4u);
    EXPECT_TRUE(pool_->audioSources[3]->isPlaying());

    StepSeconds(1.0f);
    EXPECT_EQ(ActiveSources(), 0);
    EXPECT_EQ(pool_->audioSources.size(), 4u);  // never shrinks
    pool_->PlayOpenBoxClip();
    pool_->PlayTakeCoinClip();
    EXPECT_EQ(pool_->audioSources[0]->clip->name, "open_box");
    EXPECT_EQ(pool_->audioSources[1]->clip->name, "take_coin");
    EXPECT_EQ(pool_->audioSources.size(), 4u);
}

TEST_F(SoundPool, AnOldReleaseLeavesASourceThatWasHandedOutAgain) {
    auto& replay = eng::GameObject::Create("Replay").AddComponent<ReplayWhenSilent>();
    replay.clip = Long();
    pool_->PlaySound(Short());
    eng::AudioSource* first = pool_->audioSources[0].get();
    replay.watched = first;
    replay.armed = true;
    StepSeconds(0.3f);  // the short clip ended; the replay took the same source in that frame
    ASSERT_FALSE(replay.armed);
    EXPECT_EQ(first->clip, Long());
    EXPECT_TRUE(first->gameObject().activeSelf());
    EXPECT_TRUE(first->isPlaying());
    StepSeconds(0.8f);
    EXPECT_TRUE(first->isPlaying());  // the long clip plays to its end
    StepSeconds(0.3f);
    EXPECT_FALSE(first->gameObject().activeSelf());
    EXPECT_EQ(pool_->audioSources.size(), 3u);
}

}  // namespace
}  // namespace feedbacktest
