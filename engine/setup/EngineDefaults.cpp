/*
 * Prepares an engine for use: it registers the component types and their named handlers with the
 * process-wide registry, then routes caught exceptions to the crash reporter and adds the default
 * systems to the given engine. InstallDefaultSystems calls the registration itself, so one call is
 * enough for a new engine. The registration happens once per process, while the systems belong to
 * each engine and are added again for the next one.
 */
#include "engine/setup/EngineDefaults.h"

#include <memory>

#include "engine/anim/Animator.h"
#include "engine/anim/FeedbackSequence.h"
#include "engine/anim/FeedbackSystem.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Engine.h"
#include "engine/input/InputSystem.h"
#include "engine/nav/PathAgent.h"
#include "engine/nav/WalkableGrid.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/ColliderTaps.h"
#include "engine/platform/AnalyticsSettings.h"
#include "engine/platform/CrashReporter.h"
#include "engine/platform/RewardedAds.h"
#include "engine/text/LocalizedText.h"
#include "engine/ui/Button.h"
#include "engine/ui/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputBlocker.h"
#include "engine/ui/InputField.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/NotificationPermissionDialog.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RewardedVideoPanel.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/SpriteRenderer.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextRenderer.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"

namespace eng {

// Can also be called alone, when the component types are needed but no engine is being set up; a
// later InstallDefaultSystems then finds the flag set and goes on to the systems.
void RegisterEngineComponents() {
    static bool done = false;
    if (done) return;
    done = true;
    // GameObject gets a function that returns the base type Transform, so it can create a
    // RectTransform without naming that class. The lambda captures nothing and hands ownership to
    // the caller.
    GameObject::SetRectTransformFactory(
        []() -> std::unique_ptr<Transform> { return std::make_unique<RectTransform>(); });
    // Drawing and interface.
    ComponentRegistry::Register<RectTransform>("RectTransform");
    // The name is a string of its own and doesn't follow the class, so renaming a class in C++
    // leaves the registered name unchanged as long as the string is kept.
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
    // Picking.
    ComponentRegistry::Register<Collider2D>("Collider2D");
    ComponentRegistry::Register<BoxCollider2D>("BoxCollider2D");
    ComponentRegistry::Register<CircleCollider2D>("CircleCollider2D");
    // Sound, tweens, animation and texts.
    ComponentRegistry::Register<AudioSource>("AudioSource");
    ComponentRegistry::Register<AudioMixer>("AudioMixer");
    ComponentRegistry::Register<FeedbackSequence>("FeedbackSequence");
    ComponentRegistry::Register<Animator>("Animator");
    ComponentRegistry::Register<SkeletonAnimation>("SkeletonAnimation");
    ComponentRegistry::Register<LocalizedText>("LocalizedText");
    // Walking characters.
    ComponentRegistry::Register<WalkableGrid>("WalkableGrid");
    ComponentRegistry::Register<PathAgent>("PathAgent");
    // Platform settings.
    ComponentRegistry::Register<AnalyticsSettings>("AnalyticsSettings");
    // The screens of the services outside the game: the ad video and the permission question.
    ComponentRegistry::Register<InputBlocker>("InputBlocker");
    ComponentRegistry::Register<RewardedVideoPanel>("RewardedVideoPanel");
    // A handler is registered under two strings, the component's name and the method's, beside the
    // member pointer. The first must match the name used in Register above.
    ComponentRegistry::RegisterHandler<RewardedVideoPanel>("RewardedVideoPanel", "Close",
                                                           &RewardedVideoPanel::Close);
    ComponentRegistry::RegisterHandler<RewardedVideoPanel>("RewardedVideoPanel", "Click",
                                                           &RewardedVideoPanel::Click);
    ComponentRegistry::Register<NotificationPermissionDialog>("NotificationPermissionDialog");
    // The two answers to the permission question are separate handlers, so each can be bound to a
    // control of its own by name.
    ComponentRegistry::RegisterHandler<NotificationPermissionDialog>(
        "NotificationPermissionDialog", "Allow", &NotificationPermissionDialog::Allow);
    ComponentRegistry::RegisterHandler<NotificationPermissionDialog>(
        "NotificationPermissionDialog", "Deny", &NotificationPermissionDialog::Deny);
}

void InstallDefaultSystems(Engine& engine) {
    // Runs ahead of the check for installed systems, as does the exception hook below, so a
    // repeated call on the same engine sets the hook again, replacing the one that was there.
    RegisterEngineComponents();
    // Exceptions the frame driver catches go to the crash reports, like uncaught ones would.
    engine.onException = [](const std::string& message) { CrashReporter::ReportUncaught(message); };
    // InputSystem stands for the whole set: an engine that already has it is left as it is, and
    // the systems below are not checked one by one. A system added to this list needs no check of
    // its own.
    if (engine.GetSystem<InputSystem>()) return;
    engine.AddSystem<InputSystem>();  // first: everything after it reads this frame's input
    engine.AddSystem<EventSystem>();
    engine.AddSystem<ColliderTaps>();
    engine.AddSystem<FeedbackSystem>();
    engine.AddSystem<AudioSystem>();
    // RewardedAds::Current finds the service through this engine. A new engine gets a new object
    // with no video loaded, an empty call record and a finished count of 0, while the fill setting
    // carries over because it is kept outside the object.
    engine.AddSystem<RewardedAds>();  // the local ad service of this run
}

}  // namespace eng
