/*
 * Builds a JSON tree by overwriting the node on top of stack_. Begin calls for fields and elements
 * add a child and descend into it, and the matching End calls climb back.
 */
#include "engine/core/JsonFieldWriter.h"

#include <cstdint>

#include "engine/core/Assets.h"
#include "engine/core/GameObject.h"

namespace eng {

using ojson = nlohmann::ordered_json;

bool JsonFieldWriter::BeginField(std::string_view name) {
    if (!Cur().is_object()) Cur() = ojson::object();
    // operator[] adds a missing key with a null value. That may move its siblings in memory, but
    // stack_ holds only the new node and its ancestors, which stay where they are.
    stack_.push_back(&Cur()[std::string(name)]);
    return true;
}

bool JsonFieldWriter::BeginRecord() {
    Cur() = ojson::object();
    return true;
}

// An empty list thus stays [] and is not null, which JsonFieldReader would skip.
bool JsonFieldWriter::BeginList(size_t&) {
    Cur() = ojson::array();
    return true;
}

// The index is ignored, so elements must be visited in order from 0.
void JsonFieldWriter::BeginElement(size_t) {
    Cur().push_back(nullptr);
    stack_.push_back(&Cur().back());
}

void JsonFieldWriter::Enum(int& v, std::span<const std::string_view> names) {
    if (v >= 0 && static_cast<size_t>(v) < names.size())
        Cur() = std::string(names[static_cast<size_t>(v)]);
    else
        Cur() = v;
}

void JsonFieldWriter::Reference(ReferenceSlot& slot) {
    Object* o = slot.Get();
    if (!o) {
        Cur() = nullptr;
    } else if (addresses_) {
        // This is the address of the Object base, so it must be turned back into an Object* before
        // any cast to a derived type.
        Cur() = {{"ptr", static_cast<uint64_t>(reinterpret_cast<uintptr_t>(o))}};
    } else if (auto* go = dynamic_cast<GameObject*>(o)) {
        Cur() = {{"ref", go->Path()}};
    } else if (auto* c = dynamic_cast<Component*>(o)) {
        Cur() = {{"ref", c->gameObject().Path()}, {"component", c->TypeName()}};
    }
}

void JsonFieldWriter::Asset(const Sprite*& sprite) {
    if (!sprite)
        Cur() = nullptr;
    else if (addresses_)
        Cur() = {{"ptr", static_cast<uint64_t>(reinterpret_cast<uintptr_t>(sprite))}};
    else
        Cur() = sprite->name;
}

void JsonFieldWriter::Asset(const AudioClip*& clip) {
    if (!clip)
        Cur() = nullptr;
    else if (addresses_)
        Cur() = {{"ptr", static_cast<uint64_t>(reinterpret_cast<uintptr_t>(clip))}};
    else
        Cur() = clip->name;
}

}  // namespace eng
