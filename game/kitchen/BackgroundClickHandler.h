#pragma once
// A short tap on the restaurant's floor closes every station and purchase panel, unless it
// landed on the interface or on a tip coin.
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"

namespace game {

class CookingStationUIManager;
class StationPurchaseUIManager;

class BackgroundClickHandler : public eng::Behaviour {
  public:
    // Editor data.
    eng::Ref<CookingStationUIManager> uiManager;
    eng::Ref<StationPurchaseUIManager> uiPurchaseManager;
    std::string targetTag = "YourTargetTag";
    std::string uiTag = "MainUI";
    std::string tipTag = "TipObject";
    float ClickDurationThreshold = 0.3f;

    // Game time of the latest press, kept in double precision so that a release exactly at the
    // threshold still counts late into a long session.
    double touchStartTime = 0;

    void Fields(eng::FieldVisitor& v) override;
    void Update() override;

    void ProcessClick();
    bool IsPointerOverSpecificUIObject(const std::string& tag) const;
    bool IsClickOnTipsObject() const;

  private:
    // The object of the front-most collider under the pointer, if any.
    const eng::GameObject* ObjectUnderPointer() const;
};

}  // namespace game
