#pragma once
// A component with the game's callbacks, routines and delayed calls.
#include <functional>
#include <string>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/PointerEventData.h"
#include "engine/core/Routine.h"

namespace eng {

class Behaviour : public Component {
  public:
    bool enabled() const { return enabled_; }
    void SetEnabled(bool on);
    bool isActiveAndEnabled() const;

    // Within a phase, behaviours run by this order (lower first), then in scene order.
    virtual int ExecutionOrder() const { return 0; }

    // Runs the routine's body up to its first wait (already done by the call that made it), then
    // hands it to the scheduler. Refused, with an error, on an inactive object.
    Coroutine StartCoroutine(Routine routine);
    void StopCoroutine(Coroutine c);  // a finished or foreign handle: nothing happens
    void StopAllCoroutines();

    // Calls `fn` once, in the first frame whose game time reaches now + delay. Each request is
    // its own call. Ends only when this behaviour is destroyed.
    void Invoke(std::string name, std::function<void()> fn, float delaySeconds);
    void CancelInvoke(std::string_view name = {});
    bool IsInvoking(std::string_view name) const;

    // Callbacks, overridden by game components.
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    // A behaviour that does not override these is skipped after its first frame.
    virtual void Update() { skipUpdate_ = true; }
    virtual void LateUpdate() { skipLateUpdate_ = true; }
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnMouseDown() {}
    virtual void OnMouseUp() {}
    virtual void OnPointerDown(const PointerEventData&) {}
    virtual void OnPointerUp(const PointerEventData&) {}
    virtual void OnPointerClick(const PointerEventData&) {}
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationFocus(bool /*focused*/) {}
    virtual void OnApplicationQuit() {}

    bool HasStarted() const { return started_; }

  private:
    friend class Engine;
    friend class GameObject;
    friend class Cloner;
    friend class SceneLoader;
    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    bool startQueued_ = false;
    bool onEnableCalled_ = false;  // OnEnable ran and no OnDisable since
    bool skipUpdate_ = false;
    bool skipLateUpdate_ = false;
    int routineCount_ = 0;
    int invokeCount_ = 0;
    uint64_t seq_ = 0;  // creation order, which is scene order
};

}  // namespace eng
