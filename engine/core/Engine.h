#pragma once
// The frame driver and the owner of every live object. One engine runs at a time; front ends
// (desktop, headless) create it and call Tick once per frame. The frame order is:
// time, input, main-thread posts, pointer events, Starts, Update, delayed calls, routines,
// animation, LateUpdate, render, deferred destroys, a pending scene load.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <typeinfo>
#include <unordered_set>
#include <vector>

#include "engine/core/BehaviourList.h"
#include "engine/core/EngineSystem.h"
#include "engine/core/FrameProfile.h"
#include "engine/core/MainThread.h"
#include "engine/core/Scheduler.h"
#include "engine/core/Time.h"
#include "engine/core/WorkerTasks.h"

namespace eng {

class GameObject;
class Behaviour;
class Component;
class Scene;
class Object;

struct EngineOptions {
    WorkerTasks::Mode workers = WorkerTasks::Mode::Threads;
};

class Engine {
  public:
    explicit Engine(EngineOptions options = {});
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    static Engine& Current();
    static Engine* TryCurrent();

    // One frame of `dt` seconds of game time (the headless front end never clamps it).
    void Tick(float dt);
    // Application events, in the order a phone delivers them.
    void Pause();   // focus false, then pause true
    void Resume();  // pause false, then focus true
    void SetFocus(bool focused);
    void Quit();  // OnApplicationQuit to everything, then the scene is torn down
    bool paused() const { return paused_; }
    bool quitRequested() const { return quit_; }
    // Real time that passes without frames (a phone left paused); game time does not move.
    void AdvanceRealtime(double seconds);

    // Systems take their turn at fixed points of each frame.
    template <class T, class... A>
    T& AddSystem(A&&... args) {
        auto s = std::make_unique<T>(std::forward<A>(args)...);
        T& ref = *s;
        systems_.push_back(std::move(s));
        return ref;
    }
    template <class T>
    T* GetSystem() const {
        for (auto& s : systems_)
            if (auto* t = dynamic_cast<T*>(s.get())) return t;
        return nullptr;
    }
    // Called in the render phase of each frame.
    std::function<void()> onRender;
    // Called with each frame's dt after time advanced (the headless clock moves with it).
    std::function<void(double)> onAdvance;

    // Objects.
    Scene& activeScene() { return *activeScene_; }
    Scene& persistentScene() { return *persistentScene_; }
    // Every live object in creation (scene) order, persistent ones included.
    const std::vector<GameObject*>& Objects() const { return order_; }
    void Destroy(Object* o);           // deferred to the end of the frame
    void DestroyImmediate(Object* o);  // now
    void DontDestroyOnLoad(GameObject& root);
    // The first T, and every T, on an active object, in scene order. The answers are kept per
    // type until objectsVersion() changes.
    template <class T>
    T* FindObjectOfType() const;
    template <class T>
    std::vector<T*> FindObjectsOfType() const;
    // Changes whenever an object or a component comes or goes, or an object's activity or its
    // place in the hierarchy changes; never the same for two states, across engines too.
    uint64_t objectsVersion() const { return objectsVersion_; }
    // "Root/Child/Grandchild" by names; "Name#i" is the i-th (from 0) of the objects named so
    // where names repeat (clones of a template).
    GameObject* FindByPath(std::string_view path) const;
    // The object's place in the hierarchy order (roots in scene order, each followed by its
    // children depth first), or -1 when it is not in the hierarchy. Listed again only when
    // objectsVersion() changes.
    int HierarchyIndexOf(const GameObject& go) const;
    // How many behaviours the Update and the LateUpdate phases call: those enabled on an active
    // object, started, whose class overrides the callback.
    size_t UpdateCount() const { return updateList_.size(); }
    size_t LateUpdateCount() const { return lateUpdateList_.size(); }

    // Scenes.
    void RequestSceneLoad(std::string name);
    // Loads now; false (with an error logged) when the scene is unknown or its file is bad, and
    // then the current scene stays.
    bool LoadSceneNow(const std::string& name);

    Scheduler& scheduler() { return scheduler_; }  // routines, delayed calls, real-time delays
    // The time of each stage of the frame, measured while it is switched on.
    FrameProfile& profile() { return profile_; }
    const FrameProfile& profile() const { return profile_; }
    MainThreadQueue& mainThread() { return mainQueue_; }
    WorkerTasks& workers() { return workers_; }

    // Calls `fn` as callback `what` of `who`; an exception is logged with both and reported to the
    // crash sink, and the frame goes on.
    template <class F>
    void Guard(const Object* who, const char* what, F&& fn);
    void ReportException(const Object* who, const char* what, const std::exception_ptr& e);
    std::function<void(const std::string&)> onException;  // the crash-report sink

