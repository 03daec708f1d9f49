#pragma once
// The loading scene's conductor: asks for consent once, waits until the time away is computed,
// the minimum delay has passed and the save has been read, fills the loading bar meanwhile, and
// then opens the level named in the save (or, after a level change, the level it names).
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"

namespace game {

class Progress_ctrl;

class InitialLoadManager : public eng::Behaviour {
  public:
    static constexpr const char* kPolicyAcceptedKey = "PolicyAccepted";

    // The level to open on the next visit of the loading scene; set by the level change and
    // cleared once that level is opened.
    static inline std::string SceneToLoad;

    // Editor data.
    float delayBeforeLoading = 1;
    std::string defaultLevelName = "SampleScene";
    eng::Ref<eng::GameObject> privacyPolicyPanel;
    eng::Ref<eng::GameObject> loadPanel;
    eng::Ref<Progress_ctrl> Progress;
    eng::Ref<eng::GameObject> animatedLoader;

    float loadingTime = 3;
    float delayTimer = 0;
    bool isTimeCalculated = false;
    bool delayCompleted = false;
    bool dataLoaded = false;

    void Fields(eng::FieldVisitor& v) override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    // The consent panel's Accept button.
    void OnAcceptPolicy();
    // The level-change path's delayed call.
    void LoadScene();
    void CalculateOfflineTime();
    void OnGameDataLoaded();

    // The scene the loading routine chose; empty until it has run.
    const std::string& sceneToLoad() const { return sceneToLoad_; }

  private:
    eng::Routine DelayedLoadingRoutine();
    void ListenForData();
    void StopListening();
    void OpenLevelChangeScene();
    // `name`, or the default level when no scene of the build has that name.
    std::string PlayableScene(const std::string& name) const;

    std::string sceneToLoad_;
    eng::Event<>::Id dataListener_ = 0;
    bool listening_ = false;
    bool routineStarted_ = false;
    bool levelChangeWaiting_ = false;
};

}  // namespace game
