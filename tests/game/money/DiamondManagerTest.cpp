// The diamond wallet: where its count starts, what each change saves and shows, and the ends of
// the count.
#include <gtest/gtest.h>

#include <limits>

#include "EngineFixture.h"
#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/platform/AtomicFile.h"
#include "engine/ui/Text.h"
#include "game/core/GameDataManager.h"
#include "game/core/SaveSystem.h"
#include "game/money/DiamondManager.h"

namespace {

using game::DiamondManager;

// Fixture for the wallet tests. The save system's state and the OnDiamondsChanged listeners are
// static and outlive an engine, so they are reset on both sides of a test. `label_` points at a
// Text owned by the engine and is usable only after Open.
class DiamondWallet : public EngineFixture {
  protected:
    void SetUp() override {
        EngineFixture::SetUp();
        game::SaveSystem::ResetStatics();
        eng::AtomicFile::SetDurable(false);
        DiamondManager::OnDiamondsChanged.Clear();
    }
    void TearDown() override {
        EngineFixture::TearDown();
        game::SaveSystem::ResetStatics();
        // The range test adds a listener that captures a local counter by reference, so it must be
        // dropped before another test can raise the event.
        DiamondManager::OnDiamondsChanged.Clear();
    }
    // The level opens after the loading scene read a save holding `saved` diamonds.
    DiamondManager& Open(int32_t editorCount, int32_t saved) {
        game::GameData data;
        data.diamonds = saved;
        EXPECT_TRUE(game::SaveSystem::SaveGameData(data));
        eng::GameObject::Create("GameDataManager").AddComponent<game::GameDataManager>();
        // The first step starts the data manager, RunPending carries out the read waiting on the
        // workers, and the second step lets the result arrive. The wallet is created only
        // afterwards, so it starts with the save already in memory.
        Step();
        engine().workers().RunPending();
        Step();
        label_ = &eng::GameObject::Create("Label", nullptr, true).AddComponent<eng::Text>();
        auto& w = eng::GameObject::Create("Diamonds").AddComponent<DiamondManager>();
        // The fields are filled in before the next Step, because the wallet picks its starting
        // count when it starts.
        w.diamonds = editorCount;
        w.diamondsText = label_;
        Step();
        return w;
    }
    static int32_t SavedCount() { return game::SaveSystem::LoadGameData().diamonds; }
    eng::Text* label_ = nullptr;
};

TEST_F(DiamondWallet, StartsFromASavedCountAboveZeroElseTheEditorCount) {
    // A saved 0 counts as nothing saved: {5, 0} starts at the editor's 5, while {5, 3} lets the
    // saved 3 win.
    const struct { int32_t editor, saved, starts; } cases[] = {{5, 0, 5}, {5, 3, 3}, {0, 0, 0}};
    for (const auto& c : cases) {
        Restart();
        game::SaveSystem::ResetStatics();
        eng::AtomicFile::SetDurable(false);
        // Without this, the message logged by the {5, 0} case would still be found in the {5, 3}
        // case, which expects it to be absent.
        eng::Debug::ClearRecords();
        DiamondManager& w = Open(c.editor, c.saved);
        EXPECT_EQ(w.GetCurrentDiamonds(), c.starts) << c.editor << "/" << c.saved;
        EXPECT_EQ(eng::Debug::Contains(eng::LogLevel::Info,
                                       "Нет сохраненного значения алмазов или значение равно 0."),
                  c.saved == 0);
        // The label is not written at the start itself; the count shows up within the next 0.2
        // seconds.
        EXPECT_EQ(label_->text, "");
        runner().StepSeconds(0.2);
        EXPECT_EQ(label_->text, std::to_string(c.starts));
    }
}

TEST_F(DiamondWallet, EveryChangeIsSavedAndTheCountStaysWithinItsRange) {
    DiamondManager& w = Open(0, 10);
    int raised = 0;
    DiamondManager::OnDiamondsChanged.Add([&] { ++raised; });
    constexpr int32_t kMax = std::numeric_limits<int32_t>::max();

    w.AddDiamondsSplashAnim(12);  // a flying diamond shows it when it lands
    EXPECT_EQ(SavedCount(), 22);
    EXPECT_EQ(label_->text, "");
    w.UpdateDiamondsUI();
    EXPECT_EQ(label_->text, "22");

    // The cases run in order on one wallet that holds 22. 22 + 8 is 30, 30 - 31 stops at 0, and 0
    // + kMax reaches the top, where adding 1, adding kMax and subtracting -5 all leave it. Adding
    // the int32 minimum to kMax gives -1, which stops at 0.
    const struct {
        void (DiamondManager::*change)(int32_t);
        int32_t amount, expected;
    } cases[] = {{&DiamondManager::AddDiamonds, 8, 30},
                 {&DiamondManager::SubtractDiamonds, 31, 0},
                 {&DiamondManager::AddDiamonds, kMax, kMax},
                 {&DiamondManager::AddDiamonds, 1, kMax},
                 {&DiamondManager::AddDiamondsSplashAnim, kMax, kMax},
                 {&DiamondManager::SubtractDiamonds, -5, kMax},
                 {&DiamondManager::AddDiamonds, std::numeric_limits<int32_t>::min(), 0}};
    for (const auto& c : cases) {
        (w.*c.change)(c.amount);
        EXPECT_EQ(w.GetCurrentDiamonds(), c.expected) << c.amount;
        EXPECT_EQ(SavedCount(), c.expected) << c.amount;
    }
    EXPECT_EQ(label_->text, "0");
    // One splash change plus the seven cases. Changes that the limits leave without effect raise
    // the event too, and UpdateDiamondsUI does not.
    EXPECT_EQ(raised, 8);
    w.AddDiamondsDebug();
    EXPECT_EQ(SavedCount(), 100);
    // The comparison includes the exact count: 100 diamonds are enough for a price of 100.
    EXPECT_TRUE(w.HasEnoughDiamonds(100));
    EXPECT_FALSE(w.HasEnoughDiamonds(101));

    // A missing label costs only the display: the change logs an error, and 100 + 1 is still
    // saved.
    w.diamondsText = nullptr;
    w.AddDiamonds(1);
    EXPECT_TRUE(eng::Debug::Contains(eng::LogLevel::Error, "diamond label"));
    EXPECT_EQ(SavedCount(), 101);
}

}  // namespace
