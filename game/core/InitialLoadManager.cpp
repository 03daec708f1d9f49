/*
 * Drives the loading scene down one of two paths, chosen in Start by whether the static
 * SceneToLoad holds a name. Without one, a coroutine reads the save for the level name, then
 * checks every frame until the offline time, the minimum delay and GameDataManager's background
 * read are all done. With one, a timed call opens that level, put off if the read is still
 * running. Both paths share a single listener slot on OnDataLoaded, released once the data arrives
 * or this component is destroyed.
 */
#include "game/core/InitialLoadManager.h"

#include "engine/core/Debug.h"
#include "engine/core/FieldVisitor.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/platform/Application.h"
#include "engine/platform/PlayerPrefs.h"
#include "game/core/GameDataManager.h"
#include "game/core/OfflineTimeCalculator.h"
#include "game/core/Progress_ctrl.h"
#include "game/core/SaveSystem.h"

namespace game {

namespace {
// An unset or dead reference is skipped, so a scene may leave out a panel.
void Show(const eng::Ref<eng::GameObject>& o, bool on) {
    if (auto* go = o.get()) go->SetActive(on);
}
}  // namespace

// loadingTime is not listed here: Start sets it on the level-change path just before using it.
void InitialLoadManager::Fields(eng::FieldVisitor& v) {
    v.Field("delayBeforeLoading", delayBeforeLoading);
    v.Field("defaultLevelName", defaultLevelName);
    v.Field("privacyPolicyPanel", privacyPolicyPanel);
    v.Field("loadPanel", loadPanel);
    v.Field("Progress", Progress);
    v.Field("animatedLoader", animatedLoader);
}

void InitialLoadManager::Start() {
    eng::Application::CollectGarbage();
    isTimeCalculated = false;
    delayCompleted = false;

    if (!SceneToLoad.empty()) {
        // Back from a finished level: the loader plays while the fresh save is read.
        if (Progress) Progress->gameObject().SetActive(true);
        Show(loadPanel, false);
        Show(animatedLoader, true);
        Show(privacyPolicyPanel, false);
        loadingTime = 3;
        Invoke(
            "LoadScene", [this] { LoadScene(); }, loadingTime);
        // Leaves before ListenForData because LoadScene adds its own listener, and only if the
        // read is still running by then.
        return;
    }
    if (eng::PlayerPrefs::GetInt(kPolicyAcceptedKey, 0) != 0) {
        Show(loadPanel, true);
        Show(privacyPolicyPanel, false);
        Show(animatedLoader, false);
        routineStarted_ = true;
        StartCoroutine(DelayedLoadingRoutine());
    } else {
        Show(privacyPolicyPanel, true);
        Show(animatedLoader, false);
    }
    ListenForData();
}

void InitialLoadManager::ListenForData() {
    GameDataManager* manager = GameDataManager::Instance.get();
    if (!manager) {
        // Without a data manager no read will ever finish; the level starts from the file itself.
        eng::Debug::LogError(
            "The loading scene has no GameDataManager; going on without waiting for it.");
        dataLoaded = true;
        return;
    }
    dataListener_ = manager->OnDataLoaded.Add([this] { OnGameDataLoaded(); }, this);
    listening_ = true;
    // A read that finished before the listener was added will not raise the event for it, so
    // without this check the routine could wait forever.
    if (manager->IsDataLoaded()) dataLoaded = true;
}

void InitialLoadManager::StopListening() {
    if (!listening_) return;
    if (GameDataManager* manager = GameDataManager::Instance.get())
        manager->OnDataLoaded.Remove(dataListener_);
    listening_ = false;
}

void InitialLoadManager::OnDestroy() { StopListening(); }

void InitialLoadManager::OnGameDataLoaded() {
    dataLoaded = true;
    eng::Debug::Log("dataLoaded установлен в true.");
    StopListening();
}

// Time stands still while the consent panel is visible, so the minimum delay counts only after it
// is hidden. The last progress written can pass 1: with a delay of 1 and frames of 0.3 s it goes
// 0.3, 0.6, 0.9, 1.2, and then the updates stop.
void InitialLoadManager::Update() {
    const bool consentShown = privacyPolicyPanel && privacyPolicyPanel->activeInHierarchy();
    if (consentShown || delayCompleted) return;
    delayTimer += eng::Time::deltaTime();
    if (Progress) Progress->progress = delayTimer / delayBeforeLoading;
    if (delayTimer >= delayBeforeLoading) delayCompleted = true;
}

void InitialLoadManager::OnAcceptPolicy() {
    eng::PlayerPrefs::SetInt(kPolicyAcceptedKey, 1);
    eng::PlayerPrefs::Save();
    Show(privacyPolicyPanel, false);
    // A second press before the panel is gone must not start a second routine.
    if (routineStarted_) return;
    routineStarted_ = true;
    StartCoroutine(DelayedLoadingRoutine());
}

void InitialLoadManager::CalculateOfflineTime() {
    if (OfflineTimeCalculator* calculator = OfflineTimeCalculator::Instance.get())
        calculator->CalculateTimeSpentOffline(calculator->LoadLastExitTime());
    else
        eng::Debug::LogError(
            "The loading scene has no OfflineTimeCalculator; no time away is computed.");
    // Set even without a calculator, since the routine does not open a level until this is true.
    isTimeCalculated = true;
    eng::Debug::Log("isTimeCalculated установлен в true.");
}

std::string InitialLoadManager::PlayableScene(const std::string& name) const {
    if (eng::SceneManager::Exists(name)) return name;
    // A level the build does not have (the last level was finished, or the save was edited).
    eng::Debug::LogError("The level \"" + name + "\" is not a scene of this game; opening \"" +
                         defaultLevelName + "\" instead.");
    // The default is returned unchecked, so it has to name a scene of the build.
    return defaultLevelName;
}

eng::Routine InitialLoadManager::DelayedLoadingRoutine() {
    // This read only picks the level name and is separate from the manager's, whose copy is what
    // dataLoaded stands for.
    GameData data = SaveSystem::LoadGameData();
    sceneToLoad_ = data.currentLevel.empty() ? defaultLevelName : data.currentLevel;
    eng::Debug::Log("sceneToLoad= " + sceneToLoad_);
    Show(privacyPolicyPanel, false);
    delayTimer = 0;
    CalculateOfflineTime();
    for (;;) {
        if (isTimeCalculated && delayCompleted && dataLoaded) {
            eng::Debug::Log("Все условия выполнены. Загружаем сцену: " + sceneToLoad_);
            eng::SceneManager::LoadScene(PlayableScene(sceneToLoad_));
            co_return;
        }
        if (!isTimeCalculated) eng::Debug::Log("Ожидание завершения расчета времени...");
        if (!delayCompleted) eng::Debug::Log("Задержка еще не завершена...");
        if (!dataLoaded) eng::Debug::Log("Данные еще не загружены...");
        co_await eng::NextFrame{};
    }
}

void InitialLoadManager::LoadScene() {
    GameDataManager* manager = GameDataManager::Instance.get();
    if (manager && !manager->IsDataLoaded()) {
        // Not before the fresh save is in memory: the new level starts from it.
        if (!levelChangeWaiting_) {
            // Guards the single listener slot: a second call while waiting would overwrite the
            // first id, and that listener could no longer be removed.
            levelChangeWaiting_ = true;
            dataListener_ = manager->OnDataLoaded.Add([this] { OpenLevelChangeScene(); }, this);
            listening_ = true;
        }
        return;
    }
    OpenLevelChangeScene();
}

void InitialLoadManager::OpenLevelChangeScene() {
    StopListening();
    levelChangeWaiting_ = false;
    if (!SceneToLoad.empty()) eng::SceneManager::LoadScene(PlayableScene(SceneToLoad));
    // Cleared only after use, as PlayableScene takes it by reference. Being static it outlives the
    // scene, and a name left here would send the next visit down the level-change path again.
    SceneToLoad.clear();
}

}  // namespace game
