#pragma once
// One analytics event as the game hands it over: its name and its named parameters. Events whose
// sending failed are kept in this form.
#include <string>
#include <vector>

#include "engine/platform/Analytics.h"

namespace game {

struct EventData {
    std::string eventName;
    std::vector<eng::AnalyticsParameter> eventParams;
};

}  // namespace game
