/*
 * Builds and wires a playable restaurant for tests that tap spots, buy stations and hold the
 * upgrade button. SetUp prepares components, screen size and a starting save; BuildRestaurant then
 * makes the managers, connects them, adds each dish's panels and runs one frame so that all of it
 * starts together. The dish name is the key that joins spots, panels, buttons and records, and the
 * panel lists follow the order of the dishes, so one index serves for all of them. After that,
 * tests act through the finger helpers and read the outcome from panels, wallets and the save
 * file.
 */
#pragma once
// A restaurant built in code for the panel, purchase and upgrade tests: the menu of the kitchen
// tests with a purchase spot and an upgrade spot per dish, both panels per dish on a screen
// canvas, the coin and diamond wallets, the upgrade with its button, the diamond fly, the floor
// with its panel gate and background tap, and a finger to tap with.
#include <string>
#include <vector>

#include "KitchenTestScene.h"
#include "engine/anim/Animator.h"
#include "engine/anim/FeedbackSequence.h"
#include "engine/core/Assets.h"
#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/input/InputSystem.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/platform/Analytics.h"
#include "engine/platform/AtomicFile.h"
#include "engine/platform/Screen.h"
#include "engine/platform/Vibrator.h"
#include "engine/text/LocalizedText.h"
#include "engine/ui/Button.h"
#include "engine/ui/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/Slider.h"
#include "engine/ui/SpriteRenderer.h"
#include "engine/ui/Text.h"
#include "game/feedback/DiamondSplashAnimator.h"
#include "game/feedback/DisavleColliderBackround.h"
#include "game/kitchen/ActivateBuyPanel.h"
#include "game/kitchen/ActivateUpgradePanel.h"
#include "game/kitchen/BackgroundClickHandler.h"
#include "game/kitchen/CookingStationUIManager.h"
#include "game/kitchen/PanelRegistration.h"
#include "game/kitchen/StationPurchaseUIManager.h"
#include "game/kitchen/UpgradeStation.h"
#include "game/kitchen/UpgradeStationButton.h"
#include "game/money/CurrencyConverter.h"
#include "game/money/CurrencyManager.h"
#include "game/money/DiamondManager.h"
#include "game/services/AnalizeFirebase.h"

namespace kitchentest {

// The base for panel tests. SetUp builds nothing, so a test or a derived fixture must call
// BuildRestaurant before using the panel helpers or the pointers at the end of the class.
class PanelScene : public KitchenScene {
  protected:
    static constexpr float kFlight = 0.5f;  // seconds a diamond icon flies

    void SetUp() override {
        KitchenScene::SetUp();
        game::RegisterPanelComponents();
        eng::Screen::SetSize(1080, 1920);
        // A level already under way: its saved coins count.
        game::GameData fresh;
        // Written before any wallet exists, so that the managers find this save when they start.
        fresh.ToTheNextLevel = false;
        game::SaveSystem::SaveGameData(fresh);
    }
    // A player reopening the game: a new engine on the same data folder, nothing built yet.
    void ReopenGame() {
        // Screen size and the durability switch are set again for the new engine, but the starting
        // save is not written again: that would wipe the progress the test wants to find. The
        // pointers from the earlier restaurant must not be used until BuildRestaurant has run
        // again.
        Restart();
        eng::Screen::SetSize(1080, 1920);
        eng::AtomicFile::SetDurable(false);
    }

