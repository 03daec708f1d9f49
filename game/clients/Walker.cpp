/*
 * Turns a target into a frame-by-frame walk. MoveTo asks for a path through StartPath,
 * OnPathComplete stores the answer or the failure under its request id, and MoveTo, checking once
 * a frame, picks up the answer with its own id. It then steps along the waypoints, and each step's
 * displacement selects the animation and facing. Walks share the path state, so a walk that finds
 * a newer number in walks_ after a wait ends without calling onReached.
 */
#include "game/clients/Walker.h"

#include <cmath>
#include <cstdio>
#include <limits>

#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/nav/PathAgent.h"

namespace game {

namespace {
bool IsWalking(std::string_view name) { return name == "walk" || name == "walk_back"; }

std::string Point(eng::Vec3 p) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "(%.2f, %.2f)", static_cast<double>(p.x),
                  static_cast<double>(p.y));
    return buf;
}
}  // namespace

void Walker::StartPath(eng::Vec3 target) {
    eng::PathAgent* agent = Agent();
    if (!agent) {
        if (!noAgentReported_) {
            noAgentReported_ = true;
            // Appended, not "'" + Path(): GCC 12 takes a literal put before a temporary string
            // for an overlapping copy and warns (-Wrestrict) in release builds.
            std::string message = "'";
            message += gameObject().Path();
            message += "' has no path agent, so it cannot walk";
            eng::Debug::LogError(message);
        }
        // Zero means no request was made; MoveTo reads it as the sign to walk straight to the
        // target.
        requestedPath_ = 0;
        return;
    }
    eng::Ref<Walker> self(this);
    requestedPath_ =
        agent->StartPath(transform().position(), target, [self](const eng::PathResult& r) {
            if (self) self->OnPathComplete(r);
        });
}

void Walker::OnPathComplete(const eng::PathResult& result) {
    // A failure leaves the stored path alone and records just the id and the text, which MoveTo
    // uses to retry and to log.
    if (result.error) {
        failedPath_ = result.requestId;
        failure_ = result.errorText;
        return;
    }
    path = result;
    storedPath_ = result.requestId;
    currentWaypoint = 0;
    reachedEndOfPath = false;
}

eng::Routine Walker::MoveTo(eng::Vec3 target, std::function<void()> onReached) {
    // Takes the next number as this walk's identity, to be compared with walks_ after each wait.
    const uint64_t walk = ++walks_;
    StartPath(target);
    uint64_t request = requestedPath_;
    bool reported = false;
    // Only the answer to this walk's own request counts; a path left by an earlier walk does not.
    while (request != 0) {
        co_await eng::NextFrame{};
        if (walks_ != walk) co_return;
        if (storedPath_ == request && path) break;
        if (failedPath_ == request) {
            // No route: stand still and ask again a little later.
            if (!reported) {
                reported = true;
                eng::Debug::LogWarning("No path for '" + gameObject().Path() + "' to " +
                                       Point(target) + ": " + failure_ + "; asking again");
            }
            co_await eng::WaitForSeconds{kPathRetryDelay};
            if (walks_ != walk) co_return;
            StartPath(target);
            // The retry has a new id, so the old failure no longer matches; if the agent is gone
            // by now, the id is 0 and the loop ends.
            request = requestedPath_;
        }
    }
    if (request == 0) {
        // No path agent to ask (already reported): the walk goes straight to the target, so
        // whoever waits for the arrival is not kept waiting for good.
        eng::PathResult direct;
        direct.waypoints.push_back(target);
        path = std::move(direct);
        currentWaypoint = 0;
        reachedEndOfPath = false;
    }

    eng::Vec3 lastPosition = transform().position();
    for (;;) {
        BeforeStep();
        // BeforeStep can end the walk early by setting this flag; the arrival action still runs.
        if (reachedEndOfPath) break;
        // A path without waypoints ends here at once and counts as arrived.
        if (currentWaypoint >= static_cast<int>(path->waypoints.size())) {
            reachedEndOfPath = true;
            break;
        }
        const eng::Vec3 waypoint = path->waypoints[static_cast<size_t>(currentWaypoint)];
        const eng::Vec3 now = eng::Vec3::MoveTowards(transform().position(), waypoint,
                                                     moveSpeed * eng::Time::deltaTime());
        transform().SetPosition(now);
        DetermineDirectionAndAnimate(lastPosition, now);
        lastPosition = now;
        // A waypoint counts as reached within this distance, so with 0.2 the walk can end up to
        // 0.2 units short of the last point. The distance must be above 0, or no waypoint would
        // ever be passed.
        if (eng::Vec3::Distance(now, waypoint) < nextWaypointDistance) ++currentWaypoint;
        co_await eng::NextFrame{};
        if (walks_ != walk) co_return;
    }
    OnPathWalked();
    if (onReached) onReached();
}

void Walker::DetermineDirectionAndAnimate(eng::Vec3 lastPosition, eng::Vec3 currentPosition) {
    const float dx = currentPosition.x - lastPosition.x;
    const float dy = currentPosition.y - lastPosition.y;
    // The smallest positive float serves as the threshold, so practically any change of position
    // counts as moving.
    const float tiny = std::numeric_limits<float>::denorm_min();
    const bool moving = std::abs(dx) > tiny || std::abs(dy) > tiny;
    const char* animation = "idle";
    if (moving && dy > 0) {
        // Walking away the picture is seen from behind, so it mirrors the other way round.
        animation = "walk_back";
        // The absolute value keeps the size and changes just the sign: at scale 0.8, a step of
        // (0.1, 0.05) gives -0.8, while (0.1, 0) takes the branch below and gives 0.8. A purely
        // vertical step keeps the last facing.
        if (dx > 0) localScale.x = -std::abs(localScale.x);
        if (dx < 0) localScale.x = std::abs(localScale.x);
    } else if (moving) {
        animation = "walk";
        if (dx > 0) localScale.x = std::abs(localScale.x);
        if (dx < 0) localScale.x = -std::abs(localScale.x);
    }
    if (eng::GameObject* picture = Picture()) picture->transform().localScale = localScale;
    PlayAnimation(animation);
}

void Walker::PlayAnimation(std::string_view animationName) {
    if (!skeletonAnimation || !skeletonAnimation->HasAnimation(animationName)) {
        eng::Debug::LogWarning("Animation not found: " + std::string(animationName));
        return;
    }
    // Called on each step, so an animation already playing is left to run instead of starting
    // over.
    if (skeletonAnimation->AnimationName() == animationName) return;
    skeletonAnimation->SetAnimation(animationName, true);
    skeletonAnimation->timeScale = IsWalking(animationName) ? 1.5f : 1.0f;
}

}  // namespace game
