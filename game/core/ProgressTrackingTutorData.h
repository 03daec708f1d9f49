/*
 * Holds one flag per step, false until done, and a field list that ties each flag to its key.
 * Equality walks that list.
 */
#pragma once
// Which steps of the first level's guided tutorial the player has done.
#include <tuple>

#include "game/core/SaveField.h"

namespace game {

struct ProgressTrackingTutorData {
    bool Step1Completed = false;
    bool Step2Completed = false;
    bool Step3Completed = false;
    bool Step4Completed = false;
    bool Step5Completed = false;

    // Saves are matched by these keys: after a rename, the JsonFields walk ignores the old key and
    // the step reads as false.
    static constexpr auto SavedFields() {
        return std::tuple{
            SaveField{"Step1Completed", &ProgressTrackingTutorData::Step1Completed},
            SaveField{"Step2Completed", &ProgressTrackingTutorData::Step2Completed},
            SaveField{"Step3Completed", &ProgressTrackingTutorData::Step3Completed},
            SaveField{"Step4Completed", &ProgressTrackingTutorData::Step4Completed},
            SaveField{"Step5Completed", &ProgressTrackingTutorData::Step5Completed},
        };
    }
    bool operator==(const ProgressTrackingTutorData& o) const {
        return SaveFields::Equal(*this, o);
    }
};

}  // namespace game
