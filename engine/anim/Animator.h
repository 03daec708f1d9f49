#pragma once
// A small state animator: named triggers, each bound to a feedback sequence that plays when the
// trigger fires (a bubble that pops up, a badge that bounces).
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"

namespace eng {

class FeedbackSequence;

class Animator : public Behaviour {
  public:
    struct Trigger {
        std::string name;
        Ref<FeedbackSequence> sequence;
        void Fields(FieldVisitor& v);
    };

    std::vector<Trigger> triggers;

    // Plays the trigger's sequence. An animator on an inactive object does not animate, and an
    // unknown trigger only warns.
    void SetTrigger(std::string_view name);
    // How often the trigger fired while the animator could play it.
    int firedCount(std::string_view name) const;

    void Fields(FieldVisitor& v) override;

  private:
    std::map<std::string, int, std::less<>> fired_;
};

}  // namespace eng
