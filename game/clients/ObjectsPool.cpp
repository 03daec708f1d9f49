/*
 * Makes, dresses and hands out characters. Awake fills the pool; both getters draw from TakeFree,
 * dress the character and turn it on, and ReturnObjectToPool turns it off and lists it as free
 * again. An object leaves inactiveObjects when it is handed out, while pooledObjects keeps its
 * reference throughout.
 */
#include "game/clients/ObjectsPool.h"

#include <algorithm>

#include "engine/core/Cloner.h"
#include "engine/core/Debug.h"
#include "engine/core/FieldVisitor.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "game/clients/AnimScript.h"
#include "game/clients/ClientPositionPairTracker.h"

namespace game {

void ObjectsPool::Fields(eng::FieldVisitor& v) {
    v.Field("templates", templates);
    v.Field("positionPairs", positionPairs);
    v.Field("poolSizePerPrefab", poolSizePerPrefab);
}

void ObjectsPool::Awake() {
    pooledObjects.clear();
    inactiveObjects.clear();
    if (templates.empty())
        ReportOnce(noTemplateReported_, "has no templates, so it cannot make characters");
    for (const auto& t : templates) {
        if (!t) continue;
        // The size counts per template: 3 templates and a size of 4 give 12 copies. With 0 nothing
        // is made ahead and TakeFree makes copies on demand.
        for (int i = 0; i < poolSizePerPrefab; ++i) {
            eng::GameObject& copy = eng::Instantiate(*t, &transform());
            copy.SetActive(false);
            pooledObjects.emplace_back(&copy);
            inactiveObjects.emplace_back(&copy);
        }
    }
}

void ObjectsPool::ReportOnce(bool& flag, const char* what) {
    // Each problem has its own flag, so a pool asked again and again logs it once.
    if (flag) return;
    flag = true;
    eng::Debug::LogError("ObjectsPool on '" + gameObject().Path() + "' " + what);
}

eng::GameObject* ObjectsPool::TakeFree(bool asChild) {
    // Drops references to destroyed objects first, so the draw below cannot pick an empty one.
    std::erase_if(inactiveObjects, [](const eng::Ref<eng::GameObject>& o) { return !o; });
    if (inactiveObjects.empty()) {
        if (templates.empty()) {
            ReportOnce(noTemplateReported_, "has no templates, so it cannot make characters");
            return nullptr;
        }
        const auto& t = templates[static_cast<size_t>(
            eng::Random::Range(0, static_cast<int>(templates.size())))];
        if (!t) {
            eng::Debug::LogError("ObjectsPool on '" + gameObject().Path() +
                                 "' has an empty template entry");
            return nullptr;
        }
        eng::GameObject& copy = eng::Instantiate(*t, asChild ? &transform() : nullptr);
        // Not added to the free list, because this copy goes straight to the caller; it gets there
        // when it is returned.
        pooledObjects.emplace_back(&copy);
        return &copy;
    }
    size_t i = static_cast<size_t>(eng::Random::Range(0, static_cast<int>(inactiveObjects.size())));
    eng::GameObject* obj = inactiveObjects[i].get();
    // Taken off the list at once, so the next call cannot hand out the same object.
    inactiveObjects.erase(inactiveObjects.begin() + static_cast<std::ptrdiff_t>(i));
    return obj;
}

eng::GameObject* ObjectsPool::GetPooledObject() {
    // Tested before TakeFree, so a refusal does not remove a character from the free list.
    if (positionPairs.empty()) {
        ReportOnce(noPairReported_, "has no entry/exit pairs, so it hands out no client");
        return nullptr;
    }
    eng::GameObject* obj = TakeFree(true);
    if (!obj) return nullptr;
    const PositionPairClients& pair = positionPairs[static_cast<size_t>(
        eng::Random::Range(0, static_cast<int>(positionPairs.size())))];
    if (pair.startPosition) obj->transform().SetPosition(pair.startPosition->position());
    auto* tracker = obj->GetComponent<ClientPositionPairTracker>();
    // Added at the first hand-out if the template has none, then found again and overwritten at
    // later ones.
    if (!tracker) tracker = &obj->AddComponent<ClientPositionPairTracker>();
    tracker->CurrentPair = pair;
    // Dressed before SetActive, so a reused client does not appear in its old look.
    AssignRandomSkin(obj);
    obj->SetActive(true);
    return obj;
}

eng::GameObject* ObjectsPool::GetPooledObjectBackgroundPassersby() {
    eng::GameObject* obj = TakeFree(false);
    if (!obj) return nullptr;
    AssignRandomSkin(obj);
    obj->SetActive(true);
    return obj;
}

void ObjectsPool::ReturnObjectToPool(eng::GameObject* obj) {
    if (!obj) return;
    obj->SetActive(false);
    // The list is not searched for duplicates: return an object once per hand-out, or it is listed
    // twice and two callers can get it.
    inactiveObjects.emplace_back(obj);
}

// A character without the component is logged but still handed out, in the look it already has.
void ObjectsPool::AssignRandomSkin(eng::GameObject* obj) {
    if (auto* anim = obj->GetComponent<AnimScript>())
        anim->ApplyRandomSkins();
    else
        eng::Debug::LogError("AnimScript component not found on the object!");
}

}  // namespace game
