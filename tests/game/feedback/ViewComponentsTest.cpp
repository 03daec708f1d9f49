// The small view components: the depth-by-height rule, the panel gate, the coin splash, the
// frame-rate and screen-sleep settings, the link button, the debug tools and the panel stretch.
#include <gtest/gtest.h>

#include "FeedbackFixture.h"
#include "engine/anim/FeedbackSequence.h"
#include "engine/core/Time.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/SpriteRenderer.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextRenderer.h"
#include "game/feedback/ActivateSplashCoin.h"
#include "game/feedback/AddDebugMoney.h"
#include "game/feedback/DebugTextManager.h"
#include "game/feedback/MaxFrameRate.h"
#include "game/feedback/OpenLinkScript.h"
#include "game/feedback/PanelStretch.h"
#include "game/feedback/SortingOrderFix.h"

namespace feedbacktest {
namespace {

using eng::Debug;
using eng::GameObject;
using game::DisavleColliderBackround;
using game::Money;

class ViewComponents : public FeedbackFixture {};

// Each expected order is 5000 minus the object's height rounded to a whole number, with halves
// going to the even neighbour: 2.5 counts as 2 and gives 4998, 3.5 counts as 4 and gives 4996, and
// -1.5 counts as -2 and gives 5002.
TEST_F(ViewComponents, LowerObjectsDrawInFront) {
    const struct {
        float y;
        int order;
    } cases[] = {{1.2f, 4999},  {2.5f, 4998}, {3.5f, 4996}, {-0.5f, 5000},
                 {-1.5f, 5002}, {0.4f, 5000}, {-0.4f, 5000}};
    // The renderer sits on a child; the height is the component's own object's.
    GameObject& coin = GameObject::Create("Coin");
    GameObject& art = GameObject::Create("Art", &coin.transform());
    // Ten units up keeps the two heights apart: reading the renderer's own height in the first
    // case would round 11.2 to 11 and give 4989 rather than 4999.
    art.transform().localPosition = {0, 10, 0};
    auto& sprite = art.AddComponent<eng::SpriteRenderer>();
    auto& fix = coin.AddComponent<game::SortingOrderFix>();
    fix.spriteRenderer = &sprite;
    fix.sortingOrderBase = 5000;
    fix.SetEnabled(false);  // still applies the rule when asked
    for (const auto& c : cases) {
        coin.transform().localPosition = {3, c.y, 0};
        fix.SetSorting();
        EXPECT_EQ(sprite.sortingOrder, c.order) << c.y;
    }
    // The offset alone separates two objects at the same height; the sum wraps in 32 bits.
    fix.offset = 1;
    // The coin still stands at -0.4 from the last case, which counts as 0, so the sum is 5000 - 0
    // - 1.
    fix.SetSorting();
    EXPECT_EQ(sprite.sortingOrder, 4999);
    EXPECT_EQ(game::SortingOrderFix::OrderFor(-1.0f, INT32_MAX, 0), INT32_MIN);
    // A height too large for 32 bits counts as INT32_MAX before it is subtracted from the base 0.
    EXPECT_EQ(game::SortingOrderFix::OrderFor(1e12f, 0, 0), -INT32_MAX);
    // Nothing happens between calls.
    coin.transform().localPosition = {0, -50, 0};
    Step(3);
    EXPECT_EQ(sprite.sortingOrder, 4999);
}

TEST_F(ViewComponents, PanelGateTogglesThreeTenthsAfterEachRequest) {
    EXPECT_FALSE(DisavleColliderBackround::CanOpenPanels);  // no gate has started yet
    GameObject& bg = GameObject::Create("Background");
    auto& collider = bg.AddComponent<eng::BoxCollider2D>();
    collider.size = {10, 18};
    auto& gate = bg.AddComponent<DisavleColliderBackround>();
    gate.collider2D = &collider;
    Step();
    EXPECT_TRUE(DisavleColliderBackround::CanOpenPanels);

    // Two requests 0.1 s apart: closed from 0.3 s to 0.4 s after the first, then open again.
    const float dt = 0.05f;
    // Adding 0.5 before the cast rounds to the nearest number of frames; a quotient just below a
    // whole number, as float division can give, would otherwise lose a frame.
    auto stepFor = [&](float seconds) {
        for (int i = 0; i < static_cast<int>(seconds / dt + 0.5f); ++i) runner().StepFrame(dt);
    };
    // Each request runs its own 0.3 s delay and then flips the gate, so the second neither
    // restarts nor cancels the first. The checks at 0.25, 0.35 and 0.45 s lie one frame away from
    // the flips, which keeps float error from deciding the result.
    gate.InvokeDisableOnEnableColliderBackRound();
    stepFor(0.1f);
    gate.InvokeDisableOnEnableColliderBackRound();
    stepFor(0.15f);  // 0.25 s after the first
    EXPECT_TRUE(DisavleColliderBackround::CanOpenPanels);
    stepFor(0.1f);  // 0.35 s
    EXPECT_FALSE(DisavleColliderBackround::CanOpenPanels);
    EXPECT_FALSE(collider.enabled());
    EXPECT_EQ(eng::Physics2D::OverlapPoint({0, 0}), nullptr);  // the background takes no taps
    stepFor(0.1f);                                             // 0.45 s
    EXPECT_TRUE(DisavleColliderBackround::CanOpenPanels);
    // The same point, the centre of the box, hits again, so the miss above came from the disabled
    // collider and not from where the tap lands.
    EXPECT_EQ(eng::Physics2D::OverlapPoint({0, 0}), &collider);

    // The flag outlives the scene; the next scene's gate sets it again when it starts.
    gate.InvokeDisableOnEnableColliderBackRound();
    stepFor(0.35f);
    ASSERT_FALSE(DisavleColliderBackround::CanOpenPanels);
    ASSERT_TRUE(LoadJson("Next", R"({"objects":[{"name":"Other"}]})"));
    Step();
    EXPECT_FALSE(DisavleColliderBackround::CanOpenPanels);
}

TEST_F(ViewComponents, CoinSplashShowsTheShortAmountAndPlays) {
    GameObject& splash = GameObject::Create("Splash");
    auto& label = splash.AddComponent<eng::TextRenderer>();
    auto& anim = splash.AddComponent<eng::FeedbackSequence>();
    // One step of 0.5 s gives the sequence some length, and no frame runs between the start and
    // the checks, so it must still be playing.
    anim.steps.push_back({});
    anim.steps.back().duration = 0.5f;
    auto& coin = splash.AddComponent<game::ActivateSplashCoin>();
    coin.textReward = &label;
    coin.splashFeedback = &anim;
    coin.StartAnimSplashReward(Money(12345));
    // 12345 is 12.345 thousands; the label keeps two decimals, and the last 5 does not raise them
    // to 12.35.
    EXPECT_EQ(label.text, "12.34a");
    EXPECT_EQ(anim.playCount(), 1);
    EXPECT_EQ(anim.state(), eng::FeedbackSequence::State::Playing);
}

TEST_F(ViewComponents, FrameRateAndScreenSleepFollowTheApplication) {
    GameObject::Create("Systems").AddComponent<game::MaxFrameRate>();
    // Adding the component changes nothing yet; the rate is set in the first frame.
    EXPECT_EQ(eng::Application::targetFrameRate(), -1);
    Step();
    EXPECT_EQ(eng::Application::targetFrameRate(), 60);
    EXPECT_EQ(eng::Screen::sleepTimeout(), eng::Screen::NeverSleep);
    // The screen is kept awake just while the application runs: pausing and quitting hand the
    // timeout back to the system, and resuming takes it again.
    engine().Pause();
    EXPECT_EQ(eng::Screen::sleepTimeout(), eng::Screen::SystemSetting);
    engine().Resume();
    EXPECT_EQ(eng::Screen::sleepTimeout(), eng::Screen::NeverSleep);
    engine().Quit();
    EXPECT_EQ(eng::Screen::sleepTimeout(), eng::Screen::SystemSetting);
}

TEST_F(ViewComponents, LinkButtonOpensItsUrlThroughThePlatform) {
    std::vector<std::string> opened;
    // The hook notes each URL it is given, so comparing the whole vector also proves that one tap
    // opens the link once.
    eng::Application::SetOpenURLHook([&](const std::string& url) { opened.push_back(url); });
    ASSERT_TRUE(LoadJson("Links", R"({"objects":[
      {"name":"Canvas","rect":{},"components":[{"type":"Canvas"}],"children":[
        {"id":"link","name":"Privacy","rect":{"sizeDelta":[300,100]},"components":[
          {"type":"Image"},
          {"type":"OpenLinkScript","fields":{"url":"https://example.org/privacy"}},
          {"type":"Button","fields":{"onClick":[{"target":{"ref":"link"},"component":"OpenLinkScript","method":"OpenLink"}]}}]}]}]})"));
    Step();
    TapUi("Canvas/Privacy");
    EXPECT_EQ(opened, std::vector<std::string>{"https://example.org/privacy"});
    EXPECT_EQ(eng::Application::lastOpenedURL(), "https://example.org/privacy");
}

TEST_F(ViewComponents, DebugTextIsOnePerScene) {
    GameObject& a = Ui("DebugA");
    auto& textA = a.AddComponent<eng::Text>();
    auto& first = a.AddComponent<game::DebugTextManager>();
    first.debugText = &textA;
    GameObject& b = Ui("DebugB");
    b.AddComponent<game::DebugTextManager>();
    Step();
    EXPECT_EQ(game::DebugTextManager::Instance.get(), &first);
    EXPECT_EQ(engine().FindByPath("DebugB"), nullptr);  // the second copy removed its object

    game::DebugTextManager::Instance->ShowMessage("tip dropped");
    EXPECT_EQ(textA.text, "tip dropped");
    game::DebugTextManager::Instance->ClearMessage();
    EXPECT_EQ(textA.text, "");

    // Not carried into the next scene.
    ASSERT_TRUE(LoadJson("Next", R"({"objects":[{"name":"Other"}]})"));
    // Checked straight after the load, with no frame in between, so the handle must already be
    // empty.
    EXPECT_FALSE(game::DebugTextManager::Instance);
}

TEST_F(ViewComponents, PanelStretchGrowsToTheTargetWidthOnly) {
    GameObject& tip = Ui("Tooltip");
    auto& rect = static_cast<eng::RectTransform&>(tip.transform());
    rect.sizeDelta = {498, 40};
    auto& stretch = tip.AddComponent<game::PanelStretch>();
    stretch.panel = &rect;
    Step();
    // Growth is 5 units a second, so a full second from 498 would pass the target of 500 and has
    // to be cut off there.
    runner().StepFrame(1.0f);
    EXPECT_EQ(rect.sizeDelta.x, 500.0f);  // not 503
    EXPECT_EQ(rect.sizeDelta.y, 40.0f);

    // Four steps of 0.5 s make 2 s of growth: 100 + 2 * 5 = 110.
    rect.sizeDelta = {100, 40};
    for (int i = 0; i < 4; ++i) runner().StepFrame(0.5f);
    EXPECT_FLOAT_EQ(rect.sizeDelta.x, 110.0f);

    rect.sizeDelta = {640, 40};  // wider than the target: left alone
    runner().StepFrame(1.0f);
    EXPECT_EQ(rect.sizeDelta.x, 640.0f);

    // Without a panel: one error at start, then silence.
    Ui("Lonely").AddComponent<game::PanelStretch>();
    // Cleared after the component is added but before its first frame, so the count includes what
    // its start logs.
    Debug::ClearRecords();
    Step(5);
    int errors = 0;
    for (const auto& r : Debug::Records()) errors += r.level == eng::LogLevel::Error ? 1 : 0;
    EXPECT_EQ(errors, 1);
    EXPECT_TRUE(Debug::Contains(eng::LogLevel::Error, "PanelStretch"));
}

// Wires the debug tool to an amount field and a wallet, then runs a frame so that the components
// have started before a test sets balances by hand. The pointers own nothing; the components
// belong to their objects.
class DebugMoney : public FeedbackFixture {
  protected:
    void SetUp() override {
        FeedbackFixture::SetUp();
        GameObject& wallet = GameObject::Create("Wallet");
        wallet_ = &wallet.AddComponent<game::CurrencyManager>();
        wallet_->coins = "500";
        GameObject& field = Ui("Amount");
        input_ = &field.AddComponent<eng::InputField>();
        tool_ = &field.AddComponent<game::AddDebugMoney>();
        tool_->moneyInputField = input_;
        tool_->currencyManager = wallet_;
        Step();
    }
    game::CurrencyManager* wallet_ = nullptr;
    eng::InputField* input_ = nullptr;
    game::AddDebugMoney* tool_ = nullptr;
};

TEST_F(DebugMoney, TypedAmountsAreAddedOrLogged) {
    // An amount may have spaces around it and a sign, and a negative one is taken off: 500 - 100 =
    // 400. Letters, a decimal point and an empty field are refused. "+0" leaves 500 just as a
    // refusal does, so the error column is what tells them apart.
    const struct {
        const char* typed;
        int balance;
        bool error;
    } cases[] = {
        {"  250 ", 750, false}, {"-100", 400, false}, {"12a", 500, true},
        {"", 500, true},        {"+0", 500, false},   {"1.5", 500, true},
    };
    for (const auto& c : cases) {
        wallet_->actualCoins = 500;
        Debug::ClearRecords();
        input_->SetText(c.typed);
        tool_->OnAddMoneyButtonClicked();
        EXPECT_EQ(wallet_->GetCurrentCoins(), c.balance) << c.typed;
        EXPECT_EQ(Debug::Contains(eng::LogLevel::Error,
                                  "Введено недействительное значение для суммы денег."),
                  c.error)
            << c.typed;
    }
    // Larger than any machine integer.
    wallet_->actualCoins = 0;
    // Thirty digits, while a signed 64-bit integer holds at most nineteen, so both the parsing and
    // the sum must work on big numbers.
    input_->SetText("123456789012345678901234567890");
    tool_->OnAddMoneyButtonClicked();
    EXPECT_EQ(wallet_->coins, "123456789012345678901234567890");
}

}  // namespace
}  // namespace feedbacktest
