#include "engine/ui/HierarchyOrder.h"

#include "engine/core/Engine.h"
#include "engine/core/Transform.h"

namespace eng {

HierarchyOrder::HierarchyOrder(const Engine& engine) {
    for (const GameObject* go : engine.Objects())
        if (go->IsAlive() && !go->transform().parent()) Add(*go);
}

void HierarchyOrder::Add(const GameObject& go) {
    index_[&go] = static_cast<int>(index_.size());
    for (const Transform* c : go.transform().children())
        if (c->gameObject().IsAlive()) Add(c->gameObject());
}

int HierarchyOrder::IndexOf(const GameObject& go) const {
    auto it = index_.find(&go);
    return it == index_.end() ? -1 : it->second;
}

}  // namespace eng
