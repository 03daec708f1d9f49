#pragma once
// Ticks the feedback sequences that are playing, once per frame in the animation phase.
#include <cstddef>
#include <vector>

#include "engine/core/EngineSystem.h"
#include "engine/core/Object.h"

namespace eng {

class FeedbackSequence;

class FeedbackSystem : public EngineSystem {
  public:
    // Adds a sequence that has started playing; adding it twice keeps one entry.
    void Add(FeedbackSequence& sequence);
    size_t PlayingCount() const;

    void Animate(float dt) override;

  private:
    std::vector<Ref<FeedbackSequence>> playing_;
};

}  // namespace eng
