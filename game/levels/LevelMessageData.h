#pragma once
// One level message: a localized text whose first format argument is a level number ("Level 2
// is open").
#include "engine/core/Object.h"

namespace eng {
class FieldVisitor;
class LocalizedText;
}  // namespace eng

namespace game {

struct LevelMessageData {
    eng::Ref<eng::LocalizedText> localizeEvent;
    int targetLevel = 0;

    void Fields(eng::FieldVisitor& v);
};

}  // namespace game
