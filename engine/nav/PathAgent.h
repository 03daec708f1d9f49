#pragma once
// A character's line to the path service. Each request is answered on a later frame, on the main
// thread, through the callback given with it. An agent has one request in flight: a newer one
// replaces it, and the replaced request is never answered.
#include <cstdint>
#include <functional>

#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/nav/PathResult.h"

namespace eng {

class WalkableGrid;

class PathAgent : public Behaviour {
  public:
    using Callback = std::function<void(const PathResult&)>;

    // Editor data: the floor to search; empty means the scene's first grid.
    Ref<WalkableGrid> grid;

    // Returns the request's id, which its answer carries.
    uint64_t StartPath(Vec3 from, Vec3 to, Callback onComplete);
    // Drops the request in flight, if any; its answer never comes.
    void CancelCurrentPath();
    bool IsDone() const { return pending_ == 0; }
    uint64_t pendingRequest() const { return pending_; }

    // Requests made and answers given by this agent, for tests and debug dumps.
    int requestCount() const { return requests_; }
    int answerCount() const { return answers_; }

    void Fields(FieldVisitor& v) override;

  private:
    void Answer(uint64_t id, Vec3 from, Vec3 to, const Callback& onComplete);

    uint64_t pending_ = 0;
    int requests_ = 0;
    int answers_ = 0;
    static inline uint64_t nextId_ = 0;
};

}  // namespace eng
