/*
 * Passes the scene's identifier to Analytics on Awake; an empty one leaves the current setting
 * untouched.
 */
#include "engine/platform/AnalyticsSettings.h"

#include "engine/core/FieldVisitor.h"
#include "engine/platform/Analytics.h"

namespace eng {

void AnalyticsSettings::Fields(FieldVisitor& v) { v.Field("applicationId", applicationId); }

void AnalyticsSettings::Awake() {
    if (!applicationId.empty()) Analytics::SetApplicationId(applicationId);
}

}  // namespace eng