    // The whole restaurant for these dishes, started by one frame. `coins` is the wallet's
    // starting balance.
    void BuildRestaurant(const std::vector<DishSetup>& setups, const std::string& coins,
                         int maxLevel = 30, int diamondIcons = 2) {
        game::MenuManager& m = BuildMenu(setups, maxLevel);
        m.localizationTableDish = "DishNames";
        eng::Sprite star;
        star.name = "test_star_full";
        // The menu gets the address of the sprite that AddSprite returns, not of the local one,
        // which ends with this function.
        m.activeStarSprite = &eng::Assets::AddSprite(star);
        // A dish named dish_01 gets the key dish_01_name, to be looked up in the table set above.
        for (game::Dish& d : m.dishes) d.nameDishKey = d.nameDish + "_name";

        eng::GameObject& cam = eng::GameObject::Create("Main Camera");
        cam.tag = "MainCamera";
        cam.transform().localPosition = {0, 0, -10};
        // Taking the size as half the view's height, 16 units fill 1920 pixels, which is 120
        // pixels a unit and 9 units across. Spots at x -3, 0 and 3 are therefore in view, while a
        // fourth dish's spot at x 6 would be outside and could not be tapped.
        cam.AddComponent<eng::Camera>().orthographicSize = 8;

        eng::GameObject& canvasObject = Ui("Canvas");
        canvas_ = &canvasObject.AddComponent<eng::Canvas>();

        coinLabel_ = &Ui("CoinLabel", &canvasObject).AddComponent<eng::Text>();
        // The labels are taken out of raycasts so that they do not catch a finger meant for
        // something beneath them.
        coinLabel_->raycastTarget = false;
        wallet_ = &eng::GameObject::Create("Wallet").AddComponent<game::CurrencyManager>();
        wallet_->coins = coins;
        wallet_->coinsText = coinLabel_;

        diamondLabel_ = &Ui("DiamondLabel", &canvasObject).AddComponent<eng::Text>();
        diamondLabel_->raycastTarget = false;
        diamonds_ = &eng::GameObject::Create("Diamonds").AddComponent<game::DiamondManager>();
        diamonds_->diamondsText = diamondLabel_;
        counterPulse_ = &diamondLabel_->gameObject().AddComponent<eng::FeedbackSequence>();
        counterPulse_->steps.push_back(MakeStep(eng::FeedbackStepKind::Scale, 0.1f));

        eng::GameObject& fly = eng::GameObject::Create("DiamondFly");
        animator_ = &fly.AddComponent<game::DiamondSplashAnimator>();
        animator_->countEarnDiamonds = 5;
        animator_->diamondManager = diamonds_;
        animator_->screenSpaceCanvas = canvas_;
        animator_->mainCamera = cam.GetComponent<eng::Camera>();
        animator_->mainDimondPanel = counterPulse_;
        // The number of icons is set apart from countEarnDiamonds, so a test can ask for more,
        // fewer or no icons while the earned amount stays 5.
        for (int i = 0; i < diamondIcons; ++i) {
            eng::GameObject& icon = Ui("DiamondIcon_" + std::to_string(i), &canvasObject);
            icon.AddComponent<eng::Image>().raycastTarget = false;
            // The flight is a single step lasting kFlight, so a test knows how long to step before
            // an icon has arrived.
            icon.AddComponent<eng::FeedbackSequence>().steps.push_back(
                MakeStep(eng::FeedbackStepKind::Activate, kFlight));
            // Icons wait switched off, so none is visible before a flight.
            icon.SetActive(false);
            animator_->diamondIcons.push_back(&icon);
        }

        analytics_ = &eng::GameObject::Create("Analytics").AddComponent<game::AnalizeFirebase>();
        analytics_->menuManager = &m;
        analytics_->currencyManager = wallet_;

        cookingUI_ =
            &eng::GameObject::Create("CookingUI").AddComponent<game::CookingStationUIManager>();
        purchaseUI_ =
            &eng::GameObject::Create("PurchaseUI").AddComponent<game::StationPurchaseUIManager>();
        // The two panel managers point at each other, so both have to exist before either can be
        // wired.
        cookingUI_->menuManager = &m;
        cookingUI_->stationPurchaseUIManager = purchaseUI_;
        purchaseUI_->menuManager = &m;
        purchaseUI_->currencyManager = wallet_;
        purchaseUI_->cookingStationUIManager = cookingUI_;

        upgrade_ = &eng::GameObject::Create("Upgrade").AddComponent<game::UpgradeStation>();
        upgrade_->menuManager = &m;
        upgrade_->currencyManager = wallet_;
        upgrade_->uiManager = cookingUI_;
        upgrade_->analizeFirebase = analytics_;
        upgrade_->diamondAnimator = animator_;

        eng::GameObject& dishPlaces = eng::GameObject::Create("DishPlaces");
        // This has to come after the managers, the upgrade and the animator are made, because
        // AddDishPanels stores pointers to them and adds to their lists.
        for (size_t i = 0; i < m.dishes.size(); ++i)
            AddDishPanels(m.dishes[i], i, canvasObject, dishPlaces);

        // The floor: drawn behind everything, tagged as the background tap's target.
        eng::GameObject& floor = eng::GameObject::Create("Floor");
        floor.tag = "Background";
        floor.AddComponent<eng::SpriteRenderer>().sortingOrder = -100;
        // At 40 by 40 units the floor reaches beyond the view on each side, so a tap that misses
        // the spots and panels still lands on it. Its sorting order of -100 keeps it behind the
        // spots at 10.
        floor.AddComponent<eng::BoxCollider2D>().size = {40, 40};
        auto& gate = floor.AddComponent<game::DisavleColliderBackround>();
        // The gate controls the same collider that the background tap is found by.
        gate.collider2D = floor.GetComponent<eng::BoxCollider2D>();
        background_ = &floor.AddComponent<game::BackgroundClickHandler>();
        background_->uiManager = cookingUI_;
        background_->uiPurchaseManager = purchaseUI_;
        // Must be the same text as the floor's tag above.
        background_->targetTag = "Background";

        // Called when the restaurant is fully wired but not yet started, so an override can use
        // the member pointers and its own objects still start in the same frame as the rest.
        AddBeforeStart();
        KitchenScene::Step();
    }
    // More of the restaurant, made before its first frame so that it starts with the rest.
    virtual void AddBeforeStart() {}

