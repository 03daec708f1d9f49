/*
 * Makes the drawing, interface, input and collider parts usable in two separate steps. The first
 * fills the component registry and hands GameObject a way to create a RectTransform; it needs no
 * engine. The second adds the systems to the one engine passed in, and calling it again on that
 * engine changes nothing.
 */
#include "engine/ui/UiRegistration.h"

#include <memory>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Engine.h"
#include "engine/input/InputSystem.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/ColliderTaps.h"
#include "engine/ui/Button.h"
#include "engine/ui/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/SpriteRenderer.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextRenderer.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"

namespace eng {

void RegisterUiComponents() {
    // The factory returns the RectTransform as a plain Transform, so GameObject can create one
    // without naming the interface type.
    GameObject::SetRectTransformFactory(
        []() -> std::unique_ptr<Transform> { return std::make_unique<RectTransform>(); });
    // The quoted name is the key a type is registered under, so renaming one breaks scene files
    // that use it.
    ComponentRegistry::Register<RectTransform>("RectTransform");
    ComponentRegistry::Register<Camera>("Camera");
    ComponentRegistry::Register<Renderer>("Renderer");
    ComponentRegistry::Register<SpriteRenderer>("SpriteRenderer");
    ComponentRegistry::Register<TextRenderer>("TextRenderer");
    ComponentRegistry::Register<Canvas>("Canvas");
    ComponentRegistry::Register<CanvasGroup>("CanvasGroup");
    ComponentRegistry::Register<LayoutGroup>("LayoutGroup");
    ComponentRegistry::Register<RectMask2D>("RectMask2D");
    ComponentRegistry::Register<Graphic>("Graphic");
    ComponentRegistry::Register<Image>("Image");
    ComponentRegistry::Register<Text>("Text");
    ComponentRegistry::Register<Selectable>("Selectable");
    ComponentRegistry::Register<Button>("Button");
    ComponentRegistry::Register<Toggle>("Toggle");
    ComponentRegistry::Register<ToggleGroup>("ToggleGroup");
    ComponentRegistry::Register<Slider>("Slider");
    ComponentRegistry::Register<ScrollRect>("ScrollRect");
    ComponentRegistry::Register<InputField>("InputField");
    ComponentRegistry::Register<Collider2D>("Collider2D");
    ComponentRegistry::Register<BoxCollider2D>("BoxCollider2D");
    ComponentRegistry::Register<CircleCollider2D>("CircleCollider2D");
}

void InstallUiSystems(Engine& engine) {
    // InputSystem stands for all three: an engine that already has it gets none of them, so the
    // three must be added together.
    if (engine.GetSystem<InputSystem>()) return;
    // Keep this order, since it is the running order the header promises.
    engine.AddSystem<InputSystem>();
    engine.AddSystem<EventSystem>();
    engine.AddSystem<ColliderTaps>();
}

}  // namespace eng
