/*
 * Makes the feedback, localized text and audio components known by name and adds the systems for
 * feedback and audio. The two steps guard themselves differently: registration once per process,
 * installation per engine.
 */
#include "engine/services/ServiceRegistration.h"

#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Engine.h"
#include "engine/services/FeedbackSequence.h"
#include "engine/services/FeedbackSystem.h"
#include "engine/services/LocalizedText.h"

namespace eng {

void RegisterServiceComponents() {
    static bool done = false;
    if (done) return;
    done = true;
    ComponentRegistry::Register<FeedbackSequence>("FeedbackSequence");
    ComponentRegistry::Register<LocalizedText>("LocalizedText");
    ComponentRegistry::Register<AudioSource>("AudioSource");
    ComponentRegistry::Register<AudioMixer>("AudioMixer");
}

// Each system is looked up separately, so an engine that has just one of them gets the other.
void InstallServiceSystems(Engine& engine) {
    if (!engine.GetSystem<FeedbackSystem>()) engine.AddSystem<FeedbackSystem>();
    if (!engine.GetSystem<AudioSystem>()) engine.AddSystem<AudioSystem>();
}

}  // namespace eng
