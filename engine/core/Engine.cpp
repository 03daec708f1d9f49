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
uint64_t g_objectsChanges = 0;  // shared by all engines, so no two states share a version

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
    if (auto* go = dynamic_cast<const GameObject*>(who)) return go->name;
    return "object";
}
}  // namespace

Engine::Engine(EngineOptions options)
    : activeScene_(std::make_unique<Scene>("Untitled")),
      persistentScene_(std::make_unique<Scene>("DontDestroyOnLoad")),
      scheduler_(*this),
      workers_(options.workers) {
    persistentScene_->persistent = true;
    previous_ = g_current;
    g_current = this;
    Time::delta_ = 0;
    Time::time_ = 0;
    Time::realtime_ = 0;
    Time::frame_ = 0;
    Debug::SetClock(0, 0);
}

Engine::~Engine() {
    workers_.JoinAll();
    // Tear everything down with callbacks, persistent objects last.
    UnloadScene(*activeScene_);
    UnloadScene(*persistentScene_);
    scheduler_.Clear();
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
    profile_.BeginFrame(FrameStage::Input);
    if (!(dt >= 0)) dt = 0;  // NaN or negative frame times count as no time
    float gameDt = paused_ ? 0.0f : dt;
    ++Time::frame_;
    Time::delta_ = gameDt;
    Time::time_ += gameDt;
    Time::realtime_ += dt;
    Debug::SetClock(Time::realtime_, Time::frame_);
    if (onAdvance) onAdvance(dt);

    for (auto& s : systems_) Guard(nullptr, "input", [&] { s->BeginFrame(); });
    profile_.Switch(FrameStage::MainThread);
    workers_.FinishBetweenFrames();  // tasks started before this frame, outside any frame
    mainQueue_.Drain();
    scheduler_.RunRealtimeDelays();
    profile_.Switch(FrameStage::PointerEvents);
    for (auto& s : systems_) Guard(nullptr, "pointer events", [&] { s->PointerEvents(); });
    profile_.Switch(FrameStage::Starts);
    RunStarts();
    profile_.Switch(FrameStage::Update);
    DispatchFrameCallback<false>();
    profile_.Switch(FrameStage::DelayedCalls);
    scheduler_.RunInvokes();
    profile_.Switch(FrameStage::Routines);
    scheduler_.RunRoutines();
    profile_.Switch(FrameStage::Animation);
    for (auto& s : systems_) Guard(nullptr, "animation", [&] { s->Animate(gameDt); });
    profile_.Switch(FrameStage::LateUpdate);
    DispatchFrameCallback<true>();
    profile_.Switch(FrameStage::Painting);
    if (onRender) Guard(nullptr, "render", [this] { onRender(); });
    for (auto& s : systems_) Guard(nullptr, "end of frame", [&] { s->EndFrame(); });
    profile_.Switch(FrameStage::Destroys);
    FlushDestroys();
    if (hasPendingScene_) {
        profile_.Switch(FrameStage::SceneLoad);
        hasPendingScene_ = false;
        std::string name = std::move(pendingScene_);
        LoadSceneNow(name);
    }
    profile_.Switch(FrameStage::MainThread);
    workers_.FinishBetweenFrames();
    profile_.EndFrame();
}

// The lists hold exactly the behaviours to call, so a pass reads nothing of a behaviour but what
// the call itself needs.
template <bool Late>
void Engine::DispatchFrameCallback() {
    (Late ? lateUpdateList_ : updateList_).ForEach([this](Behaviour* b) {
        try {
            if constexpr (Late)
                b->LateUpdate();
            else
                b->Update();
        } catch (...) {
            ReportException(b, Late ? "LateUpdate" : "Update", std::current_exception());
        }
    });
}

