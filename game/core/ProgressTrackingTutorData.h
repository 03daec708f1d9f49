#pragma once
// Which steps of the first level's guided tutorial the player has done.
#include <nlohmann/json.hpp>

namespace game {

struct ProgressTrackingTutorData {
    bool Step1Completed = false;
    bool Step2Completed = false;
    bool Step3Completed = false;
    bool Step4Completed = false;
    bool Step5Completed = false;

    nlohmann::ordered_json ToJson() const;
    static ProgressTrackingTutorData FromJson(const nlohmann::ordered_json& j);
    bool operator==(const ProgressTrackingTutorData&) const = default;
};

}  // namespace game
