/*
 * Drives audio sources in a small scene and checks them from two sides: the samples that the audio
 * system mixes into a buffer, and the playing state, voices and play log that follow game time.
 * Game time moves only when a test steps frames, while mixing is called directly, so the loudness
 * checks need no stepping. Each source names an output group, and the mixer's parameter for that
 * group scales what reaches the buffer.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "EngineFixture.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Assets.h"
#include "engine/core/Debug.h"

using namespace eng;

namespace {

// An eighth of a second is exact in binary, so a clip of 0.5 s ends precisely on the fourth frame
// with no rounding drift.
constexpr float kFrame = 0.125f;

// The largest absolute sample; 0 means that every sample is exactly zero.
float Peak(const std::vector<float>& buffer) {
    float peak = 0;
    for (float s : buffer) peak = std::max(peak, std::abs(s));
    return peak;
}

class Audio : public EngineFixture {
  protected:
    void SetUp() override {
        EngineFixture::SetUp();
        audio_ = engine().GetSystem<AudioSystem>();
        mixer_ = &GameObject::Create("Mixer").AddComponent<AudioMixer>();
    }
    // The component belongs to the new game object, so the reference is valid only while that
    // object lives.
    AudioSource& Source(const std::string& name, std::string group) {
        auto& s = GameObject::Create(name).AddComponent<AudioSource>();
        s.output = std::move(group);
        return s;
    }
    // The buffer holds two samples for each frame, one per channel.
    std::vector<float> Mix(int frames = 2048) {
        std::vector<float> buffer(2 * frames, 0.5f);  // stale data the mix must replace
        audio_->MixInto(buffer.data(), frames, 48000);
        return buffer;
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) runner().StepFrame(kFrame);
    }
    AudioSystem* audio_ = nullptr;
    AudioMixer* mixer_ = nullptr;
};

TEST_F(Audio, GroupVolumesGateTheMix) {
    const AudioClip& coin = Assets::AddClip({"test_coin", 0.5f, "coin", 880, false});
    const AudioClip& song = Assets::AddClip({"test_song", 2.0f, "music", 220, true});
    AudioSource& sfx = Source("Sfx", "Sounds");
    AudioSource& music = Source("Music", "Music");

    sfx.PlayOneShot(&coin);
    EXPECT_GT(Peak(Mix()), 0.01f);

    // SetSounds acts on the sources whose output is Sounds; SetMusic does the same for Music.
    ASSERT_TRUE(mixer_->SetFloat("SetSounds", AudioMixer::kSilentDb));
    EXPECT_EQ(Peak(Mix()), 0.0f);  // exact silence, not merely quiet

    // Muting the effects leaves the music group alone.
    music.clip = &song;
    music.loop = true;
    music.Play();
    EXPECT_GT(Peak(Mix()), 0.01f);
    ASSERT_TRUE(mixer_->SetFloat("SetMusic", AudioMixer::kSilentDb));
    EXPECT_EQ(Peak(Mix()), 0.0f);
    EXPECT_EQ(mixer_->GetFloat("SetMusic"), AudioMixer::kSilentDb);

    ASSERT_TRUE(mixer_->SetFloat("SetSounds", 0));
    EXPECT_GT(Peak(Mix()), 0.01f);
    // An unknown parameter is refused by the return value and is not created by the attempt, as
    // the next check shows.
    EXPECT_FALSE(mixer_->SetFloat("SetVoices", 0));
    EXPECT_FALSE(mixer_->GetFloat("SetVoices").has_value());
}

TEST_F(Audio, LinearGainFromDecibels) {
    struct Case {
        float dB;
        float gain;
    };
    // The gain is 10^(dB/20), so -20 gives 0.1. It is capped at 10, which is why 40 gives no more
    // than 20 does, and it is exactly 0 from -80 downwards.
    const Case cases[] = {{0, 1},   {-6.0206f, 0.5f}, {-20, 0.1f}, {20, 10},
                          {40, 10}, {-80, 0},         {-120, 0}};
    for (const Case& c : cases) EXPECT_NEAR(AudioMixer::LinearGain(c.dB), c.gain, 1e-4f) << c.dB;
}

TEST_F(Audio, IsPlayingLastsTheClipLengthInGameTime) {
    const AudioClip& pop = Assets::AddClip({"test_pop", 0.5f, "beep", 660, false});
    AudioSource& source = Source("Pool", "Sounds");
    source.clip = &pop;
    source.Play();
    EXPECT_TRUE(source.isPlaying());
    // Three frames make 0.375 s, short of the clip's 0.5 s; the fourth reaches the end and frees
    // the voice.
    Frames(3);
    EXPECT_TRUE(source.isPlaying());
    EXPECT_EQ(audio_->VoiceCount(), 1u);
    Frames(1);
    EXPECT_FALSE(source.isPlaying());
    EXPECT_EQ(audio_->VoiceCount(), 0u);

    // A one-shot counts as playing too, and a looping clip never runs out.
    source.PlayOneShot(&pop);
    EXPECT_TRUE(source.isPlaying());
    Frames(4);
    EXPECT_FALSE(source.isPlaying());
    source.loop = true;
    source.Play();
    Frames(40);
    EXPECT_TRUE(source.isPlaying());

    // Paused time does not count against the clip.
    source.loop = false;
    source.Play();
    Frames(2);
    source.Pause();
    EXPECT_FALSE(source.isPlaying());
    // Two frames were played before the pause, so the clip has 0.25 s left however long the pause
    // lasts: one more frame leaves it playing and the second ends it.
    Frames(8);
    source.UnPause();
    Frames(1);
    EXPECT_TRUE(source.isPlaying());
    Frames(1);
    EXPECT_FALSE(source.isPlaying());

    ASSERT_GE(audio_->plays().size(), 3u);
    EXPECT_EQ(audio_->plays()[0].source, "Pool");
    EXPECT_EQ(audio_->plays()[0].clip, "test_pop");
    EXPECT_FALSE(audio_->plays()[0].oneShot);
    EXPECT_TRUE(audio_->plays()[1].oneShot);
    // The one-shot came after the first four frames, at 4 * 0.125 s.
    EXPECT_DOUBLE_EQ(audio_->plays()[1].time, 0.5);
}

TEST_F(Audio, ThePlayLogKeepsTheRecentPlaysAndCountsThemAll) {
    const AudioClip& tick = Assets::AddClip({"test_tick", 0.01f, "beep", 990, false});
    AudioSource& source = Source("Ticker", "Sounds");
    // Fills the log several times over and stops off a multiple of its size, so an error in the
    // wrap-around order would show.
    const int total = static_cast<int>(AudioSystem::kPlayLogSize) * 4 + 3;
    for (int i = 0; i < total; ++i) {
        source.PlayOneShot(&tick);
        runner().StepFrame(kFrame);
    }
    EXPECT_EQ(audio_->playCount(), total);
    ASSERT_EQ(audio_->plays().size(), AudioSystem::kPlayLogSize);
    // Oldest first: the log starts at the play kPlayLogSize before the last one.
    const double firstKept = (total - static_cast<int>(AudioSystem::kPlayLogSize)) * kFrame;
    EXPECT_DOUBLE_EQ(audio_->plays().front().time, firstKept);
    EXPECT_DOUBLE_EQ(audio_->plays().back().time, (total - 1) * kFrame);
    EXPECT_EQ(audio_->plays().back().clip, "test_tick");

    audio_->ClearLog();
    EXPECT_TRUE(audio_->plays().empty());
    EXPECT_EQ(audio_->playCount(), 0);
}

TEST_F(Audio, DeactivationStopsTheSourceAndAnInactiveSourcePlaysNothing) {
    const AudioClip& open = Assets::AddClip({"test_open", 1.0f, "chord", 440, false});
    AudioSource& source = Source("Clone", "Sounds");
    source.clip = &open;
    source.Play();
    // The clip and a one-shot now sound together; deactivation must end both, yet it counts as a
    // single stop.
    source.PlayOneShot(&open);
    Frames(1);
    source.gameObject().SetActive(false);
    EXPECT_FALSE(source.isPlaying());
    EXPECT_EQ(audio_->VoiceCount(), 0u);
    EXPECT_EQ(audio_->stops(), 1);
    EXPECT_EQ(Peak(Mix()), 0.0f);

    source.gameObject().SetActive(true);
    EXPECT_FALSE(source.isPlaying());  // a stopped clip does not come back by itself

    source.gameObject().SetActive(false);
    // Playing on an inactive object is refused with a warning and is not remembered for later.
    source.Play();
    EXPECT_FALSE(source.isPlaying());
    EXPECT_TRUE(Debug::Contains(LogLevel::Warning, "is not active"));

    // A source set to play on showing starts each time its object is activated.
    source.playOnAwake = true;
    source.gameObject().SetActive(true);
    EXPECT_TRUE(source.isPlaying());
}

}  // namespace
