/*
 * Binds the names used in scene files to component types and to the methods that scene buttons can
 * call. The types are registered first, then the handlers, each under a type name and a method
 * name. The two FeedbackSequence handlers come last and are added only when the registry has none
 * of that name yet, since the type belongs to the engine and may already have them.
 */
#include "game/feedback/FeedbackRegistration.h"

#include "engine/anim/FeedbackSequence.h"
#include "engine/core/ComponentRegistry.h"
#include "game/feedback/ActivateSplashCoin.h"
#include "game/feedback/AddDebugMoney.h"
#include "game/feedback/ClickSoundPrefabsManager.h"
#include "game/feedback/DebugTextManager.h"
#include "game/feedback/DisavleColliderBackround.h"
#include "game/feedback/LanguageManager.h"
#include "game/feedback/MaxFrameRate.h"
#include "game/feedback/OpenLinkScript.h"
#include "game/feedback/PanelStretch.h"
#include "game/feedback/SortingOrderFix.h"
#include "game/feedback/SoundSettingsManager.h"
#include "game/feedback/VibrationManager.h"
#include "game/feedback/VibrationSwitch.h"

namespace game {

void RegisterFeedbackComponents() {
    using eng::ComponentRegistry;
    // The string is the name scene files use, separate from the C++ class name: changing it leaves
    // scenes that still hold the old name without a match.
    ComponentRegistry::Register<SortingOrderFix>("SortingOrderFix");
    ComponentRegistry::Register<DisavleColliderBackround>("DisavleColliderBackround");
    ComponentRegistry::Register<ActivateSplashCoin>("ActivateSplashCoin");
    // Has no handler below because it works through its Start, pause and quit callbacks alone.
    ComponentRegistry::Register<MaxFrameRate>("MaxFrameRate");
    ComponentRegistry::Register<OpenLinkScript>("OpenLinkScript");
    ComponentRegistry::Register<AddDebugMoney>("AddDebugMoney");
    ComponentRegistry::Register<DebugTextManager>("DebugTextManager");
    ComponentRegistry::Register<PanelStretch>("PanelStretch");
    // Has no handler below either: it connects itself to its two toggles in Start.
    ComponentRegistry::Register<SoundSettingsManager>("SoundSettingsManager");
    ComponentRegistry::Register<VibrationManager>("VibrationManager");
    ComponentRegistry::Register<VibrationSwitch>("VibrationSwitch");
    ComponentRegistry::Register<ClickSoundPrefabsManager>("ClickSoundPrefabsManager");
    ComponentRegistry::Register<LanguageManager>("LanguageManager");

    // The first string repeats the name from the type's registration; they are separate literals,
    // so a rename has to change both.
    ComponentRegistry::RegisterHandler<OpenLinkScript>("OpenLinkScript", "OpenLink",
                                                       &OpenLinkScript::OpenLink);
    ComponentRegistry::RegisterHandler<AddDebugMoney>("AddDebugMoney", "OnAddMoneyButtonClicked",
                                                      &AddDebugMoney::OnAddMoneyButtonClicked);
    ComponentRegistry::RegisterHandler<DebugTextManager>("DebugTextManager", "ShowMessage",
                                                         &DebugTextManager::ShowMessage);
    ComponentRegistry::RegisterHandler<DebugTextManager>("DebugTextManager", "ClearMessage",
                                                         &DebugTextManager::ClearMessage);
    // Only the delayed request is offered to buttons here, not the immediate toggle it schedules.
    ComponentRegistry::RegisterHandler<DisavleColliderBackround>(
        "DisavleColliderBackround", "InvokeDisableOnEnableColliderBackRound",
        &DisavleColliderBackround::InvokeDisableOnEnableColliderBackRound);
    ComponentRegistry::RegisterHandler<ClickSoundPrefabsManager>(
        "ClickSoundPrefabsManager", "PlayOpenBoxClip", &ClickSoundPrefabsManager::PlayOpenBoxClip);
    ComponentRegistry::RegisterHandler<ClickSoundPrefabsManager>(
        "ClickSoundPrefabsManager", "PlayTakeCoinClip",
        &ClickSoundPrefabsManager::PlayTakeCoinClip);
    // LanguageManager also subscribes to the buttons in its own list, so a listed button wired to
    // this handler as well would run SetLanguage twice per click.
    ComponentRegistry::RegisterHandler<LanguageManager>("LanguageManager", "SetLanguage",
                                                        &LanguageManager::SetLanguage);

    // The settings panel opens from its button and closes from its own, as a prepared animation.
    if (!ComponentRegistry::FindHandler("FeedbackSequence", "Play"))
        ComponentRegistry::RegisterHandler<eng::FeedbackSequence>("FeedbackSequence", "Play",
                                                                  &eng::FeedbackSequence::Play);
    // Tested apart from Play, so a registry that already holds one of the two still gets the
    // other.
    if (!ComponentRegistry::FindHandler("FeedbackSequence", "Resume"))
        ComponentRegistry::RegisterHandler<eng::FeedbackSequence>("FeedbackSequence", "Resume",
                                                                  &eng::FeedbackSequence::Resume);
}

}  // namespace game
