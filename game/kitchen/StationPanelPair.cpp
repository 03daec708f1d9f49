/*
 * Passes the dish key, panel, animation and nested widget group to the field visitor.
 */
#include "game/kitchen/StationPanelPair.h"

#include "engine/anim/FeedbackSequence.h"
#include "engine/core/FieldVisitor.h"

namespace game {

void StationPanelPair::Fields(eng::FieldVisitor& v) {
    v.Field("stationTag", stationTag);
    v.Field("panel", panel);
    v.Field("animationPanel", animationPanel);
    v.Field("dishUIInfo", dishUIInfo);
}

}  // namespace game