    // World spots sit in a row above the floor's middle; panels are small windows in the
    // bottom-left corner, away from the spots.
    static eng::Vec3 BuySpotAt(size_t i) { return {-3.0f + 3.0f * static_cast<float>(i), 5, 0}; }
    // Three units below the purchase spot of the same dish and three from its neighbours, for i of
    // 0, 1 and 2 at x -3, 0 and 3.
    static eng::Vec3 UpgradeSpotAt(size_t i) {
        return {-3.0f + 3.0f * static_cast<float>(i), 2, 0};
    }

    // Adds everything one dish needs: both spots, the flight's place and both panels. It must be
    // called once per dish in menu order, since BuyPanelOpen, PanelOf and the other helpers use
    // the dish's index for the lists filled here.
    void AddDishPanels(game::Dish& dish, size_t i, eng::GameObject& canvasObject,
                       eng::GameObject& dishPlaces) {
        // The purchase spot is the dish's own buy object; the upgrade spot sits in its group.
        eng::GameObject& buy = *dish.buyStation;
        buy.transform().SetPosition(BuySpotAt(i));
        AddSpotLook(buy);
        auto& buyTap = buy.AddComponent<game::ActivateBuyPanel>();
        buyTap.stationPurchaseUI = purchaseUI_;
        // The spot finds its panel by this name, so it has to match stationName in the record
        // below; the upgrade spot and stationTag pair up in the same way.
        buyTap.panelTag = dish.nameDish;
        buyTap.tapAnimation = &buy.AddComponent<eng::FeedbackSequence>();

        // As a child of the station group, which BuildMenu leaves switched off, this spot cannot
        // be seen or tapped until the dish's stations are shown.
        eng::GameObject& spot =
            eng::GameObject::Create("UpgradeSpot", &dish.stationManager->transform());
        spot.transform().SetPosition(UpgradeSpotAt(i));
        AddSpotLook(spot);
        auto& upTap = spot.AddComponent<game::ActivateUpgradePanel>();
        upTap.uiManager = cookingUI_;
        upTap.panelTag = dish.nameDish;

        // A separate marker rather than the purchase spot itself, so it stays active when that
        // spot is switched off after a purchase.
        eng::GameObject& place = eng::GameObject::Create(dish.nameDish, &dishPlaces.transform());
        place.transform().SetPosition(BuySpotAt(i));
        animator_->dishPositions.push_back(&place.transform());

        game::StationPurchasePanelData record;
        record.stationName = dish.nameDish;
        record.panel = &Window("BuyPanel_" + dish.nameDish, canvasObject);
        record.animationPanelBuy = &PanelSequence(*record.panel);
        record.stationImage = &Ui("Picture", record.panel.get()).AddComponent<eng::Image>();
        record.purchaseCostText = &Label("Price", *record.panel);
        record.nameBuyDishTextLocalizer =
            &Label("Name", *record.panel).gameObject().AddComponent<eng::LocalizedText>();
        // The first dish costs 10 and the others 1500. With the 1000 coins that SpotTaps starts
        // with, dish 0 can be bought and dish 1 cannot.
        record.purchaseCost.SetValue(game::Money(i == 0 ? 10 : 1500));
        eng::GameObject& buyButton = Ui("BuyButton", record.panel.get());
        buyButton.tag = "MainUI";
        buyButton.AddComponent<eng::Image>();
        record.butBuy = &buyButton.AddComponent<eng::Button>();
        // The click is bound by component and method name as text, with the dish name as its
        // argument. The compiler does not check these strings, so renaming the class or the method
        // means changing them here.
        record.butBuy->onClick.AddPersistentCall(purchaseUI_->gameObject(),
                                                 "StationPurchaseUIManager",
                                                 "OnPurchaseButtonClicked", dish.nameDish);
        // The panel record refers to the same two objects as the dish, so a change made through
        // one is seen through the other.
        record.placeActivePurchasePanel = dish.buyStation;
        record.cookingStation = dish.stationManager;
        // The list takes a copy, so the record has to be complete by now; later changes to the
        // local one would not reach the manager.
        purchaseUI_->stationPurchasePanels.push_back(record);

        game::StationPanelPair pair;
        pair.stationTag = dish.nameDish;
        pair.panel = &Window("UpgradePanel_" + dish.nameDish, canvasObject);
        pair.animationPanel = &PanelSequence(*pair.panel);
        // A reference into pair, so filling ui fills the pair. All of it must happen before the
        // pair is copied into the list at the end.
        game::DishUIInfo& ui = pair.dishUIInfo;
        ui.preparationTimeText = &Label("Time", *pair.panel);
        ui.levelText = &Label("Level", *pair.panel);
        ui.upgradeCostText = &Label("Cost", *pair.panel);
        ui.rewardText = &Label("Reward", *pair.panel);
        ui.nameDishTextLocalizer =
            &Label("Name", *pair.panel).gameObject().AddComponent<eng::LocalizedText>();
        // Three stars, to go with the three star levels a DishSetup has by default.
        for (int s = 0; s < 3; ++s)
            ui.starImages.push_back(
                &Ui("Star_" + std::to_string(s), pair.panel.get()).AddComponent<eng::Image>());
        eng::GameObject& bar = Ui("Progress", pair.panel.get());
        eng::GameObject& fill = Ui("Fill", &bar);
        fill.AddComponent<eng::Image>().color = {1, 0.5f, 0, 1};
        auto& slider = bar.AddComponent<eng::Slider>();
        // The cast succeeds because Ui makes its objects with a RectTransform; on an ordinary
        // scene object it would give null.
        slider.fillRect = dynamic_cast<eng::RectTransform*>(&fill.transform());
        ui.progressSlider = &slider;

        eng::GameObject& button = Ui("UpgradeButton", pair.panel.get());
        button.tag = "MainUI";
        auto* rect = dynamic_cast<eng::RectTransform*>(&button.transform());
        // Gives the button a definite area on the screen, which the presses at its centre rely on.
        rect->sizeDelta = {100, 100};
        button.AddComponent<eng::Image>();
        ui.butBuy = &button.AddComponent<eng::Button>();
        auto& hold = button.AddComponent<game::UpgradeStationButton>();
        // The button acts for one dish only, named on the next line, while the upgrade object is
        // shared by all the dishes.
        hold.upgradeStation = upgrade_;
        hold.dishname = dish.nameDish;
        eng::GameObject& bubble = Ui("Bubble", &button);
        auto& bubbleAnimator = bubble.AddComponent<eng::Animator>();
        // The trigger leads to a sequence without steps, so the bubble can be triggered while
        // nothing moves or takes time.
        bubbleAnimator.triggers.push_back({"SHOW", &bubble.AddComponent<eng::FeedbackSequence>()});
        hold.BonusBubble = &bubbleAnimator;
        cookingUI_->stationPanelPairs.push_back(pair);
    }

