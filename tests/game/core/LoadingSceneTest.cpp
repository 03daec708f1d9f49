/*
 * Plays the loading scene frame by frame in simulated time and checks which level opens, when, and
 * from which save. There are two ways in: a start of the game, which waits for consent, the save
 * data, the time-away calculation and one second, and a level change through SceneToLoad, which
 * waits for the data and three seconds. A save read finishes only when a test runs the worker
 * queue, so passing false for the pump argument of Frame holds a read back. The data manager,
 * preferences, log records and save files outlive a scene, so tests restart the game or clear the
 * log where they need a new start.
 */
#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "engine/core/Assets.h"
#include "engine/core/Debug.h"
#include "engine/core/SceneManager.h"
#include "engine/platform/Application.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "game/core/GameDataManager.h"
#include "game/core/InitialLoadManager.h"
#include "game/core/LoadingSceneFixture.h"
#include "game/core/OfflineTimeCalculator.h"
#include "game/core/Progress_ctrl.h"
#include "game/core/SaveSystem.h"

namespace coretest {
namespace {

using eng::Debug;
using eng::LogLevel;
using game::GameDataManager;
using game::InitialLoadManager;
using game::SaveSystem;

constexpr const char* kPanel = "Canvas/PrivacyPolicyPanel";
constexpr const char* kToggle1 = "Canvas/PrivacyPolicyPanel/Toggle1";
constexpr const char* kToggle2 = "Canvas/PrivacyPolicyPanel/Toggle2";
constexpr const char* kAccept = "Canvas/PrivacyPolicyPanel/Accept";

// The result is not checked for null, so call this only while the loading scene is open.
InitialLoadManager& Loader(eng::Engine& e) { return *e.FindObjectOfType<InitialLoadManager>(); }

// Leaves the consent an earlier run would have left. Call it before the loading scene runs its
// first frame, or the panel comes up; the save to disk lets the consent outlast RestartGame.
void AcceptPolicyBefore() {
    eng::PlayerPrefs::SetInt("PolicyAccepted", 1);
    eng::PlayerPrefs::Save();
}

TEST_F(LoadingSceneTest, FirstStartAsksForConsentThenOpensTheLevelAndTheSecondStartDoesNot) {
    ASSERT_TRUE(OpenLoadingScene());
    Frames(2);
    EXPECT_TRUE(Active(kPanel));
    EXPECT_FALSE(Active("Canvas/LoadPanel"));
    EXPECT_FALSE(Active("AnimatedLoader"));
    auto& accept = *Find(kAccept)->GetComponent<eng::Button>();
    auto& acceptImage = *Find(kAccept)->GetComponent<eng::Image>();
    // Checks the flag and the picture together, so a button that works but still looks grey does
    // not count as usable.
    auto usable = [&] {
        return accept.interactable && acceptImage.sprite &&
               acceptImage.sprite->name == "button_orange";
    };
    EXPECT_FALSE(accept.interactable);
    ASSERT_NE(acceptImage.sprite, nullptr);
    EXPECT_EQ(acceptImage.sprite->name, "button_grey");

    // Accept while it is not usable does nothing.
    Tap(kAccept);
    EXPECT_FALSE(eng::PlayerPrefs::HasKey("PolicyAccepted"));
    Tap(kToggle1);
    EXPECT_FALSE(usable());
    Tap(kToggle2);
    EXPECT_TRUE(usable());
    Tap(kToggle1);  // one switched off again
    EXPECT_FALSE(usable());
    Tap(kToggle1);
    EXPECT_TRUE(usable());

    // Without consent nothing moves on, however long the panel stays.
    Frames(180);
    EXPECT_EQ(eng::SceneManager::ActiveSceneName(), "InitialLoadingScene");
    // 180 frames are three seconds, well beyond the one-second delay, so a zero timer shows that
    // the countdown has not even begun.
    EXPECT_EQ(Loader(engine()).delayTimer, 0);

    Tap(kAccept);
    EXPECT_EQ(eng::PlayerPrefs::GetInt("PolicyAccepted"), 1);
    // Consent must reach the disk with the tap itself, so that closing the game right afterwards
    // does not lose it.
    EXPECT_FALSE(eng::PlayerPrefs::HasUnsavedChanges());
    EXPECT_FALSE(Active(kPanel));
    EXPECT_TRUE(Debug::Contains(LogLevel::Info, "sceneToLoad= Level_1"));
    const double took = FramesUntilScene("Level_1");
    // Tap runs two frames of its own before the count starts, which is why 2.5 frames, about 0.04
    // seconds, are allowed on either side.
    EXPECT_GE(took, 1.0 - 2.5 / 60);  // the delay counts from the tap, within the frames of the tap
    EXPECT_LE(took, 1.0 + 2.5 / 60);
    EXPECT_TRUE(Debug::Contains(LogLevel::Info, "dataLoaded установлен в true."));
    EXPECT_TRUE(Debug::Contains(LogLevel::Info, "isTimeCalculated установлен в true."));
    EXPECT_TRUE(Debug::Contains(LogLevel::Info, "Все условия выполнены. Загружаем сцену: Level_1"));
    // The data manager and the time-away calculator live on into the level.
    ASSERT_NE(GameDataManager::Instance.get(), nullptr);
    EXPECT_EQ(GameDataManager::Instance->GetGameData().currentLevel, "Level_1");
    EXPECT_NE(game::OfflineTimeCalculator::Instance.get(), nullptr);

    RestartGame();
    // The first start logged the same messages, so the records are emptied before the second.
    Debug::ClearRecords();
    ASSERT_TRUE(OpenLoadingScene());
    Frame();
    EXPECT_FALSE(Active(kPanel));
    EXPECT_TRUE(Active("Canvas/LoadPanel"));
    // One frame has already passed, so slightly under a second is left. The -1 for a level that
    // never opened fails this bound too.
    EXPECT_GT(FramesUntilScene("Level_1"), 0.9);
}

// The delay is one second, so the bar shows the seconds passed: 0.3, 0.6 and 0.9 fall short, and
// the fourth frame reaches 1.2 and opens the level.
TEST_F(LoadingSceneTest,
       TheBarFillsWithTheDelayAndTheLevelOpensInTheFourthFrameOfPointThreeSeconds) {
    AcceptPolicyBefore();
    ASSERT_TRUE(OpenLoadingScene());
    auto* bar = Find("Canvas/ProgressBar/Fill")->GetComponent<game::Progress_ctrl>();
    const float expected[] = {0.3f, 0.6f, 0.9f};
    for (float e : expected) {
        Frame(0.3f);
        EXPECT_FLOAT_EQ(bar->progress, e);
        EXPECT_EQ(eng::SceneManager::ActiveSceneName(), "InitialLoadingScene");
    }
    EXPECT_TRUE(Debug::Contains(LogLevel::Info, "Задержка еще не завершена..."));
    Frame(0.3f);
    EXPECT_EQ(eng::SceneManager::ActiveSceneName(), "Level_1");
}

// The loader must look at the manager's state when it starts, and not only wait for the event,
// because here the event has already been raised by then.
TEST_F(LoadingSceneTest, AReadThatFinishedBeforeTheLoaderListenedStillCounts) {
    AcceptPolicyBefore();
    ASSERT_TRUE(OpenLoadingScene());
    // The manager's read completes before the loading manager has started at all.
    GameDataManager::Instance->LoadGameData();
    // The read runs here, and the Drain after it delivers the result on the main thread. No frame
    // has been stepped yet, so the loader has not started.
    engine().workers().RunPending();
    engine().mainThread().Drain();
    ASSERT_TRUE(GameDataManager::Instance->IsDataLoaded());
    // Without pumping, no other read can finish, so dataLoaded can come only from the one
    // completed above.
    Frame(0.5f, false);
    EXPECT_TRUE(Loader(engine()).dataLoaded);
    Frame(0.5f, false);
    // Brings the total to 1.1 seconds, just past the delay.
    Frame(0.1f, false);
    EXPECT_EQ(eng::SceneManager::ActiveSceneName(), "Level_1");
}

// Starts `program` with `arg`; its process id.
pid_t Spawn(const char* program, const char* arg) {
    // posix_spawn wants an argument list that ends in null. When arg is null the list simply ends
    // one place earlier.
    char* argv[] = {const_cast<char*>(program), const_cast<char*>(arg), nullptr};
    pid_t pid = 0;
    // posix_spawn returns an error number instead of setting errno; 0 as the process id then tells
    // the caller that nothing was started.
    if (::posix_spawn(&pid, program, nullptr, nullptr, argv, nullptr) != 0) return 0;
    return pid;
}

// A temporary name carries the writer's process id and a counter, as in .savefile.json.tmp-<id>-0.
// A leftover may go only when the whole pattern matches and that process no longer exists.
TEST_F(LoadingSceneTest, AStartRemovesTheLeftoversOfInterruptedSavesButNeverALiveWritersFile) {
    AcceptPolicyBefore();
    ASSERT_TRUE(SaveSystem::SaveGameData(game::GameData()));
    // A writer that has ended (and been reaped), one still running, and this process itself.
    const pid_t gone = Spawn("/bin/true", nullptr);
    // With an id of 0, waitpid would wait for any child in the process group. Reaping matters
    // because an ended child keeps its id until it is waited for, and would still look alive.
    ASSERT_GT(gone, 0);
    ::waitpid(gone, nullptr, 0);
    const pid_t running = Spawn("/bin/sleep", "60");
    ASSERT_GT(running, 0);
    // Ends the sleeping process even when an ASSERT leaves the test early. It is created only
    // after the id is checked, since kill with 0 would signal the whole process group.
    struct Reap {
        pid_t pid;
        ~Reap() {
            ::kill(pid, SIGKILL);
            ::waitpid(pid, nullptr, 0);
        }
    } reap{running};
    const std::string dead = std::to_string(gone), live = std::to_string(running),
                      self = std::to_string(::getpid());
    // One leftover for each kind of file that is written this way, with different counters.
    const std::vector<std::string> removed = {".savefile.json.tmp-" + dead + "-0",
                                              ".unencrypted_savefile.json.tmp-" + dead + "-1",
                                              ".prefs.json.tmp-" + dead + "-7"};
    // Each temporary name here misses the pattern in one respect: a running writer, this very
    // process, no leading dot, a counter that is not a number, or no counter at all. The rest are
    // ordinary files.
    const std::vector<std::string> kept = {".savefile.json.tmp-" + live + "-3",
                                           ".prefs.json.tmp-" + self + "-2",
                                           "savefile.json.tmp-" + dead + "-4",  // not one of ours
                                           ".savefile.json.tmp-" + dead + "-x",
                                           ".savefile.json.tmp-" + dead,
                                           ".notes.txt",
                                           "savefile.json",
                                           "prefs.json"};
    for (const std::string& name : removed) std::ofstream(dataDir() / name) << "{\"coi";
    // Only missing files are created, so the real save written above is not overwritten with "x".
    for (const std::string& name : kept)
        if (!std::filesystem::exists(dataDir() / name)) std::ofstream(dataDir() / name) << "x";

    ASSERT_TRUE(OpenLoadingScene());
    Frame();
    for (const std::string& name : removed)
        EXPECT_FALSE(std::filesystem::exists(dataDir() / name)) << name;
    for (const std::string& name : kept)
        EXPECT_TRUE(std::filesystem::exists(dataDir() / name)) << name;
    EXPECT_TRUE(Debug::Contains(LogLevel::Info, "Removed 3 unfinished save file(s)"));
    EXPECT_GT(FramesUntilScene("Level_1"), 0);
}

TEST_F(LoadingSceneTest, TheSavedLevelOpensAndANameWithoutASceneFallsBackToTheDefault) {
    AcceptPolicyBefore();
    struct Case {
        const char* saved;
        const char* opens;
        bool error;
    };
    // An empty name falls back to Level_1 quietly, while Level_9, which has no registered scene,
    // falls back with an error.
    const Case cases[] = {
        {"Level_2", "Level_2", false}, {"", "Level_1", false}, {"Level_9", "Level_1", true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.saved);
        RestartGame();
        Debug::ClearRecords();
        game::GameData g;
        g.currentLevel = c.saved;
        ASSERT_TRUE(SaveSystem::SaveGameData(g));
        ASSERT_TRUE(OpenLoadingScene());
        EXPECT_GT(FramesUntilScene(c.opens), 0.9);
        // The name is searched in its quotes, and comparing with c.error also requires that the
        // two quiet cases log no such error.
        EXPECT_EQ(Debug::Contains(LogLevel::Error, std::string("\"") + c.saved + "\""), c.error);
    }
}

TEST_F(LoadingSceneTest, ALevelChangeOpensTheNextLevelAfterThreeSecondsFromTheFreshSave) {
    AcceptPolicyBefore();
    ASSERT_TRUE(OpenLoadingScene());
    ASSERT_GT(FramesUntilScene("Level_1"), 0);
    GameDataManager* manager = GameDataManager::Instance.get();

    // The finished level's record, then the level change and its button.
    game::GameData played = SaveSystem::LoadGameData();
    // Both amounts differ from a new record, so the end of the test can tell them apart: the 12
    // diamonds survive the level change and the 5000 coins do not.
    played.diamonds = 12;
    played.coins = "5000";
    played.ToTheNextLevel = false;
    ASSERT_TRUE(SaveSystem::SaveGameData(played));
    Debug::ClearRecords();
    // The level has to be in the file before the loading scene is opened, because the manager
    // reads that file again there.
    SaveSystem::SaveLavel("Level_2");
    SaveSystem().LoadNewLevel("Level_2");
    Frame();
    ASSERT_EQ(eng::SceneManager::ActiveSceneName(), "InitialLoadingScene");
    // The manager from the first visit is the one that stays, and it reads the file anew.
    EXPECT_EQ(GameDataManager::Instance.get(), manager);
    // The loading scene is entered a second time while the first manager is still alive, so
    // exactly one must remain.
    EXPECT_EQ(engine().FindObjectsOfType<GameDataManager>().size(), 1u);
    // From here the read is held back, so what shows is the level-change look: the animated loader
    // and the bar, without the load panel.
    Frame(1.0f / 60, false);
    EXPECT_TRUE(Active("AnimatedLoader"));
    EXPECT_TRUE(Active("Canvas/ProgressBar/Fill"));
    EXPECT_FALSE(Active("Canvas/LoadPanel"));
    EXPECT_FALSE(Active(kPanel));

    // At three seconds the read has not finished: the level waits for it.
    for (int i = 0; i < 200; ++i) Frame(1.0f / 60, false);
    EXPECT_EQ(eng::SceneManager::ActiveSceneName(), "InitialLoadingScene");
    // The bar follows the time alone. After more than 200 frames, about 3.3 seconds, it is full
    // although the data is still missing.
    EXPECT_FLOAT_EQ(Find("Canvas/ProgressBar/Fill")->GetComponent<game::Progress_ctrl>()->progress,
                    1.0f);
    // The first of these frames lets the waiting read finish, and by the end of the second the
    // level must be open.
    Frame();
    Frame();
    EXPECT_EQ(eng::SceneManager::ActiveSceneName(), "Level_2");
    // Cleared once used, so that the next visit to the loading scene is not taken for a level
    // change.
    EXPECT_EQ(InitialLoadManager::SceneToLoad, "");
    const game::GameData& fresh = manager->GetGameData();
    EXPECT_EQ(fresh.currentLevel, "Level_2");
    EXPECT_EQ(fresh.diamonds, 12);
    // Coins start over with the new level.
    EXPECT_EQ(fresh.coins, "");
    // The log was cleared before the change, so this shows that a level change does not calculate
    // the time away.
    EXPECT_FALSE(Debug::Contains(LogLevel::Info, "isTimeCalculated"));

    // The next start of the game takes the routine and opens the same level from the save.
    RestartGame();
    ASSERT_TRUE(OpenLoadingScene());
    EXPECT_GT(FramesUntilScene("Level_2"), 0.9);
}

TEST_F(LoadingSceneTest, ALevelChangeWhoseReadIsDoneOpensAtThreeSeconds) {
    // Set before the scene opens, this alone selects the level-change way; no consent was stored,
    // and the level still opens.
    InitialLoadManager::SceneToLoad = "Level_2";
    ASSERT_TRUE(OpenLoadingScene());
    Frames(178);
    EXPECT_EQ(eng::SceneManager::ActiveSceneName(), "InitialLoadingScene");
    // 178 frames are about 2.97 seconds, so the rest should take some two frames. A level that
    // never opens adds -1 and lands near 1.97, outside the tolerance.
    EXPECT_NEAR(FramesUntilScene("Level_2", 10) + 178.0 / 60, 3.0, 2.5 / 60);
}

TEST_F(LoadingSceneTest, AFailingWorkerReadIsRetriedAndTheLevelStillOpens) {
    AcceptPolicyBefore();
    // A directory in the file's place passes an existence check but fails when read, on the worker
    // and on the retry alike.
    std::filesystem::create_directories(dataDir() / "savefile.json");  // exists, cannot be read
    ASSERT_TRUE(OpenLoadingScene());
    EXPECT_GT(FramesUntilScene("Level_1"), 0.9);
    EXPECT_TRUE(Debug::Contains(LogLevel::Error, "Reading the save file failed:"));
    EXPECT_TRUE(Debug::Contains(LogLevel::Error, "Reading the save file failed again:"));
    // The record remembers that it stands in for a failed read, so it can be told from a real new
    // game.
    EXPECT_TRUE(GameDataManager::Instance->GetGameData().FromFailedRead());
}

// Asking again during a read does not queue a second one. The running read is left to finish, its
// result is dropped, and a new read follows.
TEST_F(LoadingSceneTest, ReadsAreOneAtATimeAndOnlyTheLatestIsPublished) {
    ASSERT_TRUE(OpenLoadingScene());
    Frame(1.0f / 60, false);  // the manager's first read is queued
    GameDataManager& manager = *GameDataManager::Instance;
    int raised = 0;
    manager.OnDataLoaded.Add([&] { ++raised; });
    game::GameData g;
    g.diamonds = 7;
    ASSERT_TRUE(SaveSystem::SaveGameData(g));
    manager.LoadGameData();  // asked again while the first is still running
    // Still one: the second request is only remembered.
    EXPECT_EQ(engine().workers().PendingCount(), 1u);
    Frame();  // the first read finishes; a fresh one starts in its place
    // No event, although a read has finished: its result is out of date because a later request
    // was waiting.
    EXPECT_EQ(raised, 0);
    EXPECT_FALSE(manager.IsDataLoaded());
    EXPECT_EQ(engine().workers().PendingCount(), 1u);
    Frame();
    Frame();
    // Two requests lead to one event, raised for the later read.
    EXPECT_EQ(raised, 1);
    EXPECT_TRUE(manager.IsDataLoaded());
    EXPECT_EQ(manager.GetGameData().diamonds, 7);
}

TEST_F(LoadingSceneTest, UpdatingTheDishRecordsChangesThemInMemoryAndInTheFileOnly) {
    game::GameData saved;
    saved.diamonds = 5;
    saved.dishSaveData.push_back({});
    saved.dishSaveData[0].DishName = "dish_01";
    ASSERT_TRUE(SaveSystem::SaveGameData(saved));
    ASSERT_TRUE(OpenLoadingScene());
    // Enough frames for the first read to finish. It does not wait for consent, which this test
    // never gives.
    Frames(3);
    GameDataManager& manager = *GameDataManager::Instance;
    ASSERT_TRUE(manager.IsDataLoaded());
    game::DishSaveData dish;
    dish.DishName = "dish_02";
    dish.CurrentLevel = 4;
    manager.UpdateDishData({dish});
    // The given list replaces the old one as a whole, so dish_01 is gone and not merged with
    // dish_02.
    EXPECT_EQ(manager.GetDishData(), std::vector<game::DishSaveData>{dish});
    // Read again from disk, so the file is checked apart from the manager's memory.
    game::GameData file = SaveSystem::LoadGameData();
    EXPECT_EQ(file.dishSaveData, std::vector<game::DishSaveData>{dish});
    // The other fields of the file must survive an update of the dishes.
    EXPECT_EQ(file.diamonds, 5);
}

TEST_F(LoadingSceneTest, TheVersionLabelShowsTheApplicationsVersion) {
    ASSERT_TRUE(OpenLoadingScene());
    Frame();
    EXPECT_EQ(Find("Canvas/VersionLabel")->GetComponent<eng::Text>()->text,
              "Version: " + eng::Application::version());
}

TEST_F(LoadingSceneTest, TheBarEasesTowardsItsTargetAndNeverPastFull) {
    // A small scene with an 800-wide bar whose fill stretches over its parent, so the fill's right
    // offset alone gives the shown share. The Label object has DisplayVersion but no Text beside
    // it.
    eng::SceneManager::RegisterSceneJson("Bar", R"({"scene":"Bar","objects":[
      {"name":"Canvas","rect":{},"components":[{"type":"Canvas"}],"children":[
        {"name":"Bar","rect":{"sizeDelta":[800,40]},"children":[
          {"id":"fill","name":"Fill","rect":{"anchorMin":[0,0],"anchorMax":[1,1],"sizeDelta":[0,0]},
           "components":[{"type":"Image"},{"type":"Progress_ctrl","fields":{"Fill":{"ref":"fill"}}}]}]}]},
      {"name":"Label","rect":{},"components":[{"type":"DisplayVersion"}]}]})");
    ASSERT_TRUE(runner().LoadScene("Bar"));
    auto* bar = Find("Canvas/Bar/Fill")->GetComponent<game::Progress_ctrl>();
    auto* fill = dynamic_cast<eng::RectTransform*>(&Find("Canvas/Bar/Fill")->transform());
    Frame();
    EXPECT_FLOAT_EQ(bar->Init_Width, 800);
    // The right edge sits at -(1 - p) * 800, so p = 0 pulls it back by the full width.
    EXPECT_FLOAT_EQ(fill->offsetMax().x, -800);  // empty

