#pragma once
// The analytics service's identifiers, kept as scene data rather than in the program: when the
// scene's object is created it hands them to the service.
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/platform/Analytics.h"
#include "engine/platform/Application.h"

namespace eng {

class AnalyticsSettings : public Behaviour {
  public:
    std::string applicationId = Application::identity().analyticsApplicationId;

    void Awake() override;
    void Fields(FieldVisitor& v) override;
};

}  // namespace eng