    static void AddSpotLook(eng::GameObject& spot) {
        // Drawn above the floor, with a tap area of one unit. Spots are three units apart, so
        // their areas do not overlap and a tap at a spot's centre can mean only that spot.
        spot.AddComponent<eng::SpriteRenderer>().sortingOrder = 10;
        spot.AddComponent<eng::BoxCollider2D>().size = {1, 1};
    }
    // A closed panel: a 300 x 300 window in the bottom-left corner that swallows taps.
    static eng::GameObject& Window(const std::string& name, eng::GameObject& canvasObject) {
        eng::GameObject& panel = Ui(name, &canvasObject);
        panel.tag = "MainUI";
        auto* rect = dynamic_cast<eng::RectTransform*>(&panel.transform());
        // With anchors and pivot all at the corner, sizeDelta is the full size and the window
        // covers 0 to 300 on both axes. The windows of all dishes lie on top of each other, so a
        // test should have one open at a time.
        rect->anchorMin = rect->anchorMax = {0, 0};
        rect->pivot = {0, 0};
        rect->sizeDelta = {300, 300};
        // The image keeps its raycast setting, unlike the labels, and that is what makes the
        // window stop a tap.
        panel.AddComponent<eng::Image>();
        panel.SetActive(false);
        return panel;
    }
    // Opens with its first half and closes with its second, ending with the panel switched off.
    static eng::FeedbackSequence& PanelSequence(eng::GameObject& panel) {
        // The Hold step of no length marks where opening ends and closing begins. Each half lasts
        // 0.1 seconds, well within the 0.3 that Settle steps. Deactivate must stay last, or the
        // panel would vanish before its closing scale is played.
        auto& s = panel.AddComponent<eng::FeedbackSequence>();
        s.steps.push_back(MakeStep(eng::FeedbackStepKind::Scale, 0.1f));
        s.steps.push_back(MakeStep(eng::FeedbackStepKind::Hold, 0));
        s.steps.push_back(MakeStep(eng::FeedbackStepKind::Scale, 0.1f));
        s.steps.push_back(MakeStep(eng::FeedbackStepKind::Deactivate, 0));
        return s;
    }
    // Sets just the kind and the duration; the other fields of the step keep their defaults.
    static eng::FeedbackStep MakeStep(eng::FeedbackStepKind kind, float duration) {
        eng::FeedbackStep s;
        s.kind = kind;
        s.duration = duration;
        return s;
    }
    // The final true asks for a UI object, and the casts to RectTransform in this class depend on
    // it. Without a parent the object is a root, as the canvas is.
    static eng::GameObject& Ui(const std::string& name, eng::GameObject* parent = nullptr) {
        return eng::GameObject::Create(name, parent ? &parent->transform() : nullptr, true);
    }
    static eng::Text& Label(const std::string& name, eng::GameObject& parent) {
        auto& t = Ui(name, &parent).AddComponent<eng::Text>();
        t.raycastTarget = false;
        return t;
    }