void Engine::RunStarts() {
    if (startQueue_.empty()) return;
    // Kept in a member so that a Start destroying a later one at once clears its entry.
    startsRunning_.swap(startQueue_);
    std::stable_sort(startsRunning_.begin(), startsRunning_.end(), [](Behaviour* a, Behaviour* b) {
        int oa = a->executionOrder_, ob = b->executionOrder_;
        return oa != ob ? oa < ob : a->seq_ < b->seq_;
    });
    for (size_t i = 0; i < startsRunning_.size(); ++i) {
        Behaviour* b = startsRunning_[i];
        if (!b || !b->IsAlive()) continue;
        b->startQueued_ = false;
        if (b->started_ || !b->isActiveAndEnabled()) continue;
        b->started_ = true;
        Guard(b, "Start", [b] { b->Start(); });
        RefreshFrameLists(*b);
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
    behaviours_.ForEach([this](Behaviour* b) {
        if (b->IsAlive() && b->awoken_ && b->gameObject_->activeInHierarchy())
            Guard(b, "OnApplicationQuit", [b] { b->OnApplicationQuit(); });
    });
}

void Engine::Broadcast(void (Behaviour::*fn)(bool), bool v, const char* what) {
    behaviours_.ForEach([&](Behaviour* b) {
        if (b->IsAlive() && b->awoken_ && b->gameObject_->activeInHierarchy())
            Guard(b, what, [b, fn, v] { (b->*fn)(v); });
    });
}

void Engine::AdvanceRealtime(double seconds) {
    if (seconds > 0) Time::realtime_ += seconds;
    Debug::SetClock(Time::realtime_, Time::frame_);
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

void Engine::ObjectsChanged() { objectsVersion_ = ++g_objectsChanges; }

const std::vector<Component*>& Engine::ObjectsOfType(uint32_t type,
                                                     bool (*matches)(Component*)) const {
    if (type >= lookups_.size()) lookups_.resize(type + 1);
    TypeLookup& l = lookups_[type];
    if (l.version == objectsVersion_ && objectsVersion_ != 0) return l.found;
    l.found.clear();
    for (GameObject* go : order_) {
        if (!go->IsAlive() || !go->activeInHierarchy()) continue;
        for (auto& c : go->components_)
            if (c->IsAlive() && matches(c.get())) l.found.push_back(c.get());
    }
    l.version = objectsVersion_;
    return l.found;
}

int Engine::HierarchyIndexOf(const GameObject& go) const {
    if (hierarchyListed_ != objectsVersion_ || objectsVersion_ == 0) {
        int next = 0;
        // Pre-order, by an explicit stack: roots in scene order, children in order.
        std::vector<const GameObject*> stack;
        for (const GameObject* root : order_) {
            if (!root->IsAlive() || root->transform().parent()) continue;
            stack.push_back(root);
            while (!stack.empty()) {
                const GameObject* g = stack.back();
                stack.pop_back();
                g->hierarchyIndex_ = next++;
                g->hierarchyListed_ = objectsVersion_;
                const auto& kids = g->transform().children();
                for (auto it = kids.rbegin(); it != kids.rend(); ++it)
                    if ((*it)->gameObject().IsAlive()) stack.push_back(&(*it)->gameObject());
            }
        }
        hierarchyListed_ = objectsVersion_;
    }
    return go.hierarchyListed_ == hierarchyListed_ ? go.hierarchyIndex_ : -1;
}

void Engine::Register(GameObject& go) {
    ObjectsChanged();
    go.seq_ = nextSeq_++;
    owned_[&go] = std::unique_ptr<GameObject>(&go);
    order_.push_back(&go);
}

void Engine::RegisterBehaviour(Behaviour& b) {
    b.seq_ = nextSeq_++;
    b.executionOrder_ = b.ExecutionOrder();
    behaviours_.Add(b);
}

void Engine::EnableBehaviour(Behaviour& b) {
    if (b.onEnableCalled_) return;
    b.onEnableCalled_ = true;
    Guard(&b, "OnEnable", [&b] { b.OnEnable(); });
    if (!b.started_ && !b.startQueued_ && b.IsAlive()) {
        b.startQueued_ = true;
        startQueue_.push_back(&b);
    }
    RefreshFrameLists(b);
}

void Engine::DisableBehaviour(Behaviour& b) {
    if (!b.onEnableCalled_) return;
    b.onEnableCalled_ = false;
    RefreshFrameLists(b);
    Guard(&b, "OnDisable", [&b] { b.OnDisable(); });
}

// A behaviour is on the Update and LateUpdate lists while it is alive, enabled on an active object
// (its OnEnable ran and no OnDisable since) and started, for the callbacks its class overrides.
void Engine::RefreshFrameLists(Behaviour& b) {
    const bool live = b.IsAlive() && b.onEnableCalled_ && b.started_;
    auto place = [&b](BehaviourList& list, bool wanted, bool& on) {
        if (wanted == on) return;
        on = wanted;
        if (wanted)
            list.Add(b);
        else
            list.Remove(b);
    };
    place(updateList_, live && (b.frameCallbacks_ & Behaviour::kUpdate), b.onUpdateList_);
    place(lateUpdateList_, live && (b.frameCallbacks_ & Behaviour::kLateUpdate),
          b.onLateUpdateList_);
}

void Engine::OnBecameActive(GameObject& go) {
    std::vector<Behaviour*> list;
    for (auto& c : go.components_)
        if (auto* b = ComponentCast<Behaviour>(c.get())) list.push_back(b);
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
        auto* b = ComponentCast<Behaviour>(go.components_[i].get());
        if (!b) continue;
        scheduler_.StopAll(*b);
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
    ObjectsChanged();
    for (GameObject* go : objects) {
        for (auto& c : go->components_)
            if (auto* b = ComponentCast<Behaviour>(c.get())) {
                scheduler_.StopAll(*b);
                behaviours_.Remove(*b);
            }
        for (auto& c : go->components_) c->MarkDead();
        go->MarkDead();
    }
    std::erase_if(startQueue_, [](Behaviour* b) { return !b->IsAlive(); });
    std::erase_if(order_, [](GameObject* g) { return !g->IsAlive(); });
    for (GameObject* go : objects) {
        go->transform().parent_ = nullptr;
        go->transform().children_.clear();
    }
    for (GameObject* go : objects) owned_.erase(go);
}

// Its routines end at once, so dying costs what the behaviour owns; its delayed calls are dropped
// when they come up, by its token.
void Engine::Retire(Component& c) {
    if (!c.IsAlive()) return;
    auto* b = ComponentCast<Behaviour>(&c);
    if (b) scheduler_.StopAll(*b);
    c.MarkDead();
    ObjectsChanged();
    if (b) {
        RefreshFrameLists(*b);
        behaviours_.Remove(*b);
    }
}

void Engine::Retire(GameObject& go) {
    for (auto& c : go.components_) Retire(*c);
    if (go.IsAlive()) ObjectsChanged();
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

// Destroys that the farewells request form the next batch, unless they lie inside this one.
void Engine::FlushDestroys() {
    while (!destroyQueue_.empty()) {
        DestroyBatch batch = TakeDestroyQueue();
        SayFarewells(batch);
        DropQueuedMembers(batch);
        ForgetDeadStarts();
        DetachComponents(batch.components);
        FreeObjects(batch.objects);
    }
}

Engine::DestroyBatch Engine::TakeDestroyQueue() {
    std::vector<Object*> queue;
    queue.swap(destroyQueue_);
    DestroyBatch batch;
    for (Object* o : queue) {
        if (auto* go = dynamic_cast<GameObject*>(o))
            CollectTree(*go, batch.objects);
        else
            batch.components.push_back(static_cast<Component*>(o));
    }
    // What was attached to a dying tree after its Destroy (a child, a component) goes with it: it
    // would otherwise outlive the memory it hangs from.
    batch.members.insert(batch.objects.begin(), batch.objects.end());
    for (GameObject* go : batch.objects) Retire(*go);
    return batch;
}

// OnDisable and OnDestroy, while every object of the batch still exists. What the callbacks attach
// to a dying object (a component, a child) dies with it and gets its farewells in turn.
void Engine::SayFarewells(DestroyBatch& batch) {
    for (size_t done = 0; done < batch.objects.size();) {
        size_t end = batch.objects.size();
        for (size_t k = done; k < end; ++k) {
            GameObject* go = batch.objects[k];
            // By index: a callback may add a component to its own object.
            for (size_t i = 0; i < go->components_.size(); ++i)
                if (auto* b = ComponentCast<Behaviour>(go->components_[i].get())) Farewell(*b);
            Retire(*go);  // components the callbacks added
        }
        if (done == 0)
            for (Component* c : batch.components)
                if (auto* b = ComponentCast<Behaviour>(c)) Farewell(*b);
        TakeStrayChildren(batch, done, end);
        done = end;
    }
}

void Engine::Farewell(Behaviour& b) {
    if (b.onEnableCalled_) {
        b.onEnableCalled_ = false;
        Guard(&b, "OnDisable", [&b] { b.OnDisable(); });
    }
    if (b.awoken_) {
        b.awoken_ = false;
        Guard(&b, "OnDestroy", [&b] { b.OnDestroy(); });
    }
}

// Children given to the batch's objects [from, to) after their Destroy join the batch.
void Engine::TakeStrayChildren(DestroyBatch& batch, size_t from, size_t to) {
    for (size_t k = from; k < to; ++k) {
        std::vector<Transform*> kids = batch.objects[k]->transform().children_;
        for (Transform* child : kids) {
            if (batch.members.count(&child->gameObject())) continue;
            size_t first = batch.objects.size();
            CollectTree(child->gameObject(), batch.objects);
            for (size_t i = first; i < batch.objects.size(); ++i) {
                batch.members.insert(batch.objects[i]);
                Retire(*batch.objects[i]);
            }
        }
    }
}

// Those the farewells destroyed themselves are freed with this batch, not flushed again.
void Engine::DropQueuedMembers(const DestroyBatch& batch) {
    std::erase_if(destroyQueue_, [&](Object* o) {
        if (auto* g = dynamic_cast<GameObject*>(o)) return batch.members.count(g) > 0;
        return batch.members.count(static_cast<Component*>(o)->gameObject_) > 0;
    });
}

void Engine::ForgetDeadStarts() {
    std::erase_if(startQueue_, [](Behaviour* b) { return !b->IsAlive(); });
    // A Start that destroyed a later one at once: the running pass skips the blank.
    for (auto& b : startsRunning_)
        if (b && !b->IsAlive()) b = nullptr;
}

void Engine::DetachComponents(const std::vector<Component*>& components) {
    for (Component* c : components) {
        auto& comps = c->gameObject_->components_;
        auto it = std::find_if(comps.begin(), comps.end(), [c](auto& p) { return p.get() == c; });
        if (it != comps.end()) {
            std::unique_ptr<Component> freed = std::move(*it);
            comps.erase(it);
        }
    }
}

void Engine::FreeObjects(const std::vector<GameObject*>& objects) {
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

namespace {
// One step of an object path: a name, and which of the objects with that name ("Coin#2" is the
// third; no mark is the first).
struct PathStep {
    std::string_view name;
    size_t index = 0;
    bool indexed = false;
};

PathStep ReadStep(std::string_view step) {
    const size_t mark = step.rfind('#');
    if (mark == std::string_view::npos || mark + 1 == step.size()) return {step, 0};
    size_t index = 0;
    for (size_t i = mark + 1; i < step.size(); ++i) {
        if (step[i] < '0' || step[i] > '9' || index > 100000) return {step, 0};
        index = index * 10 + static_cast<size_t>(step[i] - '0');
    }
    return {step.substr(0, mark), index, true};
}

Transform* FindChild(const Transform& parent, PathStep step) {
    for (Transform* c : parent.children())
        if (c->gameObject().IsAlive() && c->gameObject().name == step.name && step.index-- == 0)
            return c;
    return nullptr;
}
}  // namespace

GameObject* Engine::FindByPath(std::string_view path) const {
    size_t slash = path.find('/');
    PathStep root = ReadStep(path.substr(0, slash));
    // Without a mark every root of that name is tried, so the path decides between them.
    for (GameObject* go : order_) {
        if (!go->IsAlive() || go->transform().parent() || go->name != root.name) continue;
        if (root.indexed && root.index-- > 0) continue;
        Transform* t = &go->transform();
        std::string_view rest =
            slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
        while (t && !rest.empty()) {
            size_t s = rest.find('/');
            t = FindChild(*t, ReadStep(rest.substr(0, s)));
            rest = s == std::string_view::npos ? std::string_view{} : rest.substr(s + 1);
        }
        if (t) return &t->gameObject();
        if (root.indexed) return nullptr;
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

}  // namespace eng