    // A target above 1 is cut to 1 in the next frame, in the progress field itself.
    bar->progress = 1.7f;
    // Each frame covers a fifth of the distance left: 0.2, then 0.2 + 0.8 / 5 = 0.36, then 0.36 +
    // 0.64 / 5 = 0.488. At 0.36 the right offset is -512.
    const float shown[] = {0.2f, 0.36f, 0.488f};
    for (float p : shown) {
        Frame();
        EXPECT_FLOAT_EQ(bar->progress, 1.0f);
        EXPECT_NEAR(bar->p, p, 1e-6);
        EXPECT_NEAR(fill->offsetMax().x, -(1 - p) * 800, 1e-3);
        EXPECT_FLOAT_EQ(fill->offsetMax().y, 1);
    }
    // Easing only comes ever closer to the target, so the offset is compared with a tolerance.
    Frames(200);
    EXPECT_LE(bar->p, 1.0f);
    EXPECT_NEAR(fill->offsetMax().x, 0, 1e-2);

    bar->progress = -0.5f;
    Frames(200);
    // There is no lower limit on p, which follows the target below zero; only the drawn width
    // stops at empty.
    EXPECT_LT(bar->p, 0);
    EXPECT_FLOAT_EQ(fill->offsetMax().x, -800);  // below zero stays empty
}

}  // namespace
}  // namespace coretest
