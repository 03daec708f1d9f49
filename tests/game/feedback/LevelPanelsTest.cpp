// The wallet's and the settings' objects of a level, as the level's scene data place them: the
// coin label, the debug money tools and the settings panel, driven by taps.
#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>

#include "FeedbackFixture.h"
#include "engine/audio/AudioMixer.h"
#include "engine/ui/DrawItem.h"
#include "engine/ui/DrawList.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextMeasure.h"
#include "engine/ui/Toggle.h"
#include "game/feedback/DebugTextManager.h"
#include "game/money/CurrencyManager.h"
#include "game/money/Money.h"

namespace feedbacktest {
namespace {

// The scene is nothing but two prefab references, so every path the tests look up depends on the
// object names inside those prefabs.
constexpr const char* kLevel =
    R"({"scene":"PanelsLevel","objects":[{"id":"money","prefab":"Level1Money"},{"id":"feedback","prefab":"Level1Feedback"}]})";

class LevelPanels : public FeedbackFixture {
  protected:
    // The developer's tools are on, as `--debug` turns them on.
    void Configure(eng::HeadlessOptions& o) override { o.debugTools = true; }
    // The fixture must be set up before the level loads into it. Just one frame is stepped,
    // because the first test still expects the label's placed "0" at that point.
    void SetUp() override {
        FeedbackFixture::SetUp();
        ASSERT_TRUE(LoadJson("PanelsLevel", kLevel));
        Step();
    }
    std::string CoinLabel() { return Get<eng::Text>("HUD/CoinBar/CoinLabel").text; }
    // Reads the save file instead of asking the wallet, so a match proves that the balance reached
    // the disk. A missing file gives a marker that equals no balance, and a "coins" value that is
    // not a JSON string throws.
    std::string SavedCoins() {
        std::ifstream in(dataDir() / game::SaveSystem::kPlainFileName);
        if (!in) return "<no save>";
        return nlohmann::json::parse(in).at("coins").get<std::string>();
    }
};

TEST_F(LevelPanels, TheCoinLabelShowsTheBalanceAndTheDebugButtonAddsAThousand) {
    EXPECT_EQ(CoinLabel(), "0");  // as placed, until the wallet's first refresh
    runner().StepSeconds(0.1);
    EXPECT_EQ(CoinLabel(), "10");
    TapUi("HUD/DebugPanel/AddThousand");
    // The balance of 10 plus 1000 is 1010; the letter a stands for thousands, so it reads 1.01a.
    // The save keeps the full number.
    EXPECT_EQ(CoinLabel(), "1.01a");
    EXPECT_EQ(SavedCoins(), "1010");

    auto& field = Get<eng::InputField>("HUD/DebugPanel/Amount");
    field.SetText("250000");
    TapUi("HUD/DebugPanel/AddTyped");
    // 1010 + 250000 = 251010, shown as 251.0a, so the last 10 coins are no longer visible in the
    // label.
    EXPECT_EQ(CoinLabel(), "251.0a");
    // Text that is not a number leaves the balance as it was and is reported in the log as an
    // error.
    field.SetText("lots");
    TapUi("HUD/DebugPanel/AddTyped");
    EXPECT_EQ(CoinLabel(), "251.0a");
    EXPECT_TRUE(eng::Debug::Contains(eng::LogLevel::Error,
                                     "Введено недействительное значение для суммы денег."));

    ASSERT_TRUE(game::DebugTextManager::Instance);
    game::DebugTextManager::Instance->ShowMessage("hello");
    EXPECT_EQ(Get<eng::Text>("HUD/DebugPanel/DebugText").text, "hello");
}

TEST_F(LevelPanels, ALargeBalanceShrinksToStayInsideItsBar) {
    const eng::Text& label = Get<eng::Text>("HUD/CoinBar/CoinLabel");
    // The amount has 8 + 77 = 85 digits, about 1.2345678e84. With a for 10^3 and three more zeros
    // a letter, z is 10^78, which leaves 1234567.8 in front of it. The 10 coins already held
    // vanish in the rounding.
    Get<game::CurrencyManager>("CurrencyManager")
        .AddCoins(game::Money("12345678" + std::string(77, '0')));
    runner().StepSeconds(0.3);
    EXPECT_EQ(label.text, "1234567.8z");

    const eng::DrawList drawn = eng::DrawList::Build(engine());
    const eng::DrawItem* item = drawn.Find(Find("HUD/CoinBar/CoinLabel"));
    ASSERT_NE(item, nullptr);
    // The width is measured at the font size of the draw item, not at the label's nominal size.
    // The two checks after it prove that the text really shrank and stopped at or above its
    // minimum size.
    EXPECT_LE(eng::TextMeasure::Current().Width(item->text, item->fontSize), item->rect.width)
        << "drawn at " << item->fontSize;
    EXPECT_LT(label.drawnFontSize(), label.fontSize);
    EXPECT_GE(label.drawnFontSize(), label.minFontSize);
}

// The same level with the debug tools off; the configuration is the only difference from the
// parent class.
class PlayersLevelPanels : public LevelPanels {
  protected:
    void Configure(eng::HeadlessOptions& o) override { o.debugTools = false; }
};

TEST_F(PlayersLevelPanels, APlayersRunShowsNoDebugMoneyPanel) {
    runner().StepSeconds(0.1);
    EXPECT_FALSE(Find("HUD/DebugPanel").activeInHierarchy());
    EXPECT_TRUE(Find("HUD/CoinBar").activeInHierarchy());
    EXPECT_EQ(CoinLabel(), "10");
    // Nothing of it is drawn, and nothing of it takes a tap.
    const eng::DrawList drawn = eng::DrawList::Build(engine());
    const eng::Transform& panel = Find("HUD/DebugPanel").transform();
    // Items that belong to no object are passed over; the others must not lie under the hidden
    // panel.
    for (const eng::DrawItem& item : drawn.items())
        EXPECT_FALSE(item.object && item.object->transform().IsChildOf(panel))
            << item.object->Path();
    TapUi("HUD/DebugPanel/AddThousand");
    // The label refreshes with a delay, so time has to pass before an unchanged "10" proves that
    // the tap added nothing.
    runner().StepSeconds(0.1);
    EXPECT_EQ(CoinLabel(), "10");
}

TEST_F(LevelPanels, TheSettingsPanelOpensAndItsSwitchesTakeTaps) {
    eng::GameObject& panel = Find("SettingsCanvas/SettingsPanel");
    EXPECT_FALSE(panel.activeSelf());
    TapUi("SettingsCanvas/SettingsButton");
    EXPECT_TRUE(panel.activeSelf());
    runner().StepSeconds(0.2);

    TapUi("SettingsCanvas/SettingsPanel/Window/MusicRow/Switch");
    EXPECT_FALSE(Get<eng::Toggle>("SettingsCanvas/SettingsPanel/Window/MusicRow/Switch").isOn());
    // The mixer returns an optional, so a parameter it does not know fails this comparison instead
    // of passing as some default.
    EXPECT_EQ(Get<eng::AudioMixer>("Audio").GetFloat("SetMusic"), -80.0f);
    EXPECT_EQ(eng::PlayerPrefs::GetInt("MusicEnabled"), 0);

    std::vector<std::string> opened;
    eng::Application::SetOpenURLHook([&](const std::string& url) { opened.push_back(url); });
    TapUi("SettingsCanvas/SettingsPanel/Window/Privacy");
    EXPECT_EQ(opened.size(), 1u);

    TapUi("SettingsCanvas/SettingsPanel/Window/Close");
    // Opening shows in the active flag right after the tap, but closing is checked only after 0.3
    // s.
    runner().StepSeconds(0.3);
    EXPECT_FALSE(panel.activeSelf());
}

}  // namespace
}  // namespace feedbacktest
