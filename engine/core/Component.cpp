/*
 * Answers through the owning object and the registry, so transform() needs gameObject_ to be set.
 */
#include "engine/core/Component.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"

namespace eng {

Transform& Component::transform() const { return gameObject_->transform(); }

std::string Component::TypeName() const { return ComponentRegistry::NameOf(*this); }

}  // namespace eng
