#pragma once
// The first level's tip-coin tutorial: until a tip coin has been collected on this installation,
// every tip offer at a table without a coin drops one; the first coin gets an arrow, a fader and
// a draw order above the fader, and collecting any coin completes the tutorial.
#include <cstdint>

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"

namespace game {

class CoinsDropManager;
class Table;

class TipsTutorialManager : public eng::Behaviour {
  public:
    static constexpr const char* kCompletedKey = "TipsTutorialCompleted";
    // The marked coin draws here, above the fader (which must draw below it).
    static constexpr int32_t kRaisedOrder = 100;

    // Editor data.
    eng::Ref<CoinsDropManager> coinsDropManager;
    eng::Ref<eng::GameObject> tipArrow;
    eng::Ref<eng::GameObject> Fader;
    int32_t postTutorialDropChancePercent = 15;

    // The marked coin and the draw orders it had.
    int32_t coin_order = 0;
    int32_t number_order = 0;
    eng::Ref<eng::GameObject> tutor_coin;

    void Fields(eng::FieldVisitor& v) override;
    void Start() override;
    void OnDestroy() override;

    bool IsTutorialCompleted() const;
    void ShowTipArrow(Table* table, eng::GameObject* coin);
    void CompleteTutorial(Table* table);

  private:
    void Unsubscribe();
    uint64_t droppedListener_ = 0;
    uint64_t clearedListener_ = 0;
};

}  // namespace game
