#pragma once
// The loading scene on the headless front end: the real scene file, the interface installed, a
// stand-in level to open, and taps on interface objects by name.
#include <gtest/gtest.h>

#include <string>

#include "EngineFixture.h"
#include "app/GameRegistration.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/input/InputSystem.h"
#include "engine/platform/Clock.h"
#include "engine/platform/Screen.h"
#include "engine/text/FixedOffsetTimeZone.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "game/core/CoreRegistration.h"

namespace coretest {

class LoadingSceneTest : public EngineFixture {
  protected:
    void SetUp() override {
        EngineFixture::SetUp();
        game::RegisterGameComponents();
        Prepare();
    }
    void RestartGame() {
        Restart();
        Prepare();
    }
    void Prepare() {
        eng::Screen::SetSize(540, 960);
        eng::TimeZone::SetLocal(std::make_unique<eng::FixedOffsetTimeZone>(180));
        // The levels are other parts of the game; here they only need to open.
        for (const char* level : {"Level_1", "Level_2"})
            eng::SceneManager::RegisterSceneJson(
                level,
                std::string(R"({"scene":")") + level + R"(","objects":[{"name":"LevelRoot"}]})");
    }

    bool OpenLoadingScene() { return runner().LoadScene("InitialLoadingScene"); }

    // One frame; the save read on the worker, if one is waiting, finishes first when `pump`.
    void Frame(float dt = 1.0f / 60.0f, bool pump = true) {
        if (pump) engine().workers().RunPending();
        runner().StepFrame(dt);
    }
    void Frames(int n, bool pump = true) {
        for (int i = 0; i < n; ++i) Frame(1.0f / 60.0f, pump);
    }
    // Frames until the active scene is `name`; the game time that took, or -1.
    double FramesUntilScene(const std::string& name, int maxFrames = 600) {
        const double start = eng::Time::timeAsDouble();
        for (int i = 0; i < maxFrames; ++i) {
            if (eng::SceneManager::ActiveSceneName() == name)
                return eng::Time::timeAsDouble() - start;
            Frame();
        }
        return eng::SceneManager::ActiveSceneName() == name ? eng::Time::timeAsDouble() - start
                                                            : -1;
    }

    eng::GameObject* Find(const std::string& path) { return engine().FindByPath(path); }
    bool Active(const std::string& path) {
        eng::GameObject* go = Find(path);
        return go && go->activeInHierarchy();
    }

    // A finger press and release on the middle of an interface object, as a player would tap.
    void Tap(const std::string& path) {
        eng::GameObject* go = Find(path);
        ASSERT_NE(go, nullptr) << path;
        auto* rect = dynamic_cast<eng::RectTransform*>(&go->transform());
        ASSERT_NE(rect, nullptr) << path;
        eng::Vec3 lo, hi;
        rect->GetWorldCorners(lo, hi);
        const eng::Vec2 at{(lo.x + hi.x) / 2, (lo.y + hi.y) / 2};
        auto hits = eng::EventSystem::current()->RaycastAll(at);
        ASSERT_FALSE(hits.empty()) << "nothing to tap at " << path;
        auto* input = engine().GetSystem<eng::InputSystem>();
        input->FeedTouch(0, eng::TouchPhase::Began, at);
        Frame();
        input->FeedTouch(0, eng::TouchPhase::Ended, at);
        Frame();
    }
};

}  // namespace coretest
