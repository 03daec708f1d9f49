/*
 * Copies an object tree in passes that must keep their order. First every object and component is
 * created and entered in a map from original to copy, then the copies are linked as the originals
 * are, then field values travel through JSON with references looked up in that map. Only after the
 * root has its parent and every active flag is settled does the engine wake the copy, so callbacks
 * see a complete tree.
 */
#include "engine/core/Cloner.h"

#include "engine/core/Behaviour.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/JsonFieldReader.h"
#include "engine/core/JsonFieldWriter.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"

namespace eng {

namespace {
// Lists a parent before its children, so index 0 is the root and copies can be matched to
// originals by index.
void Collect(const GameObject& go, std::vector<const GameObject*>& out) {
    out.push_back(&go);
    for (Transform* c : go.transform().children()) Collect(c->gameObject(), out);
}
}  // namespace

GameObject& Cloner::Instantiate(const GameObject& original, Transform* parent,
                                bool worldPositionStays) {
    Engine& engine = Engine::Current();
    std::vector<const GameObject*> tree;
    Collect(original, tree);

    std::map<const Object*, Object*> remap;
    std::vector<GameObject*> copies;
    std::vector<std::pair<Component*, Component*>> pairs;  // original, copy
    for (const GameObject* src : tree) {
        // Created by registered name, so the copy gets the same transform class as the original.
        auto t = ComponentRegistry::Create(ComponentRegistry::NameOf(src->transform()));
        auto* tp = dynamic_cast<Transform*>(t.get());
        std::unique_ptr<Transform> transform(tp);
        // Both pointers name the same object here; ownership leaves the first one only when the
        // cast succeeded.
        if (tp) t.release();
        auto* go = new GameObject(src == &original ? src->name + "(Clone)" : src->name,
                                  std::move(transform));
        // While this is set, SetEnabled on a component of the copy only records the flag and runs
        // no callbacks.
        go->building_ = true;
        go->tag = src->tag;
        go->layer = src->layer;
        go->activeSelf_ = src->activeSelf_;
        go->scene_ = parent ? parent->gameObject().scene_ : &engine.activeScene();
        engine.Register(*go);
        copies.push_back(go);
        remap[src] = go;
        remap[&src->transform()] = &go->transform();
        pairs.emplace_back(&src->transform(), &go->transform());
        // Starts at 1 because the transform was created and paired above.
        for (size_t i = 1; i < src->components_.size(); ++i) {
            Component* c = src->components_[i].get();
            if (!c->IsAlive()) continue;
            std::string type = ComponentRegistry::NameOf(*c);
            auto copy = ComponentRegistry::Create(type);
            if (!copy) {
                Debug::LogError("Cannot copy component " + type + " of '" + src->name +
                                "': the type is not registered");
                // The rest of the object is still copied. With no map entry, references to the
                // skipped component keep pointing at the original.
                continue;
            }
            Component* raw = copy.get();
            go->Attach(std::move(copy));
            remap[c] = raw;
            pairs.emplace_back(c, raw);
            // Written directly rather than through SetEnabled, since this is copied state and not
            // a change to react to.
            if (auto* sb = dynamic_cast<Behaviour*>(c))
                static_cast<Behaviour*>(raw)->enabled_ = sb->enabled_;
        }
    }
    // Hierarchy of the copy mirrors the original's.
    for (size_t i = 1; i < tree.size(); ++i) {
        // The root is skipped, so this parent is always inside the tree and already in the map;
        // the root's own parent is set further down.
        Transform* srcParent = tree[i]->transform().parent();
        auto* p = static_cast<Transform*>(remap.at(srcParent));
        copies[i]->transform_->parent_ = p;
        p->children_.push_back(copies[i]->transform_);
        engine.ObjectsChanged();
    }
    // Field values, with references into the copied tree moved onto the copies.
    auto resolve = [&remap](const nlohmann::ordered_json& v, std::string& error) -> Object* {
        if (!v.is_object() || !v.contains("ptr")) {
            error = "bad reference";
            return nullptr;
        }
        // References travel as raw addresses, valid only within this call while the originals are
        // alive. An address outside the map is returned as it is, so a reference to an object
        // elsewhere in the scene stays shared.
        auto* o = reinterpret_cast<Object*>(static_cast<uintptr_t>(v["ptr"].get<uint64_t>()));
        auto it = remap.find(o);
        return it != remap.end() ? it->second : o;
    };
    // Runs once all the copies exist, so a field may refer to a component that comes later in the
    // tree.
    for (auto& [src, dst] : pairs) {
        JsonFieldWriter w(true);
        src->Fields(w);
        JsonFieldReader r(w.Result(), "clone of '" + original.name + "'", "", resolve,
                          JsonFieldReader::Input::Clone);
        if (r.BeginRecord()) {
            dst->Fields(r);
            r.EndRecord();
        }
    }
    for (size_t i = 0; i < tree.size(); ++i) {
        copies[i]->transform_->localPosition = tree[i]->transform().localPosition;
        copies[i]->transform_->localScale = tree[i]->transform().localScale;
    }
    GameObject& root = *copies[0];
    if (parent) {
        if (worldPositionStays) {
            Vec3 world = original.transform().position();
            root.transform_->parent_ = parent;
            parent->children_.push_back(root.transform_);
            engine.ObjectsChanged();
            // Set after linking, because the local position that gives this world position depends
            // on the new parent. Only the position is kept; the local scale stays the original's.
            root.transform_->SetPosition(world);
        } else {
            root.transform_->parent_ = parent;
            parent->children_.push_back(root.transform_);
            engine.ObjectsChanged();
        }
    } else if (worldPositionStays) {
        // Without a parent, local and world position are the same: an original at local x 3 under
        // an unscaled parent at x 2 gives a copy at x 5.
        root.transform_->localPosition = original.transform().position();
    }
    // Active flags, then callbacks for the active part of the copy.
    for (GameObject* go : copies) go->RefreshActiveInHierarchy();
    engine.Wake(root);
    return root;
}

}  // namespace eng
