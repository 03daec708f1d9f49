#pragma once
// A fresh headless engine with the interface parts and the game's settings, sound and view
// components registered, every process-wide setting they touch put back to its start, and a few
// helpers to build interface objects.
#include <string>

#include "EngineFixture.h"
#include "engine/core/Assets.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/input/InputSystem.h"
#include "engine/platform/Application.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/platform/Screen.h"
#include "engine/platform/Vibrator.h"
#include "engine/ui/RectTransform.h"
#include "game/core/SaveSystem.h"
#include "game/feedback/DisavleColliderBackround.h"
#include "game/feedback/FeedbackRegistration.h"
#include "game/money/CurrencyManager.h"
#include "game/money/MoneyRegistration.h"

namespace feedbacktest {

class FeedbackFixture : public EngineFixture {
  protected:
    void SetUp() override {
        EngineFixture::SetUp();
        game::RegisterMoneyComponents();
        game::RegisterFeedbackComponents();
    }
    // A player reopening the game: a new engine on the same data folder.
    void RestartGame() { Restart(); }

    bool LoadJson(const std::string& name, const std::string& json) {
        eng::SceneManager::RegisterSceneJson(name, json);
        if (runner().LoadScene(name)) return true;
        for (const auto& r : eng::Debug::Records()) ADD_FAILURE() << r.text;
        return false;
    }
    // A finger press and release on the middle of an interface object of an overlay canvas
    // (whose world points are screen pixels), over two frames.
    void TapUi(const std::string& path) {
        auto* rect = dynamic_cast<eng::RectTransform*>(&Find(path).transform());
        if (!rect) throw std::runtime_error(path + " is no interface object");
        eng::RectTransform::LayoutAll(engine());
        eng::Vec3 lo, hi;
        rect->GetWorldCorners(lo, hi);
        const eng::Vec2 p{(lo.x + hi.x) / 2, (lo.y + hi.y) / 2};
        auto* input = engine().GetSystem<eng::InputSystem>();
        input->FeedTouch(0, eng::TouchPhase::Began, p);
        Step();
        input->FeedTouch(0, eng::TouchPhase::Ended, p);
        Step();
    }
    static eng::GameObject& Ui(const std::string& name, eng::GameObject* parent = nullptr) {
        return eng::GameObject::Create(name, parent ? &parent->transform() : nullptr, true);
    }
    static const eng::Sprite* Sprite(const char* name) { return eng::Assets::GetSprite(name); }
};

}  // namespace feedbacktest
