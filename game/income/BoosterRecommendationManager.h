#pragma once
// The one recommendation button outside the booster shop: it offers the cheapest booster the
// player can afford and has not bought (the earlier one of equal prices) and buys it with one
// press. The wallet asks it again after every balance change, so a purchase through it moves it
// on to the next booster or hides it. While the shop is open, or while it is switched off, it
// leaves the button as it is.
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "game/money/IBoosterRecommendation.h"

namespace eng {
class Button;
class Image;
class LocalizedText;
class Text;
}  // namespace eng

namespace game {

class CurrencyManager;
class MultiplicatorManager;
struct MultiplicatorButtonData;

class BoosterRecommendationManager : public IBoosterRecommendation {
  public:
    // Editor data.
    bool isActiveRecomendBoosters = false;
    eng::Ref<eng::GameObject> buttonMain;
    eng::Ref<eng::Button> buttonBuy;
    eng::Ref<eng::Text> costText;
    eng::Ref<eng::Image> boosterImage;
    eng::Ref<eng::LocalizedText> descriptionTextLocalizer;
    eng::Ref<eng::LocalizedText> effectTextLocalizer;
    eng::Ref<MultiplicatorManager> multiplicatorManager;
    eng::Ref<CurrencyManager> currencyManager;
    // The booster shop's panel. Its open state is what the panel flag follows, however the
    // panel was opened or closed; without it the flag toggles with each call of the shop's
    // open and close controls.
    eng::Ref<eng::GameObject> boosterPanel;

    // The shop's panel is open.
    bool isActiveMultiplicatorPanel = false;

    bool ISisActiveRecomendBoosters() const { return isActiveRecomendBoosters; }
    void SetISisActiveRecomendBoosters(bool on) { isActiveRecomendBoosters = on; }

    void Fields(eng::FieldVisitor& v) override;
    // Notices the shop's panel closing however it closed.
    void Update() override;

    void RecommendBoosters() override;
    void InitializeButton(MultiplicatorButtonData& buttonData);
    void DisableAllButtons();
    // Bound to the controls that open and close the shop.
    void EnabledPanelMultuplication();
    // Some booster not yet bought is affordable, whatever its price.
    bool AnyBoostersAvailable() const;

  private:
    // Takes the panel's real state into the flag; on a change, hides or offers the button.
    void FollowPanel();
    void PanelChanged(bool wasOpen);
};

}  // namespace game
