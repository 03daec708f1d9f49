#pragma once
// A part of the runtime that takes its turn at fixed points of the frame (input, pointer events,
// animation, audio). The engine owns its systems and calls them in the order they were added.

namespace eng {

class GameObject;

class EngineSystem {
  public:
    virtual ~EngineSystem() = default;
    virtual void BeginFrame() {}                  // after time advanced: sample input
    virtual void PointerEvents() {}               // after main-thread posts, before Starts
    virtual void Animate(float /*dt*/) {}         // after routines, before LateUpdate
    virtual void EndFrame() {}                    // after LateUpdate and render, before destroys
    virtual void ObjectDestroyed(GameObject&) {}  // just before an object is freed
};

}  // namespace eng