  private:
    // The lifecycle plumbing: objects and components report what happens to them, builders
    // (scene loading, cloning) hand over what they built.
    friend class GameObject;
    friend class Behaviour;
    friend class Cloner;
    friend class SceneLoader;
    friend class Transform;
    void Register(GameObject& go);
    void RegisterBehaviour(Behaviour& b);
    void Wake(GameObject& root);  // Awake/OnEnable for a freshly built active tree
    void Wake(const std::vector<GameObject*>& built);  // the same for a built list, in order
    // Frees objects that were built but never woken (a scene file that failed half-way).
    void DiscardBuilt(const std::vector<GameObject*>& objects);
    void OnBecameActive(GameObject& go);
    void OnBecameInactive(GameObject& go);
    void EnableBehaviour(Behaviour& b);
    void DisableBehaviour(Behaviour& b);
    void RefreshFrameLists(Behaviour& b);
    void ObjectsChanged();
    // The components of type number `type` on active objects, in scene order, as of now.
    const std::vector<Component*>& ObjectsOfType(uint32_t type, bool (*matches)(Component*)) const;

    template <bool Late>
    void DispatchFrameCallback();
    void RunStarts();
    void Broadcast(void (Behaviour::*fn)(bool), bool v, const char* what);
    void UnloadScene(Scene& scene);

    // A dead component runs nothing more; Retire is where it dies.
    void Retire(Component& c);
    void Retire(GameObject& go);

    // Deferred destroys, in named steps. A batch is what the destroy queue held, with the whole
    // tree of each object.
    struct DestroyBatch {
        std::vector<GameObject*> objects;    // each parent before its children
        std::vector<Component*> components;  // destroyed on their own
        std::unordered_set<GameObject*> members;
    };
    void FlushDestroys();
    DestroyBatch TakeDestroyQueue();
    void SayFarewells(DestroyBatch& batch);
    void Farewell(Behaviour& b);
    void TakeStrayChildren(DestroyBatch& batch, size_t from, size_t to);
    void DropQueuedMembers(const DestroyBatch& batch);
    void ForgetDeadStarts();
    void DetachComponents(const std::vector<Component*>& components);
    void FreeObjects(const std::vector<GameObject*>& objects);

    std::vector<std::unique_ptr<EngineSystem>> systems_;
    std::unique_ptr<Scene> activeScene_;
    std::unique_ptr<Scene> persistentScene_;
    std::map<GameObject*, std::unique_ptr<GameObject>> owned_;
    std::vector<GameObject*> order_;
    BehaviourList behaviours_;  // every behaviour not yet destroyed
    BehaviourList updateList_;
    BehaviourList lateUpdateList_;
    std::vector<Behaviour*> startQueue_;
    std::vector<Behaviour*> startsRunning_;  // the Starts of this frame, while they run
    std::vector<Object*> destroyQueue_;
    uint64_t objectsVersion_ = 0;
    struct TypeLookup {
        uint64_t version = 0;  // objectsVersion_ when `found` was listed; 0: never
        std::vector<Component*> found;
    };
    mutable std::vector<TypeLookup> lookups_;  // by ComponentType number
    mutable uint64_t hierarchyListed_ = 0;     // objectsVersion_ of the hierarchy indexes
    Scheduler scheduler_;
    FrameProfile profile_;
    uint64_t nextSeq_ = 1;
    std::string pendingScene_;
    bool hasPendingScene_ = false;
    bool paused_ = false;
    bool quit_ = false;
    MainThreadQueue mainQueue_;
    WorkerTasks workers_;
    Engine* previous_ = nullptr;
};

}  // namespace eng

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"

namespace eng {

template <class F>
void Engine::Guard(const Object* who, const char* what, F&& fn) {
    try {
        fn();
    } catch (...) {
        ReportException(who, what, std::current_exception());
    }
}

template <class T>
T* Engine::FindObjectOfType() const {
    const auto& found = ObjectsOfType(ComponentType::NumberOf<std::remove_cv_t<T>>(),
                                      [](Component* c) { return ComponentCast<T>(c) != nullptr; });
    return found.empty() ? nullptr : ComponentCast<T>(found.front());
}

template <class T>
std::vector<T*> Engine::FindObjectsOfType() const {
    const auto& found = ObjectsOfType(ComponentType::NumberOf<std::remove_cv_t<T>>(),
                                      [](Component* c) { return ComponentCast<T>(c) != nullptr; });
    std::vector<T*> out;
    out.reserve(found.size());
    for (Component* c : found) out.push_back(ComponentCast<T>(c));
    return out;
}

// Free functions in the game's familiar form.
template <class T>
T* FindObjectOfType() {
    return Engine::Current().FindObjectOfType<T>();
}
inline void Destroy(Object* o) { Engine::Current().Destroy(o); }
inline void DestroyImmediate(Object* o) { Engine::Current().DestroyImmediate(o); }
inline void DontDestroyOnLoad(GameObject& go) { Engine::Current().DontDestroyOnLoad(go); }

}  // namespace eng
