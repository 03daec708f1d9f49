/*
 * Each lookup goes to the engine, which holds the order itself.
 */
#include "engine/ui/HierarchyOrder.h"

#include "engine/core/Engine.h"

namespace eng {

int HierarchyOrder::IndexOf(const GameObject& go) const { return engine_->HierarchyIndexOf(go); }

}  // namespace eng