    void Step(int frames = 1) { KitchenScene::Step(frames); }
    void StepSeconds(double seconds) { runner().StepSeconds(seconds); }

    // A finger on a screen point, one frame per phase.
    eng::InputSystem& input() { return *engine().GetSystem<eng::InputSystem>(); }
    static eng::Vec2 ScreenOf(eng::Vec3 world) {
        // Needs a main camera, so it works only after BuildRestaurant. The depth of the screen
        // point is dropped, as touches have two coordinates.
        eng::Vec3 s = eng::Camera::main()->WorldToScreenPoint(world);
        return {s.x, s.y};
    }
    // The touch is fed before the step so that this very frame handles it. Every phase uses finger
    // 0, which makes Press, MoveTo and Release one continuous touch. After Press the finger stays
    // down, so a test can step time to hold a button and must call Release itself.
    void Press(eng::Vec2 p) {
        input().FeedTouch(0, eng::TouchPhase::Began, p);
        Step();
    }
    void MoveTo(eng::Vec2 p) {
        input().FeedTouch(0, eng::TouchPhase::Moved, p);
        Step();
    }
    void Release(eng::Vec2 p) {
        input().FeedTouch(0, eng::TouchPhase::Ended, p);
        Step();
    }
    // The point is worked out anew for the release, so the press and the release agree as long as
    // the camera has not moved in that frame.
    void TapWorld(eng::Vec3 world) {
        Press(ScreenOf(world));
        Release(ScreenOf(world));
    }
    // Lets a panel's opening or closing half play out.
    void Settle() { StepSeconds(0.3); }

