#pragma once
// The one walk of every character in the restaurant (clients, passers-by and chefs): a path
// asked of the character's path agent, walked a step per frame at the character's speed, with
// the walking or idle animation and the facing chosen from each step.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/nav/PathResult.h"

namespace eng {
class GameObject;
class PathAgent;
class SkeletonAnimation;
}  // namespace eng

namespace game {

class Walker : public eng::Behaviour {
  public:
    // A failed path is asked for again after this long, until a path comes, so a walker is
    // never frozen for good by one failed search.
    static constexpr float kPathRetryDelay = 1.0f;

    // Editor data.
    float moveSpeed;  // world units per second
    float nextWaypointDistance = 0.2f;
    eng::Ref<eng::SkeletonAnimation> skeletonAnimation;

    // Walk state, left as the last walk left it until the next walk's own path arrives.
    std::optional<eng::PathResult> path;
    int currentWaypoint = 0;
    bool reachedEndOfPath = false;
    eng::Vec3 localScale{1, 1, 1};  // the picture's scale with the current facing in x

    // The walk, a routine run on this walker: asks for a path to `target`, waits for the answer
    // to this very request, walks it, then calls `onReached`. A newer walk of the same walker
    // replaces it.
    eng::Routine MoveTo(eng::Vec3 target, std::function<void()> onReached);
    void StartPath(eng::Vec3 target);
    void OnPathComplete(const eng::PathResult& result);
    void DetermineDirectionAndAnimate(eng::Vec3 lastPosition, eng::Vec3 currentPosition);
    void PlayAnimation(std::string_view animationName);

  protected:
    explicit Walker(float defaultSpeed) : moveSpeed(defaultSpeed) {}

    // The character's path agent, or none.
    virtual eng::PathAgent* Agent() = 0;
    // The picture whose x scale carries the facing, or none.
    virtual eng::GameObject* Picture() const = 0;
    // At the start of every step, before the character moves.
    virtual void BeforeStep() {}
    // Once the path is walked, right before the arrival action.
    virtual void OnPathWalked() { PlayAnimation("idle"); }

  private:
    uint64_t walks_ = 0;          // the latest walk's number
    uint64_t requestedPath_ = 0;  // the latest path request
    uint64_t storedPath_ = 0;     // the request whose answer `path` holds
    uint64_t failedPath_ = 0;     // the latest request answered with an error
    std::string failure_;
    bool noAgentReported_ = false;
};

}  // namespace game
