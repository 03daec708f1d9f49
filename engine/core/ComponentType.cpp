#include "engine/core/ComponentType.h"

#include <memory>
#include <typeindex>
#include <unordered_map>

#include "engine/core/Component.h"

namespace eng {

const ComponentType& ComponentType::Of(const Component& c) {
    // One per class for the whole run, like the classes themselves.
    static auto* types = new std::unordered_map<std::type_index, std::unique_ptr<ComponentType>>();
    auto& slot = (*types)[std::type_index(typeid(c))];
    if (!slot) slot = std::make_unique<ComponentType>();
    return *slot;
}

bool ComponentType::Learn(uint32_t n, bool yes) const {
    if (n >= answers_.size()) answers_.resize(n + 1, kUnknown);
    answers_[n] = yes ? kYes : kNo;
    return yes;
}

}  // namespace eng