    // A panel that is closing still counts as open, because it is switched off only by the last
    // step of its sequence. Call Settle before expecting false.
    bool BuyPanelOpen(size_t i) {
        return purchaseUI_->stationPurchasePanels[i].panel->activeSelf();
    }
    bool UpgradePanelOpen(size_t i) { return cookingUI_->stationPanelPairs[i].panel->activeSelf(); }
    game::DishUIInfo& PanelOf(size_t i) { return cookingUI_->stationPanelPairs[i].dishUIInfo; }
    game::UpgradeStationButton& ButtonOf(size_t i) {
        // The hold component sits on the same object as the buy button, so it is reached through
        // the button kept in the panel's data.
        return *PanelOf(i).butBuy->gameObject().GetComponent<game::UpgradeStationButton>();
    }
    // Works on components of UI objects only, since the cast needs a RectTransform. A rectangle
    // starting at x 100 and 100 wide has its centre at 150, and the result can go straight to
    // Press.
    static eng::Vec2 CentreOf(eng::Component& c) {
        eng::Rect r;
        auto* rect = dynamic_cast<eng::RectTransform*>(&c.transform());
        eng::RectTransformUtility::ScreenRect(*rect, r);
        return {r.x + r.width / 2, r.y + r.height / 2};
    }
    eng::Vec2 UpgradeButtonCentre(size_t i) { return CentreOf(*PanelOf(i).butBuy); }
    eng::Vec2 BuyButtonCentre(size_t i) {
        return CentreOf(*purchaseUI_->stationPurchasePanels[i].butBuy);
    }
    // The save file as a player's next start would read it.
    static game::GameData Saved() { return game::SaveSystem::LoadGameData(); }

    // These are null until BuildRestaurant sets them, and they own nothing: the objects belong to
    // the engine, so a restart leaves the pointers dangling until the next build.
    eng::Canvas* canvas_ = nullptr;
    eng::Text* coinLabel_ = nullptr;
    eng::Text* diamondLabel_ = nullptr;
    eng::FeedbackSequence* counterPulse_ = nullptr;
    game::CurrencyManager* wallet_ = nullptr;
    game::DiamondManager* diamonds_ = nullptr;
    game::DiamondSplashAnimator* animator_ = nullptr;
    game::AnalizeFirebase* analytics_ = nullptr;
    game::CookingStationUIManager* cookingUI_ = nullptr;
    game::StationPurchaseUIManager* purchaseUI_ = nullptr;
    game::UpgradeStation* upgrade_ = nullptr;
    game::BackgroundClickHandler* background_ = nullptr;
};

// Two dishes on sale, a thousand coins, and the wallet's first refresh done.
class SpotTaps : public PanelScene {
  protected:
    void SetUp() override {
        PanelScene::SetUp();
        BuildRestaurant({{"dish_01"}, {"dish_02"}}, "1000");
        StepSeconds(0.2);
    }
    // Closes both kinds of panel and lets the closing halves finish, so that every panel is
    // switched off, and no longer in the way of a tap, when this returns.
    void CloseAll() {
        purchaseUI_->CloseAllBuyedPanels();
        cookingUI_->CloseAllUpgradePanels();
        Settle();
    }
};

}  // namespace kitchentest
