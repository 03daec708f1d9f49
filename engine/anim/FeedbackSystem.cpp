#include "engine/anim/FeedbackSystem.h"

#include <algorithm>

#include "engine/anim/FeedbackSequence.h"

namespace eng {

namespace {
bool StillPlaying(const Ref<FeedbackSequence>& r) {
    FeedbackSequence* s = r.get();
    return s && s->state() == FeedbackSequence::State::Playing;
}
}  // namespace

void FeedbackSystem::Add(FeedbackSequence& sequence) {
    for (auto& r : playing_)
        if (r.get() == &sequence) return;
    playing_.emplace_back(&sequence);
}

size_t FeedbackSystem::PlayingCount() const {
    return static_cast<size_t>(std::count_if(playing_.begin(), playing_.end(), StillPlaying));
}

void FeedbackSystem::Animate(float dt) {
    // A step may start or stop other sequences; those changes take effect from the next frame.
    std::vector<Ref<FeedbackSequence>> snapshot = playing_;
    for (auto& r : snapshot)
        if (FeedbackSequence* s = r.get()) s->Tick(dt);
    std::erase_if(playing_, [](const Ref<FeedbackSequence>& r) { return !StillPlaying(r); });
}

}  // namespace eng
