/*
 * Answers path requests later through the main-thread queue, and only the newest one. StartPath
 * stores its id in pending_, and the posted Answer gives up when that field holds another id, so
 * replacing or cancelling a request only has to change it.
 */
#include "engine/nav/PathAgent.h"

#include "engine/core/FieldVisitor.h"
#include "engine/core/MainThread.h"
#include "engine/nav/WalkableGrid.h"

namespace eng {

void PathAgent::Fields(FieldVisitor& v) { v.Field("grid", grid); }

uint64_t PathAgent::StartPath(Vec3 from, Vec3 to, Callback onComplete) {
    // The counter is shared by all agents and counts up from 1, leaving 0 to mean that nothing is
    // pending.
    uint64_t id = ++nextId_;
    pending_ = id;
    ++requests_;
    // The search itself runs when the answer is due, so a request replaced in the meantime
    // costs nothing.
    MainThread::Post(
        this, [this, id, from, to, cb = std::move(onComplete)] { Answer(id, from, to, cb); });
    return id;
}

void PathAgent::CancelCurrentPath() { pending_ = 0; }

void PathAgent::Answer(uint64_t id, Vec3 from, Vec3 to, const Callback& onComplete) {
    if (pending_ != id) return;
    // Cleared before the callback runs, so a callback that calls StartPath keeps its new request.
    pending_ = 0;
    PathResult result;
    WalkableGrid* floor = grid ? grid.get() : WalkableGrid::Main();
    if (floor) {
        result = floor->FindPath(from, to);
    } else {
        result.error = true;
        result.errorText = "the scene has no walkable grid";
    }
    result.requestId = id;
    ++answers_;
    if (onComplete) onComplete(result);
}

}  // namespace eng
