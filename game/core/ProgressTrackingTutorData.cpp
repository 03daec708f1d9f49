/*
 * Writes the tutorial step flags to a JSON object under fixed keys and reads them back into a new
 * record.
 */
#include "game/core/ProgressTrackingTutorData.h"

#include "game/core/JsonFields.h"

namespace game {

nlohmann::ordered_json ProgressTrackingTutorData::ToJson() const {
    nlohmann::ordered_json j;
    // The same keys are spelled out in FromJson and in SavedFields, so a renamed key has to change
    // in all three places.
    j["Step1Completed"] = Step1Completed;
    j["Step2Completed"] = Step2Completed;
    j["Step3Completed"] = Step3Completed;
    j["Step4Completed"] = Step4Completed;
    j["Step5Completed"] = Step5Completed;
    return j;
}

ProgressTrackingTutorData ProgressTrackingTutorData::FromJson(const nlohmann::ordered_json& j) {
    ProgressTrackingTutorData p;
    JsonFields::Read(j, "Step1Completed", p.Step1Completed);
    JsonFields::Read(j, "Step2Completed", p.Step2Completed);
    JsonFields::Read(j, "Step3Completed", p.Step3Completed);
    JsonFields::Read(j, "Step4Completed", p.Step4Completed);
    JsonFields::Read(j, "Step5Completed", p.Step5Completed);
    return p;
}

}  // namespace game
