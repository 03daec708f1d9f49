#include "engine/core/Engine.h"

#include <algorithm>
#include <unordered_set>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Debug.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneLoader.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"

namespace eng {

namespace {
Engine* g_current = nullptr;

// Pre-order list of a tree: the object, then its children in order.
void CollectTree(GameObject& go, std::vector<GameObject*>& out) {
    out.push_back(&go);
    for (Transform* c : go.transform().children()) CollectTree(c->gameObject(), out);
}

std::string Describe(const Object* who) {
    if (!who) return "main thread";
    if (auto* c = dynamic_cast<const Component*>(who)) {
        std::string type = c->TypeName();
        return c->gameObject().name + " (" + type + ")";
    }
    return who->name;
}
}  // namespace

Engine::Engine(EngineOptions options)
    : activeScene_(std::make_unique<Scene>("Untitled")),
      persistentScene_(std::make_unique<Scene>("DontDestroyOnLoad")),
      workers_(options.workers) {
    persistentScene_->persistent = true;
    previous_ = g_current;
    g_current = this;
    Time::delta_ = 0;
    Time::time_ = 0;
    Time::realtime_ = 0;
    Time::frame_ = 0;
}

Engine::~Engine() {
    workers_.JoinAll();
    // Tear everything down with callbacks, persistent objects last.
    UnloadScene(*activeScene_);
    UnloadScene(*persistentScene_);
    for (auto& e : routines_)
        if (e.root && !e.running) e.root.destroy();
    routines_.clear();
    invokes_.clear();
    delays_.clear();
    mainQueue_.Clear();
    systems_.clear();
    g_current = previous_;
}

Engine& Engine::Current() {
    if (!g_current) throw std::logic_error("No engine is running");
    return *g_current;
}

Engine* Engine::TryCurrent() { return g_current; }

// ---------------------------------------------------------------------------------------------
// The frame.

void Engine::Tick(float dt) {
    if (!(dt >= 0)) dt = 0;  // NaN or negative frame times count as no time
    float gameDt = paused_ ? 0.0f : dt;
    ++Time::frame_;
    Time::delta_ = gameDt;
    Time::time_ += gameDt;
    Time::realtime_ += dt;
    if (onAdvance) onAdvance(dt);

    for (auto& s : systems_) Guard(nullptr, "input", [&] { s->BeginFrame(); });
    mainQueue_.Drain();
    RunRealtimeDelays();
    for (auto& s : systems_) Guard(nullptr, "pointer events", [&] { s->PointerEvents(); });
    RunStarts();
    DispatchFrameCallback<false>();
    RunInvokes();
    RunRoutines();
    for (auto& s : systems_) Guard(nullptr, "animation", [&] { s->Animate(gameDt); });
    DispatchFrameCallback<true>();
    if (onRender) Guard(nullptr, "render", [this] { onRender(); });
    for (auto& s : systems_) Guard(nullptr, "end of frame", [&] { s->EndFrame(); });
    FlushDestroys();
    if (hasPendingScene_) {
        hasPendingScene_ = false;
        std::string name = std::move(pendingScene_);
        LoadSceneNow(name);
    }
}

template <bool Late>
void Engine::DispatchFrameCallback() {
    const char* what = Late ? "LateUpdate" : "Update";
    ++walkingLists_;
    for (auto& [order, list] : Late ? lateLists_ : updateLists_) {
        size_t n = list.size();
        size_t kept = 0;
        for (size_t i = 0; i < n; ++i) {
            Behaviour* b = list[i];
            if (!b || !b->IsAlive() || (Late ? b->skipLateUpdate_ : b->skipUpdate_)) continue;
            list[kept++] = b;
            // OnEnable having run (and no OnDisable since) means enabled and active in the scene.
            if (!b->started_ || !b->onEnableCalled_) continue;
            try {
                if constexpr (Late)
                    b->LateUpdate();
                else
                    b->Update();
            } catch (...) {
                ReportException(b, what, std::current_exception());
            }
        }
        // Behaviours added during the pass wait at the end for the next frame.
        if (kept != n) {
            std::move(list.begin() + static_cast<long>(n), list.end(),
                      list.begin() + static_cast<long>(kept));
            list.resize(list.size() - (n - kept));
        }
    }
    --walkingLists_;
}

void Engine::RunStarts() {
    if (startQueue_.empty()) return;
    // Kept in a member so that a Start destroying a later one at once clears its entry.
    startsRunning_.swap(startQueue_);
    std::stable_sort(startsRunning_.begin(), startsRunning_.end(), [](Behaviour* a, Behaviour* b) {
        int oa = a->ExecutionOrder(), ob = b->ExecutionOrder();
        return oa != ob ? oa < ob : a->seq_ < b->seq_;
    });
    for (size_t i = 0; i < startsRunning_.size(); ++i) {
        Behaviour* b = startsRunning_[i];
        if (!b || !b->IsAlive()) continue;
        b->startQueued_ = false;
        if (b->started_ || !b->isActiveAndEnabled()) continue;
        b->started_ = true;
        Guard(b, "Start", [b] { b->Start(); });
    }
    startsRunning_.clear();
}

void Engine::Pause() {
    if (paused_) return;
    Broadcast(&Behaviour::OnApplicationFocus, false, "OnApplicationFocus");
    paused_ = true;
    Broadcast(&Behaviour::OnApplicationPause, true, "OnApplicationPause");
}

void Engine::Resume() {
    if (!paused_) return;
    paused_ = false;
    Broadcast(&Behaviour::OnApplicationPause, false, "OnApplicationPause");
    Broadcast(&Behaviour::OnApplicationFocus, true, "OnApplicationFocus");
}

void Engine::SetFocus(bool focused) {
    Broadcast(&Behaviour::OnApplicationFocus, focused, "OnApplicationFocus");
}

void Engine::Quit() {
    if (quit_) return;
    quit_ = true;
    ++walkingLists_;
    for (auto& [order, list] : behaviours_)
        for (size_t i = 0; i < list.size(); ++i) {
            Behaviour* b = list[i];
            if (b && b->IsAlive() && b->awoken_ && b->gameObject_->activeInHierarchy())
                Guard(b, "OnApplicationQuit", [b] { b->OnApplicationQuit(); });
        }
    --walkingLists_;
}

void Engine::Broadcast(void (Behaviour::*fn)(bool), bool v, const char* what) {
    ++walkingLists_;
    for (auto& [order, list] : behaviours_)
        for (size_t i = 0; i < list.size(); ++i) {
            Behaviour* b = list[i];
            if (b && b->IsAlive() && b->awoken_ && b->gameObject_->activeInHierarchy())
                Guard(b, what, [b, fn, v] { (b->*fn)(v); });
        }
    --walkingLists_;
}

void Engine::AdvanceRealtime(double seconds) {
    if (seconds > 0) Time::realtime_ += seconds;
    if (onAdvance && seconds > 0) onAdvance(seconds);
}

void Engine::ReportException(const Object* who, const char* what, const std::exception_ptr& ep) {
    std::string msg;
    try {
        std::rethrow_exception(ep);
    } catch (const std::exception& e) {
        msg = e.what();
    } catch (...) {
        msg = "unknown exception";
    }
    std::string line = "Exception in " + Describe(who) + " " + what + ": " + msg;
    Debug::LogError(line);
    if (onException) {
        try {
            onException(line);
        } catch (...) {
        }
    }
}

// ---------------------------------------------------------------------------------------------
// Objects and their lifecycle.

void Engine::Register(GameObject& go) {
    go.seq_ = nextSeq_++;
    owned_[&go] = std::unique_ptr<GameObject>(&go);
    order_.push_back(&go);
}

void Engine::RegisterBehaviour(Behaviour& b) {
    b.seq_ = nextSeq_++;
    int order = b.ExecutionOrder();
    behaviours_[order].push_back(&b);
    updateLists_[order].push_back(&b);
    lateLists_[order].push_back(&b);
}

void Engine::EnableBehaviour(Behaviour& b) {
    if (b.onEnableCalled_) return;
    b.onEnableCalled_ = true;
    Guard(&b, "OnEnable", [&b] { b.OnEnable(); });
    if (!b.started_ && !b.startQueued_ && b.IsAlive()) {
        b.startQueued_ = true;
        startQueue_.push_back(&b);
    }
}

void Engine::DisableBehaviour(Behaviour& b) {
    if (!b.onEnableCalled_) return;
    b.onEnableCalled_ = false;
    Guard(&b, "OnDisable", [&b] { b.OnDisable(); });
}

void Engine::OnBecameActive(GameObject& go) {
    std::vector<Behaviour*> list;
    for (auto& c : go.components_)
        if (auto* b = dynamic_cast<Behaviour*>(c.get())) list.push_back(b);
    for (Behaviour* b : list) {
        if (!b->IsAlive() || !go.activeInHierarchy_) continue;
        if (!b->awoken_) {
            b->awoken_ = true;
            Guard(b, "Awake", [b] { b->Awake(); });
        }
        if (b->enabled_ && b->IsAlive() && go.activeInHierarchy_) EnableBehaviour(*b);
    }
}

void Engine::OnBecameInactive(GameObject& go) {
    // By index: an OnDisable may add a component to this object.
    for (size_t i = 0; i < go.components_.size(); ++i) {
        auto* b = dynamic_cast<Behaviour*>(go.components_[i].get());
        if (!b) continue;
        if (b->routineCount_ > 0) StopRoutines(*b);
        if (b->onEnableCalled_ && b->IsAlive()) DisableBehaviour(*b);
    }
}

void Engine::Wake(GameObject& root) {
    std::vector<GameObject*> tree;
    CollectTree(root, tree);
    Wake(tree);
}

void Engine::Wake(const std::vector<GameObject*>& built) {
    for (GameObject* go : built) go->building_ = false;
    for (GameObject* go : built)
        if (go->IsAlive() && go->activeInHierarchy_) OnBecameActive(*go);
}

void Engine::DiscardBuilt(const std::vector<GameObject*>& objects) {
    for (GameObject* go : objects) {
        for (auto& c : go->components_) c->MarkDead();
        go->MarkDead();
    }
    for (auto* lists : {&behaviours_, &updateLists_, &lateLists_})
        for (auto& [order, list] : *lists)
            std::erase_if(list, [](Behaviour* b) { return !b || !b->IsAlive(); });
    std::erase_if(startQueue_, [](Behaviour* b) { return !b->IsAlive(); });
    std::erase_if(order_, [](GameObject* g) { return !g->IsAlive(); });
    for (GameObject* go : objects) {
        go->transform().parent_ = nullptr;
        go->transform().children_.clear();
    }
    for (GameObject* go : objects) owned_.erase(go);
}

// A dead component runs nothing more: its routines and delayed calls end with it.
void Engine::Retire(Component& c) {
    if (!c.IsAlive()) return;
    if (auto* b = dynamic_cast<Behaviour*>(&c)) {
        if (b->routineCount_ > 0) StopRoutines(*b);
        if (b->invokeCount_ > 0) CancelInvoke(*b, {});
    }
    c.MarkDead();
}

void Engine::Retire(GameObject& go) {
    for (auto& c : go.components_) Retire(*c);
    go.MarkDead();
}

void Engine::Destroy(Object* o) {
    if (!o || !o->IsAlive()) return;
    if (auto* go = dynamic_cast<GameObject*>(o)) {
        std::vector<GameObject*> tree;
        CollectTree(*go, tree);
        for (GameObject* g : tree) Retire(*g);
        destroyQueue_.push_back(go);
        return;
    }
    auto* c = dynamic_cast<Component*>(o);
    if (!c) return;
    if (c == &c->gameObject().transform()) {
        Debug::LogError("Destroying the transform of '" + c->gameObject().name +
                        "' is not allowed");
        return;
    }
    Retire(*c);
    destroyQueue_.push_back(c);
}

void Engine::DestroyImmediate(Object* o) {
    if (!o || !o->IsAlive()) return;
    // Callers may be iterating the behaviour lists: entries are nulled, not erased.
    std::vector<Object*> saved;
    saved.swap(destroyQueue_);
    // A deferred destroy inside the tree freed now must not be flushed again at the end of the
    // frame: the tokens tell which of them this flush freed.
    std::vector<std::shared_ptr<LifeToken>> tokens;
    tokens.reserve(saved.size());
    for (Object* s : saved) tokens.push_back(s->Token());
    Destroy(o);
    FlushDestroys();
    std::vector<Object*> still;
    for (size_t i = 0; i < saved.size(); ++i)
        if (tokens[i]->object) still.push_back(saved[i]);
    destroyQueue_.insert(destroyQueue_.begin(), still.begin(), still.end());
}

void Engine::FlushDestroys() {
    while (!destroyQueue_.empty()) {
        std::vector<Object*> queue;
        queue.swap(destroyQueue_);
        std::vector<GameObject*> objects;
        std::vector<Component*> components;
        for (Object* o : queue) {
            if (auto* go = dynamic_cast<GameObject*>(o)) {
                CollectTree(*go, objects);
            } else {
                components.push_back(static_cast<Component*>(o));
            }
        }
        // What was attached to a dying tree after its Destroy (a child, a component), or by the
        // farewells below, goes with it: it would otherwise outlive the memory it hangs from.
        std::unordered_set<GameObject*> inBatch(objects.begin(), objects.end());
        for (GameObject* go : objects) Retire(*go);
        // Callbacks first, while every object of the batch still exists.
        auto farewell = [this](Behaviour* b) {
            if (b->onEnableCalled_) {
                b->onEnableCalled_ = false;
                Guard(b, "OnDisable", [b] { b->OnDisable(); });
            }
            if (b->awoken_) {
                b->awoken_ = false;
                Guard(b, "OnDestroy", [b] { b->OnDestroy(); });
            }
        };
        for (size_t done = 0; done < objects.size();) {
            size_t end = objects.size();
            for (size_t k = done; k < end; ++k) {
                GameObject* go = objects[k];
                for (size_t i = 0; i < go->components_.size(); ++i)
                    if (auto* b = dynamic_cast<Behaviour*>(go->components_[i].get())) farewell(b);
                Retire(*go);  // components the callbacks added
            }
            if (done == 0)
                for (Component* c : components)
                    if (auto* b = dynamic_cast<Behaviour*>(c)) farewell(b);
            for (size_t k = done; k < end; ++k) {
                std::vector<Transform*> kids = objects[k]->transform().children_;
                for (Transform* child : kids) {
                    if (inBatch.count(&child->gameObject())) continue;
                    size_t from = objects.size();
                    CollectTree(child->gameObject(), objects);
                    for (size_t i = from; i < objects.size(); ++i) {
                        inBatch.insert(objects[i]);
                        Retire(*objects[i]);
                    }
                }
            }
            done = end;
        }
        // Those the callbacks destroyed themselves are freed with this batch.
        std::erase_if(destroyQueue_, [&](Object* o) {
            if (auto* g = dynamic_cast<GameObject*>(o)) return inBatch.count(g) > 0;
            return inBatch.count(static_cast<Component*>(o)->gameObject_) > 0;
        });

        // Then unlink: behaviour lists, start queue, object order, parents.
        auto deadBehaviour = [](Behaviour* b) { return !b || !b->IsAlive(); };
        for (auto* lists : {&behaviours_, &updateLists_, &lateLists_})
            for (auto& [order, list] : *lists)
                for (auto& b : list)
                    if (b && !b->IsAlive()) b = nullptr;
        needsCompact_ = true;
        std::erase_if(startQueue_, deadBehaviour);
        for (auto& b : startsRunning_)
            if (b && !b->IsAlive()) b = nullptr;
        for (Component* c : components) {
            auto& comps = c->gameObject_->components_;
            auto it =
                std::find_if(comps.begin(), comps.end(), [c](auto& p) { return p.get() == c; });
            if (it != comps.end()) {
                std::unique_ptr<Component> keep = std::move(*it);
                comps.erase(it);
            }
        }
        for (GameObject* go : objects)
            for (auto& s : systems_) s->ObjectDestroyed(*go);
        std::erase_if(order_, [](GameObject* g) { return !g->IsAlive(); });
        for (GameObject* go : objects) {
            Transform& t = go->transform();
            if (t.parent_ && t.parent_->IsAlive()) std::erase(t.parent_->children_, &t);
            t.parent_ = nullptr;
            t.children_.clear();
        }
        for (GameObject* go : objects) owned_.erase(go);
    }
    // A pass that is walking the lists (DestroyImmediate from a callback) keeps its indices; the
    // frame's own flush compacts them.
    if (needsCompact_ && walkingLists_ == 0) Compact();
}

void Engine::Compact() {
    needsCompact_ = false;
    for (auto* lists : {&behaviours_, &updateLists_, &lateLists_})
        for (auto& [order, list] : *lists) std::erase(list, nullptr);
}

void Engine::UnloadScene(Scene& scene) {
    // Objects that the farewells create at the top of the scene belong to it too: they go in a
    // further pass instead of outliving the scene (bounded, against farewells that always spawn).
    for (int pass = 0; pass < 16; ++pass) {
        std::vector<GameObject*> roots;
        for (GameObject* go : order_)
            if (go->IsAlive() && go->scene_ == &scene && !go->transform().parent())
                roots.push_back(go);
        if (roots.empty()) return;
        for (GameObject* go : roots) Destroy(go);
        FlushDestroys();
    }
    Debug::LogError("Objects kept being created while scene '" + scene.name + "' was unloaded");
}

void Engine::DontDestroyOnLoad(GameObject& go) {
    if (go.transform().parent()) {
        Debug::LogWarning("DontDestroyOnLoad only works for root objects: '" + go.name + "'");
        return;
    }
    std::vector<GameObject*> tree;
    CollectTree(go, tree);
    for (GameObject* g : tree) g->scene_ = persistentScene_.get();
}

GameObject* Engine::FindByPath(std::string_view path) const {
    size_t slash = path.find('/');
    std::string_view rootName = path.substr(0, slash);
    for (GameObject* go : order_) {
        if (!go->IsAlive() || go->transform().parent() || go->name != rootName) continue;
        Transform* t = &go->transform();
        std::string_view rest =
            slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
        while (t && !rest.empty()) {
            size_t s = rest.find('/');
            t = t->Find(rest.substr(0, s));
            rest = s == std::string_view::npos ? std::string_view{} : rest.substr(s + 1);
        }
        if (t) return &t->gameObject();
    }
    return nullptr;
}

// ---------------------------------------------------------------------------------------------
// Scenes.

void Engine::RequestSceneLoad(std::string name) {
    pendingScene_ = std::move(name);
    hasPendingScene_ = true;
}

bool Engine::LoadSceneNow(const std::string& name) {
    std::unique_ptr<Scene> scene;
    std::vector<GameObject*> built;
    try {
        scene = SceneLoader::Parse(name, built);
    } catch (const SceneError& e) {
        Debug::LogError(e.what());
        return false;
    }
    UnloadScene(*activeScene_);
    activeScene_ = std::move(scene);
    SceneLoader::WakeAll(built);
    return true;
}

void Engine::ReplaceActiveScene(std::unique_ptr<Scene> scene) {
    UnloadScene(*activeScene_);
    activeScene_ = std::move(scene);
}

// ---------------------------------------------------------------------------------------------
// Routines, delayed calls, real-time delays.

Coroutine Engine::AdoptRoutine(Behaviour& owner, Routine r) {
    uint64_t id = nextRoutineId_++;
    routines_.push_back({id, &owner, owner.Token(), r.Release()});
    ++owner.routineCount_;
    return Coroutine(id);
}

void Engine::KillRoutine(RoutineEntry& e) {
    if (e.cancelled) return;
    e.cancelled = true;
    if (e.token->alive || e.token->object) --e.owner->routineCount_;
    if (!e.running && e.root) {
        e.root.destroy();
        e.root = {};
    }
}

void Engine::StopRoutine(Behaviour& owner, uint64_t id) {
    for (size_t i = 0; i < routines_.size(); ++i)
        if (routines_[i].id == id && routines_[i].owner == &owner) KillRoutine(routines_[i]);
}

void Engine::StopRoutines(Behaviour& owner) {
    for (size_t i = 0; i < routines_.size(); ++i)
        if (routines_[i].owner == &owner) KillRoutine(routines_[i]);
}

bool Engine::IsRoutineRunning(uint64_t id) const {
    for (auto& e : routines_)
        if (e.id == id) return !e.cancelled;
    return false;
}

bool Coroutine::IsRunning() const {
    Engine* e = Engine::TryCurrent();
    return id_ && e && e->IsRoutineRunning(id_);
}

void Engine::RunRoutines() {
    size_t n = routines_.size();
    for (size_t i = 0; i < n; ++i) {
        if (routines_[i].cancelled) continue;
        RoutinePromise& p = routines_[i].root.promise();
        WaitState& w = p.wait;
        if (Time::frame_ <= w.suspendFrame) continue;
        bool ready = false;
        switch (w.kind) {
            case WaitKind::NextFrame:
                ready = true;
                break;
            case WaitKind::Seconds:
                ready = Time::time_ >= w.deadline;
                break;
            case WaitKind::Until: {
                Behaviour* owner = routines_[i].owner;
                try {
                    ready = w.until();
                } catch (...) {
                    ReportException(owner, "routine condition", std::current_exception());
                    KillRoutine(routines_[i]);
                    continue;
                }
                break;
            }
            case WaitKind::None:
                ready = false;
                break;
        }
        if (!ready || routines_[i].cancelled) continue;
        std::coroutine_handle<> leaf = w.leaf;
        w.kind = WaitKind::None;
        w.until = nullptr;
        routines_[i].running = true;
        leaf.resume();
        RoutineEntry& e = routines_[i];  // the list may have grown during the step
        e.running = false;
        if (e.cancelled) {
            if (e.root) e.root.destroy();
            e.root = {};
        } else if (e.root.done()) {
            if (e.root.promise().error) ReportException(e.owner, "routine", e.root.promise().error);
            KillRoutine(e);
        }
    }
    std::erase_if(routines_, [](const RoutineEntry& e) { return e.cancelled && !e.running; });
}

void Engine::AddInvoke(Behaviour& owner, std::string name, std::function<void()> fn, float delay) {
    double d = delay > 0 ? delay : 0;
    invokes_.push_back({&owner, owner.Token(), std::move(name), std::move(fn), Time::time_ + d});
    ++owner.invokeCount_;
}

void Engine::CancelInvoke(Behaviour& owner, std::string_view name) {
    for (auto& e : invokes_)
        if (!e.cancelled && e.owner == &owner && (name.empty() || e.name == name)) {
            e.cancelled = true;
            --owner.invokeCount_;
        }
}

bool Engine::IsInvoking(const Behaviour& owner, std::string_view name) const {
    for (auto& e : invokes_)
        if (!e.cancelled && e.owner == &owner && (name.empty() || e.name == name)) return true;
    return false;
}

void Engine::RunInvokes() {
    size_t n = invokes_.size();
    for (size_t i = 0; i < n; ++i) {
        if (invokes_[i].cancelled || !invokes_[i].token->alive || Time::time_ < invokes_[i].due)
            continue;
        invokes_[i].cancelled = true;
        Behaviour* owner = invokes_[i].owner;
        --owner->invokeCount_;
        // Both leave the entry: the handler may invoke again and so move the list.
        auto fn = std::move(invokes_[i].fn);
        std::string name = invokes_[i].name;
        Guard(owner, name.c_str(), fn);
    }
    std::erase_if(invokes_, [](const InvokeEntry& e) { return e.cancelled || !e.token->alive; });
}

void Engine::AddRealtimeDelay(double seconds, const Object* owner, std::function<void()> fn) {
    delays_.push_back({owner ? owner->Token() : nullptr, owner != nullptr,
                       Time::realtime_ + std::max(0.0, seconds), std::move(fn)});
}

void Engine::RunRealtimeDelays() {
    if (delays_.empty()) return;
    std::vector<DelayEntry> due;
    std::vector<DelayEntry> keep;
    for (auto& d : delays_) (Time::realtime_ >= d.due ? due : keep).push_back(std::move(d));
    delays_ = std::move(keep);
    for (auto& d : due) {
        if (d.owned && !(d.owner && d.owner->alive)) continue;
        Guard(d.owner ? d.owner->object : nullptr, "real-time delay", d.fn);
    }
}

}  // namespace eng
