#pragma once
// A component with the game's callbacks, routines and delayed calls.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>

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

    // Calls `fn` once, in the first frame whose game time reaches now + delay. Each request is
    // its own call. Ends only when this behaviour is destroyed.
    void Invoke(std::string name, std::function<void()> fn, float delaySeconds);
    void CancelInvoke(std::string_view name = {});
    bool IsInvoking(std::string_view name) const;

    // Callbacks, overridden by game components. Update and LateUpdate are called only for classes
    // that override them (see FrameCallbacksOf below), so the base versions are never the ones that
    // run for such a class, and an override may call them.
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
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
    friend class Scheduler;
    friend class BehaviourList;
    template <class T, class... A>
    friend std::unique_ptr<T> MakeComponent(A&&... args);

    // The per-frame callbacks a class overrides, decided once from its type. `&T::Update` has the
    // type of the class that declares the Update it names, so it is `void (Behaviour::*)()` exactly
    // when no class from Behaviour down to T overrides it; a name it cannot take (overloaded,
    // not accessible) counts as an override, which only costs a call.
    enum FrameCallback : uint8_t { kUpdate = 1, kLateUpdate = 2 };
    template <class T>
    static constexpr uint8_t FrameCallbacksOf() {
        uint8_t out = 0;
        if constexpr (requires { &T::Update; }) {
            if (!std::is_same_v<decltype(&T::Update), void (Behaviour::*)()>) out |= kUpdate;
        } else {
            out |= kUpdate;
        }
        if constexpr (requires { &T::LateUpdate; }) {
            if (!std::is_same_v<decltype(&T::LateUpdate), void (Behaviour::*)()>)
                out |= kLateUpdate;
        } else {
            out |= kLateUpdate;
        }
        return out;
    }

    // What the frame lists need sits first; the dispatch itself reads none of it, since a list
    // holds exactly the behaviours it calls.
    uint8_t frameCallbacks_ = kUpdate | kLateUpdate;  // until the type is known: call both
    bool onUpdateList_ = false;
    bool onLateUpdateList_ = false;
    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    bool startQueued_ = false;
    bool onEnableCalled_ = false;  // OnEnable ran and no OnDisable since
    int executionOrder_ = 0;       // ExecutionOrder(), read once when the behaviour is attached
    int invokeCount_ = 0;
    uint64_t seq_ = 0;                    // creation order, which is scene order
    RoutinePromise* routines_ = nullptr;  // the routines this behaviour runs, oldest first
};

// Creates a component; for a behaviour it also records which per-frame callbacks its class
// overrides. Every component the engine attaches is made here (AddComponent, the registry).
template <class T, class... A>
std::unique_ptr<T> MakeComponent(A&&... args) {
    auto c = std::make_unique<T>(std::forward<A>(args)...);
    if constexpr (std::is_base_of_v<Behaviour, T>)
        static_cast<Behaviour&>(*c).frameCallbacks_ = Behaviour::FrameCallbacksOf<T>();
    return c;
}

}  // namespace eng
