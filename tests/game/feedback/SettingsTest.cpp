// The settings panel of a level: the music and sound switches drive the mixer and are stored,
// the vibration switch stores its choice, and the vibration pulse only reaches an Android phone.
#include <gtest/gtest.h>

#include <cmath>

#include "FeedbackFixture.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Toggle.h"
#include "game/feedback/SoundSettingsManager.h"
#include "game/feedback/VibrationManager.h"

namespace feedbacktest {
namespace {

using eng::PlayerPrefs;
using game::VibrationManager;

constexpr const char* kLevel = R"({"objects":[{"id":"feedback","prefab":"Level1Feedback"}]})";
// Ends in a slash, so a helper only appends the row's name and the part it wants.
constexpr const char* kRow = "SettingsCanvas/SettingsPanel/Window/";

// The helpers look their objects up anew on each call and keep no pointers, so they stay usable
// after a test loads another level or restarts the game.
class Settings : public FeedbackFixture {
  protected:
    void LoadLevel(const char* name = "SettingsLevel") {
        ASSERT_TRUE(LoadJson(name, kLevel));
        Step();
    }
    eng::Toggle& Switch(const std::string& row) { return Get<eng::Toggle>(kRow + row + "/Switch"); }
    // The background image sits on the same object as the toggle, while the handle is a child of
    // it.
    eng::Image& Background(const std::string& row) {
        return Get<eng::Image>(kRow + row + "/Switch");
    }
    eng::Image& Handle(const std::string& row) {
        return Get<eng::Image>(kRow + row + "/Switch/Handle");
    }
    // The handle rests at x = 0 when the switch is on and at -82 when it is off.
    float HandleX(const std::string& row) {
        return Handle(row).rectTransform()->anchoredPosition().x;
    }
    std::string IconOf(const std::string& row) {
        const eng::Sprite* s = Get<eng::Image>(kRow + row + "/Icon").sprite;
        return s ? s->name : "";
    }
    std::string BackgroundSprite(const std::string& row) {
        const eng::Sprite* s = Background(row).sprite;
        return s ? s->name : "";
    }
    // 99 stands for a parameter the mixer does not have; it cannot be confused with the two
    // expected levels, 0 and -80.
    float Mixer(const char* parameter) {
        return Get<eng::AudioMixer>("Audio").GetFloat(parameter).value_or(99);
    }
    // The prefs as a fresh start of the game would read them from the disk.
    static int Stored(const char* key, int absent = -1) {
        // Dropping the values in memory first means that a choice which was set but never saved
        // shows up as absent. The default of -1 keeps a missing key apart from a stored 0.
        PlayerPrefs::Reset();
        return PlayerPrefs::HasKey(key) ? PlayerPrefs::GetInt(key) : absent;
    }
    // Counts the plays recorded so far, not those still sounding, so two flips give 2.
    int Clicks() {
        int n = 0;
        for (const auto& p : engine().GetSystem<eng::AudioSystem>()->plays())
            n += p.clip == "click" ? 1 : 0;
        return n;
    }
    // The gain of the sounding music voice; -1 when no music plays.
    float MusicGain() {
        for (const auto& v : engine().GetSystem<eng::AudioSystem>()->Voices())
            if (v.clipName == "music") return v.gain;
        return -1;
    }
    // Adding 0.5 before the cut to int rounds to the nearest frame count: 0.125 / 0.025 gives 5
    // frames even if the float division lands just below 5.
    void StepSeconds(float seconds, float dt = 0.025f) {
        for (int i = 0; i < static_cast<int>(seconds / dt + 0.5f); ++i) runner().StepFrame(dt);
    }
};

TEST_F(Settings, AFreshInstallShowsEverythingOnAndStoresOnlyTheSoundKeys) {
    LoadLevel();
    for (const char* row : {"MusicRow", "SoundRow", "VibrationRow"}) {
        EXPECT_TRUE(Switch(row).isOn()) << row;
        EXPECT_EQ(HandleX(row), 0.0f) << row;
        EXPECT_EQ(BackgroundSprite(row), "switch_on") << row;
    }
    EXPECT_EQ(IconOf("MusicRow"), "music_on");
    EXPECT_EQ(IconOf("SoundRow"), "sound_on");
    EXPECT_EQ(Mixer("SetMusic"), 0.0f);
    EXPECT_EQ(Mixer("SetSounds"), 0.0f);
    EXPECT_EQ(Clicks(), 0);  // showing the stored state is silent
    EXPECT_EQ(Stored("MusicEnabled"), 1);
    EXPECT_EQ(Stored("SoundEffectsEnabled"), 1);
    // Merely showing the vibration switch writes nothing, so its key is still missing, unlike the
    // two sound keys.
    EXPECT_EQ(Stored("VibrationEnabled"), -1);
}

TEST_F(Settings, StoredValuesOtherThanOneCountAsOff) {
    // 2 is neither of the values the switches store, which shows that a switch tests for exactly 1
    // and not for any non-zero value.
    PlayerPrefs::SetInt("MusicEnabled", 2);
    PlayerPrefs::SetInt("SoundEffectsEnabled", 1);
    PlayerPrefs::SetInt("VibrationEnabled", 2);
    // Needed because Stored() rereads the disk; without it the untouched vibration key would later
    // come back as absent instead of 2.
    PlayerPrefs::Save();
    LoadLevel();
    EXPECT_FALSE(Switch("MusicRow").isOn());
    EXPECT_EQ(HandleX("MusicRow"), -82.0f);
    EXPECT_EQ(BackgroundSprite("MusicRow"), "switch_off");
    EXPECT_EQ(IconOf("MusicRow"), "music_off");
    EXPECT_EQ(Mixer("SetMusic"), -80.0f);
    EXPECT_EQ(Mixer("SetSounds"), 0.0f);
    EXPECT_FALSE(Switch("VibrationRow").isOn());
    EXPECT_EQ(HandleX("VibrationRow"), -82.0f);

    // The sound keys are rewritten at scene start; the vibration key stays until it is flipped.
    EXPECT_EQ(Stored("MusicEnabled"), 0);
    EXPECT_EQ(Stored("VibrationEnabled"), 2);
    VibrationManager::Vibrate();
    EXPECT_TRUE(eng::Vibrator::requests().empty());
}

TEST_F(Settings, FlippingMusicOffAppliesAtOnceAndSlidesTheHandle) {
    LoadLevel();
    Switch("MusicRow").SetIsOn(false);
    // No frame has been stepped since the flip: mixer, icon, stored value, click and sprites
    // change at once, and only the handle's movement waits for frames.
    EXPECT_EQ(Mixer("SetMusic"), -80.0f);
    EXPECT_EQ(Mixer("SetSounds"), 0.0f);
    EXPECT_EQ(IconOf("MusicRow"), "music_off");
    EXPECT_EQ(Stored("MusicEnabled"), 0);
    EXPECT_EQ(Clicks(), 1);
    EXPECT_EQ(BackgroundSprite("MusicRow"), "switch_off");  // from the first frame
    EXPECT_EQ(Handle("MusicRow").sprite->name, "switch_handle_off");
    EXPECT_EQ(HandleX("MusicRow"), 0.0f);

    StepSeconds(0.125f);
    // 0.125 s is half of the 0.25 s slide, so the handle should be near -82 / 2 = -41. The next
    // 0.15 s brings the total to 0.275 s, past the end.
    EXPECT_NEAR(HandleX("MusicRow"), -41.0f, 4.0f);
    StepSeconds(0.15f);
    EXPECT_EQ(HandleX("MusicRow"), -82.0f);

    EXPECT_EQ(MusicGain(), 0.0f);  // the music plays on, silenced by its group
}

TEST_F(Settings, AQuickSecondFlipSlidesBackFromWhereTheHandleIs) {
    LoadLevel();
    Switch("SoundRow").SetIsOn(false);
    StepSeconds(0.05f);
    const float reached = HandleX("SoundRow");
    EXPECT_LT(reached, 0.0f);
    EXPECT_GT(reached, -82.0f);
    Switch("SoundRow").SetIsOn(true);
    // The second flip starts from the reached position; jumping to -82 or 0 first would be visible
    // as a jerk.
    EXPECT_EQ(HandleX("SoundRow"), reached);
    StepSeconds(0.2f);
    // At a constant speed the way back would take only the 0.05 s already travelled and would be
    // over by now.
    EXPECT_LT(HandleX("SoundRow"), 0.0f);  // the full 0.25 s, not the distance left
    EXPECT_GT(HandleX("SoundRow"), reached);
    StepSeconds(0.075f);
    EXPECT_EQ(HandleX("SoundRow"), 0.0f);
    EXPECT_EQ(BackgroundSprite("SoundRow"), "switch_on");
    EXPECT_EQ(Mixer("SetSounds"), 0.0f);
    EXPECT_EQ(Stored("SoundEffectsEnabled"), 1);
    EXPECT_EQ(Clicks(), 2);
}

TEST_F(Settings, ANonPositiveDurationJumpsAndKeepsTheSprites) {
    LoadLevel();
    // Set before the flip, since the duration matters when the slide would begin. Handle and mixer
    // then reach the off state without a frame, while the background keeps its earlier sprite.
    Get<game::SoundSettingsManager>("SettingsCanvas").animationDuration = 0;
    Switch("MusicRow").SetIsOn(false);
    EXPECT_EQ(HandleX("MusicRow"), -82.0f);
    EXPECT_EQ(BackgroundSprite("MusicRow"), "switch_on");
    EXPECT_EQ(Mixer("SetMusic"), -80.0f);
}

TEST_F(Settings, ChoicesSurviveARestartOfTheGame) {
    LoadLevel();
    Switch("MusicRow").SetIsOn(false);
    Switch("VibrationRow").SetIsOn(false);
    StepSeconds(0.5f);

    RestartGame();
    LoadLevel();
    EXPECT_EQ(Mixer("SetMusic"), -80.0f);
    EXPECT_EQ(Mixer("SetSounds"), 0.0f);
    EXPECT_FALSE(Switch("MusicRow").isOn());
    EXPECT_TRUE(Switch("SoundRow").isOn());
    EXPECT_FALSE(Switch("VibrationRow").isOn());
    // After one frame the handle already stands at its off position: a restored choice is placed
    // there and does not slide.
    EXPECT_EQ(HandleX("MusicRow"), -82.0f);
    EXPECT_EQ(HandleX("VibrationRow"), -82.0f);
    // The looping music plays, silenced by its group; turning it back on makes it audible.
    EXPECT_EQ(MusicGain(), 0.0f);
    Switch("MusicRow").SetIsOn(true);
    EXPECT_GT(MusicGain(), 0.0f);
}

// A fake of the phone's platform objects that writes down what it was asked.
class FakeBridge : public eng::PlatformBridge {
  public:
    // Keeps the requests in order, with the handle each one was aimed at. The handles are 1, 2 and
    // 3 in order of acquisition, so the log shows how each result feeds the next request.
    std::vector<std::string> calls;
    std::vector<Handle> released;
    bool failVibrate = false;
    std::vector<int64_t> pattern;
    // Starts at a value the test does not expect, so a call that never passes a repeat argument is
    // noticed.
    int32_t repeat = 99;

