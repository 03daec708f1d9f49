#include "engine/backend/script/ObjectPath.h"

#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace eng {

namespace {
// How many objects before `go` among its siblings (or the roots) carry its name.
size_t SameNamedBefore(const GameObject& go) {
    size_t n = 0;
    if (const Transform* parent = go.transform().parent()) {
        for (const Transform* c : parent->children()) {
            if (&c->gameObject() == &go) break;
            if (c->gameObject().IsAlive() && c->gameObject().name == go.name) ++n;
        }
        return n;
    }
    if (Engine* e = Engine::TryCurrent())
        for (const GameObject* other : e->Objects()) {
            if (other == &go) break;
            if (other->IsAlive() && !other->transform().parent() && other->name == go.name) ++n;
        }
    return n;
}
}  // namespace

std::string ObjectPath::Of(const GameObject& go) {
    std::vector<const GameObject*> chain;
    for (const Transform* t = &go.transform(); t; t = t->parent())
        chain.push_back(&t->gameObject());
    std::string path;
    for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
        if (!path.empty()) path += '/';
        path += (*it)->name;
        // Appended, not "#" + to_string(n): GCC 12 warns falsely of an overlapping copy there.
        if (size_t n = SameNamedBefore(**it); n > 0) (path += '#') += std::to_string(n);
    }
    return path;
}

}  // namespace eng
