#pragma once
// The walker on every client and passer-by: it walks its object along a found path to a target,
// a step per frame, playing the walking or idle animation and facing the way it moves, re-sorts
// its draw order by height every 0.1 s, and on a seated client shows the order bubble with the
// ordered dish and the portions still to come. It also carries the client's table and flags that
// the chefs read and write.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/services/PathResult.h"

namespace eng {
class PathAgent;
class Renderer;
class SkeletonAnimation;
class SpriteRenderer;
class TextRenderer;
}  // namespace eng

namespace game {

struct Dish;
class Table;

class ClientsMovement : public eng::Behaviour {
  public:
    // A failed path is asked for again after this long, until a path comes.
    static constexpr float kPathRetryDelay = 1.0f;

    // Editor data.
    float moveSpeed = 5;
    bool isOrderTaken = false;
    eng::Ref<eng::GameObject> spriteClients;  // the visual root; its x scale carries the facing
    eng::Ref<eng::SkeletonAnimation> skeletonAnimation;
    eng::Ref<eng::Renderer> meshRenderer;  // whose draw order follows the height
    int sortingOrderBase = 5000;
    int offset = 0;
    eng::Ref<eng::TextRenderer> orderText;
    eng::Ref<eng::SpriteRenderer> orderSprite;
    eng::Ref<eng::GameObject> orderDisplay;
    eng::Ref<eng::PathAgent> pathAgent;  // empty: the agent on this object
    float nextWaypointDistance = 0.2f;

    // Walk state.
    float timer = 0;
    static constexpr float interval = 0.1f;
    std::optional<eng::PathResult> path;
    int currentWaypoint = 0;
    bool reachedEndOfPath = false;
    eng::Vec3 localScale{1, 1, 1};

    bool IsOrderTaken() const { return isOrderTaken; }
    void SetIsOrderTaken(bool v) { isOrderTaken = v; }
    bool IsBeingServed() const { return isBeingServed_; }
    void SetIsBeingServed(bool v) { isBeingServed_ = v; }
    Table* CurrentTable() const { return currentTable_; }
    void SetCurrentTable(Table* t) { currentTable_ = t; }
    // Portions of the shown order still to come.
    int portionsToCome() const { return portionsToCome_; }

    // The walk, a routine run on this walker: asks for a path to `target`, waits for the answer
    // to this very request, walks it and plays "idle" on arrival, then calls `onReached`. A newer
    // walk of the same walker replaces it.
    eng::Routine MoveTo(eng::Vec3 target, std::function<void()> onReached);
    // Runs MoveTo on this walker's object.
    void MoveToPosition(eng::Vec3 target, std::function<void()> onReached);
    void StartPath(eng::Vec3 target);
    void OnPathComplete(const eng::PathResult& result);
    void DetermineDirectionAndAnimate(eng::Vec3 lastPosition, eng::Vec3 currentPosition);
    void PlayAnimation(std::string_view animationName);

    // The order bubble.
    void DisplayOrder(const Dish& dish, int quantity);
    void ReceiveDish(const Dish& dish);

    void Fields(eng::FieldVisitor& v) override;
    void Awake() override;
    void Start() override;
    void LateUpdate() override;

  private:
    eng::PathAgent* Agent();

    bool isBeingServed_ = false;
    Table* currentTable_ = nullptr;
    int portionsToCome_ = 0;
    uint64_t walks_ = 0;          // the latest walk's number
    uint64_t requestedPath_ = 0;  // the latest path request
    uint64_t storedPath_ = 0;     // the request whose answer `path` holds
    uint64_t failedPath_ = 0;     // the latest request answered with an error
    std::string failure_;
    bool noAgentReported_ = false;
};

}  // namespace game