    Handle AcquireClass(std::string_view name) override {
        calls.push_back("class " + std::string(name));
        return 1;
    }
    Handle GetStaticObject(Handle cls, std::string_view field) override {
        calls.push_back("static " + std::to_string(cls) + "." + std::string(field));
        return 2;
    }
    Handle CallObject(Handle target, std::string_view method,
                      const std::vector<Argument>& args) override {
        // Reading the argument also checks it: a missing one or one of another type throws.
        calls.push_back("call " + std::to_string(target) + "." + std::string(method) + "(" +
                        std::get<std::string>(args.at(0)) + ")");
        return 3;
    }
    void Call(Handle target, std::string_view method, const std::vector<Argument>& args) override {
        calls.push_back("call " + std::to_string(target) + "." + std::string(method));
        // Throws after the call is logged but before its arguments are stored, so the pattern and
        // repeat of an earlier call remain.
        if (failVibrate) throw std::runtime_error("vibrator refused");
        pattern = std::get<std::vector<int64_t>>(args.at(0));
        repeat = std::get<int32_t>(args.at(1));
    }
    void Release(Handle h) override { released.push_back(h); }
};

TEST_F(Settings, VibrationSwitchStoresTheChoiceThePulseReads) {
    LoadLevel();
    ASSERT_TRUE(VibrationManager::Instance);
    Switch("VibrationRow").SetIsOn(false);
    // This check also resets the prefs, so the pulse below has to read the choice from what was
    // saved.
    EXPECT_EQ(Stored("VibrationEnabled"), 0);
    EXPECT_EQ(Clicks(), 1);
    VibrationManager::Vibrate();
    EXPECT_TRUE(eng::Vibrator::requests().empty());

    Switch("VibrationRow").SetIsOn(true);
    EXPECT_EQ(Stored("VibrationEnabled"), 1);
    VibrationManager::Vibrate();
    // Off Android the request is only written down.
    ASSERT_EQ(eng::Vibrator::requests().size(), 1u);
    // On Android such a pattern alternates pauses and vibration in milliseconds: no wait, 50 ms
    // on, no pause. A repeat of -1 plays it once.
    EXPECT_EQ(eng::Vibrator::requests()[0].pattern, (std::vector<int64_t>{0, 50, 0}));
    EXPECT_EQ(eng::Vibrator::requests()[0].repeat, -1);
    // The counter covers only pulses that went through the platform, not requests that were
    // written down.
    EXPECT_EQ(eng::Vibrator::pulseCount(), 0);
}

TEST_F(Settings, VibrationSlidesAreNotStoppedByALaterFlip) {
    LoadLevel();
    Switch("VibrationRow").SetIsOn(false);
    StepSeconds(0.1f);
    Switch("VibrationRow").SetIsOn(true);
    StepSeconds(0.1f);  // both slides run; the earlier one ends first
    // The off slide runs from 0 to 0.25 s and the on slide from 0.1 to 0.35 s. These frames bring
    // the time to 0.4 s, after both ends.
    StepSeconds(0.2f);
    EXPECT_EQ(HandleX("VibrationRow"), 0.0f);  // the later one ends last and leaves its state
    EXPECT_EQ(BackgroundSprite("VibrationRow"), "switch_on");
    EXPECT_EQ(Stored("VibrationEnabled"), 1);
}

TEST_F(Settings, OnAndroidOnePulseGoesThroughThePlatformAndEverythingIsReleased) {
    auto bridge = std::make_shared<FakeBridge>();
    eng::Vibrator::SetBridge(bridge);
    eng::Application::SetPlatform(eng::RuntimePlatform::Android);
    // No level is loaded and no choice is stored: the static call needs no manager in a scene, and
    // a missing key counts as on.
    VibrationManager::Vibrate();
    EXPECT_EQ(bridge->calls, (std::vector<std::string>{
                                 "class app.restaurant.PlayerActivity", "static 1.currentActivity",
                                 "call 2.getSystemService(vibrator)", "call 3.vibrate"}));
    EXPECT_EQ(bridge->pattern, (std::vector<int64_t>{0, 50, 0}));
    EXPECT_EQ(bridge->repeat, -1);
    // Handles are released in reverse order of acquisition, the service before the activity and
    // the activity before the class.
    EXPECT_EQ(bridge->released, (std::vector<eng::PlatformBridge::Handle>{3, 2, 1}));
    EXPECT_EQ(eng::Vibrator::pulseCount(), 1);

    // A refusing vibrator: logged, everything released, and the caller goes on.
    bridge->failVibrate = true;
    bridge->released.clear();
    VibrationManager::Vibrate();
    // The failure comes at the last call, when all three handles are held, so each must still be
    // released. The pulse count stays at 1 because only a completed pulse is counted.
    EXPECT_EQ(bridge->released.size(), 3u);
    EXPECT_EQ(eng::Vibrator::pulseCount(), 1);
    EXPECT_TRUE(eng::Debug::Contains(eng::LogLevel::Warning, "vibrator refused"));

    // Off: nothing reaches the platform.
    PlayerPrefs::SetInt("VibrationEnabled", 0);
    bridge->calls.clear();
    // The choice was set but not saved, so the pulse follows the current value in memory at each
    // call.
    VibrationManager::Vibrate();
    EXPECT_TRUE(bridge->calls.empty());
}

TEST_F(Settings, TheVibrationManagerOutlivesItsSceneAndLaterLevelsKeepTheirSwitch) {
    LoadLevel("Level_A");
    // Kept as a raw pointer only to compare identity after the next level has loaded.
    VibrationManager* first = VibrationManager::Instance.get();
    ASSERT_NE(first, nullptr);
    LoadLevel("Level_B");
    EXPECT_EQ(VibrationManager::Instance.get(), first);
    int managers = 0;
    // Destroyed objects are left out, so only managers that are still alive count.
    for (eng::GameObject* go : engine().Objects())
        if (go->IsAlive() && go->GetComponent<VibrationManager>()) ++managers;
    EXPECT_EQ(managers, 1);  // the copy that came with Level_B removed itself

    // Level_B's own switch still works.
    Switch("VibrationRow").SetIsOn(false);
    EXPECT_EQ(Stored("VibrationEnabled"), 0);
    StepSeconds(0.3f);
    EXPECT_EQ(HandleX("VibrationRow"), -82.0f);
    LoadLevel("Level_C");
    // Level_C reads the 0 stored from Level_B, so its switch starts off, with the handle already
    // in place.
    EXPECT_FALSE(Switch("VibrationRow").isOn());
    EXPECT_EQ(HandleX("VibrationRow"), -82.0f);
}

}  // namespace
}  // namespace feedbacktest
