/*
 * Touches go into the input system and are followed by a frame, so whatever they trigger is in the
 * journal when the helper returns. SetUp has to finish before a scene that uses PressLog is
 * loaded, since scene text finds the component and its methods by their registered names.
 */
#pragma once
// What the interface and picking tests share: an engine with the interface parts installed, a
// behaviour that writes every press it receives into a journal, and finger helpers.
#include <string>
#include <vector>

#include "EngineFixture.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Engine.h"
#include "engine/input/InputSystem.h"
#include "engine/platform/Screen.h"
#include "engine/ui/IPointerDownHandler.h"
#include "engine/ui/IPointerUpHandler.h"

namespace uitest {

// One vector for the whole test program, which outlives each test; the fixture therefore empties
// it in SetUp.
inline std::vector<std::string>& Journal() {
    static std::vector<std::string> j;
    return j;
}

// Takes collider presses and, as a pointer handler, interface presses.
class PressLog : public eng::Behaviour,
                 public eng::IPointerDownHandler,
                 public eng::IPointerUpHandler {
  public:
    // Takes the object's name at the time of the call, so a copy writes "Buy(Clone).PointerDown".
    void Note(const std::string& what) { Journal().push_back(gameObject().name + "." + what); }
    void OnMouseDown() override { Note("MouseDown"); }
    void OnMouseUp() override { Note("MouseUp"); }
    void OnPointerDown(const eng::PointerEventData&) override { Note("PointerDown"); }
    void OnPointerUp(const eng::PointerEventData&) override { Note("PointerUp"); }
    void Clicked() { Note("Clicked"); }
    // Receives the argument written in the scene: "dish_01" on Shop becomes
    // "Shop.Clicked(dish_01)".
    void ClickedWith(std::string arg) { Note("Clicked(" + arg + ")"); }
};

class UiFixture : public EngineFixture {
  public:
    void SetUp() override {
        EngineFixture::SetUp();
        eng::ComponentRegistry::Register<PressLog>("PressLog");
        eng::ComponentRegistry::RegisterHandler<PressLog>("PressLog", "Clicked",
                                                          &PressLog::Clicked);
        eng::ComponentRegistry::RegisterHandler<PressLog>("PressLog", "ClickedWith",
                                                          &PressLog::ClickedWith);
        eng::Screen::SetSize(540, 960);
        Journal().clear();
    }

    eng::InputSystem& input() { return *engine().GetSystem<eng::InputSystem>(); }
    void Press(eng::Vec2 p, int finger = 0) {
        input().FeedTouch(finger, eng::TouchPhase::Began, p);
        Step();
    }
    void Release(eng::Vec2 p, int finger = 0) {
        input().FeedTouch(finger, eng::TouchPhase::Ended, p);
        Step();
    }
    // Takes two frames, so the press has been handled before the release arrives.
    void Tap(eng::Vec2 p) {
        Press(p);
        Release(p);
    }
    // The text stays registered under its name, so a test can load the scene again without passing
    // it.
    bool Load(const std::string& name, const std::string& json) {
        eng::SceneManager::RegisterSceneJson(name, json);
        return runner().LoadScene(name);
    }
};

}  // namespace uitest
