#pragma once
// The diamond wallet of a level scene: the diamond count, started from the save (or the scene's
// starting value), saved at once after every change and shown on the diamond label. Diamonds
// come from stars and finished levels and are the one thing a level change carries over.
#include <cstdint>

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"

namespace eng {
class Text;
}

namespace game {

class DiamondManager : public eng::Behaviour {
  public:
    static constexpr float kFirstRefreshDelay = 0.2f;
    static constexpr int32_t kDebugDiamonds = 100;

    // Raised last in every change.
    static inline eng::Event<> OnDiamondsChanged;

    // Editor data: the starting count when the save holds none above 0; then the count.
    int32_t diamonds = 0;
    eng::Ref<eng::Text> diamondsText;

    void Fields(eng::FieldVisitor& v) override;
    void Start() override;

    // Every change keeps the count between 0 and the largest 32-bit count: a count that would
    // pass either end stops there instead of wrapping round.
    void AddDiamonds(int32_t amount);
    // Credits without touching the label: a flying diamond refreshes it when it arrives.
    void AddDiamondsSplashAnim(int32_t amount);
    void SubtractDiamonds(int32_t amount);
    bool HasEnoughDiamonds(int32_t amount) const { return diamonds >= amount; }
    int32_t GetCurrentDiamonds() const { return diamonds; }
    void AddDiamondsDebug();

    void UpdateDiamondsUI();
    void SaveDiamondsGame();
    void LoadDiamondsGame();

    // a + b, kept within 0 and the 32-bit maximum.
    static int32_t SaturatedSum(int64_t a, int64_t b);

  private:
    void Changed(bool refreshLabel);
    eng::Routine FirstRefresh();
};

}  // namespace game
