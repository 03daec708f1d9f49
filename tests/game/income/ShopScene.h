/*
 * Assembles a whole booster shop in code on top of the kitchen scene and offers tests finger taps
 * and readings of what is on show. SetUp registers the income components and writes string tables,
 * then a test fills the booster list and calls Open. The Add methods run before the components
 * start, and each stores pointers that later ones wire up, so their order is fixed. The shop, the
 * recommendation, the indicators and the wallet end up linked to one another, and a purchase or a
 * change of balance can be followed through all of them.
 */
#pragma once
// The panel restaurant of the kitchen tests with the booster side added: four closed tables, a
// chef roster of three slots (each a chef of speed 5 with a gift box), the booster shop with its
// scroll list, button template and all-bought panel, the recommendation button beside the shop
// panel, the affordability indicators with their two looks and the booster badge, all wired to
// the wallet as a level wires them. A test sets the booster list (and a save) before Open.
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/core/Cloner.h"
#include "engine/text/Localization.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/ScrollRect.h"
#include "game/chefs/ChefAI.h"
#include "game/chefs/ChefManager.h"
#include "game/clients/QueueController.h"
#include "game/income/BoosterButtonUI.h"
#include "game/income/BoosterRecommendationManager.h"
#include "game/income/IncomeRegistration.h"
#include "game/income/MultiplicatorManager.h"
#include "game/kitchen/UpgradeButtonColorManager.h"
#include "tests/game/kitchen/PanelTestScene.h"

namespace incometest {

using game::BoosterType;

// One booster of a test's list.
struct Booster {
    // Dish and value have defaults, so a booster that needs neither is written with just its kind
    // and cost.
    Booster(BoosterType k, std::string c, std::string d = {}, float v = 1)
        : kind(k), cost(std::move(c)), dish(std::move(d)), value(v) {}
    BoosterType kind;
    std::string cost;
    std::string dish;
    // Becomes the entry's universalValueForQuantity.
    float value;
};

// The pointers below are null until Open has built the scene, so the reading and tapping helpers
// are for use after it. The settings are for use before it.
class ShopScene : public kitchentest::PanelScene {
  protected:
    static constexpr int kTables = 4;
    static constexpr int kChefSlots = 3;
    static constexpr float kChefSpeed = 5;

    void SetUp() override {
        PanelScene::SetUp();
        game::RegisterIncomeComponents();  // the shop clones its button template
        // Comes after the base SetUp, since the tables are written into the test's data folder.
        WriteBoosterTables();
    }
    void TearDown() override {
        PanelScene::TearDown();
        // The localization root is static and points into this test's folder, so it must not stay
        // set for the next test.
        eng::Localization::Reset();
    }

    // The booster list and the shop's tuning, read by Open.
    std::vector<Booster> boosters;
    // Handed to the shop as decreaseTimeMultipliers. With the default, two entries are available.
    std::vector<float> divisors{2, 2};
    int allRewardFactor = 2;
    bool recommendationOn = true;

    // Builds and starts the restaurant with two dishes on sale, with `coins` as the wallet's
    // starting balance, and lets the wallet's first refresh run.
    void Open(const std::string& coins) {
        BuildRestaurant({{"dish_01"}, {"dish_02"}}, coins);
        StepSeconds(0.2);
    }
    // A level under way whose save holds these bought boosters and this balance.
    void SaveBought(std::vector<int32_t> ids, const std::string& coins = "") {
        // Starts from the stored game and replaces just the bought ids and the balance, so the
        // rest of the save stays as it was. The balance is replaced even when the argument is left
        // out.
        game::GameData data = game::SaveSystem::LoadGameData();
        data.multiplicatorSaveData.usedBoosterIDs = std::move(ids);
        data.coins = coins;
        LoadSave(data);
    }

    // The shop needs the queue and the chefs, the recommendation needs the shop and its panel, and
    // the indicators need the shop. Moving a call up would wire in a null pointer.
    void AddBeforeStart() override {
        AddTables();
        AddChefs();
        AddShop();
        AddRecommendation();
        AddIndicators();
    }

    void AddTables() {
        eng::GameObject& root = eng::GameObject::Create("Queue");
        queue_ = &root.AddComponent<game::QueueController>();
        for (int i = 0; i < kTables; ++i) {
            eng::GameObject& seat = eng::GameObject::Create("Seat_" + std::to_string(i));
            game::Table table;
            table.Position = &seat.transform();
            // The list stores a copy of the table, but the seat it points to is a scene object
            // that outlives this loop. IsOpen keeps its default, and the tables count as closed.
            queue_->tables.push_back(table);
        }
    }

    void AddChefs() {
        eng::GameObject& root = eng::GameObject::Create("Chefs");
        chefs_ = &root.AddComponent<game::ChefManager>();
        chefs_->baseChefSpeed = kChefSpeed;
        for (int i = 0; i < kChefSlots; ++i) {
            eng::GameObject& chef = eng::GameObject::Create("Chef_" + std::to_string(i));
            chef.AddComponent<game::ChefAI>();
            // Chef and gift box both start hidden, so whatever appears later was switched on by
            // the game.
            chef.SetActive(false);
            eng::GameObject& box = eng::GameObject::Create("GiftBox_" + std::to_string(i));
            box.SetActive(false);
            game::ChefPrefabData slot;
            // The slot refers to an object already in the scene, which is why chef() can read the
            // working chef straight from it.
            slot.chefPrefab = &chef;
            slot.giftBox = &box;
            chefs_->chefPrefabData.push_back(slot);
        }
    }

    void AddShop() {
        eng::GameObject& canvasObject = canvas_->gameObject();
        shopPanel_ = &Ui("BoosterPanel", &canvasObject);
        Stretch(*shopPanel_);
        eng::GameObject& scroll = Ui("ScrollView", shopPanel_);
        Stretch(scroll);
        content_ = &Ui("Content", &scroll);
        dynamic_cast<eng::RectTransform*>(&content_->transform())->sizeDelta = {600, 1500};
        content_->AddComponent<eng::LayoutGroup>().spacing = 10;
        scroll.AddComponent<eng::ScrollRect>().content =
            dynamic_cast<eng::RectTransform*>(&content_->transform());
        allBought_ = &Ui("AllBoostersPurchasedPanel", shopPanel_);
        // Hidden from the start, so AllBoughtShown turns true only once something shows the panel.
        allBought_->SetActive(false);

        // The template: root with its look, a buy button, the price, the picture and two texts.
        eng::GameObject& button = Ui("BoosterButton", shopPanel_);
        dynamic_cast<eng::RectTransform*>(&button.transform())->sizeDelta = {500, 120};
        auto& ui = button.AddComponent<game::BoosterButtonUI>();
        // The root is its own main object, so hiding the button hides its price, picture and texts
        // with it.
        ui.buttonMain = &button;
        eng::GameObject& buy = Ui("Buy", &button);
        auto* rect = dynamic_cast<eng::RectTransform*>(&buy.transform());
        rect->sizeDelta = {100, 100};
        buy.AddComponent<eng::Image>();
        ui.buttonBuy = &buy.AddComponent<eng::Button>();
        ui.costText = &Label("Cost", buy);
        ui.boosterImage = &Ui("Picture", &button).AddComponent<eng::Image>();
        // The picture takes no taps and so cannot catch one meant for the buy button.
        ui.boosterImage->raycastTarget = false;
        ui.descriptionText = &Label("Description", button);
        // The localizer sits on the same object as the text it fills in. The effect text below is
        // built the same way.
        ui.descriptionTextLocalizer =
            &ui.descriptionText->gameObject().AddComponent<eng::LocalizedText>();
        ui.effectText = &Label("Effect", button);
        ui.effectTextLocalizer = &ui.effectText->gameObject().AddComponent<eng::LocalizedText>();
        // The template stays switched off and serves only as the source for clones.
        button.SetActive(false);

        // The shop component lives on an object of its own, outside the panel, so it stays active
        // while the panel is closed.
        eng::GameObject& shopObject = eng::GameObject::Create("Shop");
        shop_ = &shopObject.AddComponent<game::MultiplicatorManager>();
        click_ = &shopObject.AddComponent<eng::AudioSource>();
        eng::AudioClip clip;
        clip.name = "test_click";
        clip.length = 0.2f;
        // The source points at the copy held by the asset store, because the local clip is gone
        // when this method returns.
        click_->clip = &eng::Assets::AddClip(clip);
        shop_->audioClickBut = click_;
        shop_->buttonPrefab = &button;
        shop_->buttonsParent = &content_->transform();
        shop_->localizationTableName = "BoosterStrings";
        shop_->scrollList = &scroll;
        shop_->allBoostersPurchasedPanel = allBought_;
        shop_->queueController = queue_;
        shop_->chefManager = chefs_;
        shop_->currencyManager = wallet_;
        shop_->menuManager = &menu();
        shop_->upgradeStation = upgrade_;
        shop_->increaseInPriceForAllDishes = allRewardFactor;
        shop_->decreaseTimeMultipliers = divisors;
        // Entries keep the order of the test's list, so index i means the same booster in
        // boosters, in entry() and in TapBuy.
        for (size_t i = 0; i < boosters.size(); ++i)
            shop_->buttons.push_back(Entry(boosters[i], i));
        shopPanel_->SetActive(false);
    }

    // Anchors at opposite corners with no extra size make the object fill its parent. It needs an
    // object whose transform is a RectTransform, as those made by Ui are here.
    static void Stretch(eng::GameObject& go) {
        auto* rect = dynamic_cast<eng::RectTransform*>(&go.transform());
        rect->anchorMin = {0, 0};
        rect->anchorMax = {1, 1};
        rect->sizeDelta = {0, 0};
    }
    // Texts and picture follow the index: entry 2 gets desc_2, effect_2 and test_booster_2. The
    // string tables hold indexes 0 to 5, so a list of more than six needs more lines in
    // WriteBoosterTables.
    static game::MultiplicatorButtonData Entry(const Booster& b, size_t i) {
        game::MultiplicatorButtonData e;
        e.descripyionBooster = "test booster " + std::to_string(i);
        e.cost.SetValue(game::Money(b.cost));
        e.boosterType = b.kind;
        e.boosterSprite = &Picture("test_booster_" + std::to_string(i));
        e.descriptionKey = "desc_" + std::to_string(i);
        e.effectKey = "effect_" + std::to_string(i);
        e.specificDishName = b.dish;
        e.universalValueForQuantity = b.value;
        return e;
    }
    // Returns the sprite already registered under this name, or adds it once. A name therefore
    // keeps one address, and tests can compare sprites by pointer.
    static const eng::Sprite& Picture(const std::string& name) {
        if (const eng::Sprite* s = eng::Assets::GetSprite(name)) return *s;
        eng::Sprite s;
        s.name = name;
        return eng::Assets::AddSprite(s);
    }

    void AddRecommendation() {
        eng::GameObject& canvasObject = canvas_->gameObject();
        eng::GameObject& root = Ui("Recommendation", &canvasObject);
        auto* rect = dynamic_cast<eng::RectTransform*>(&root.transform());
        // Anchor and pivot both sit at the bottom right corner, so the 200 by 200 box lies fully
        // inside the canvas.
        rect->anchorMin = rect->anchorMax = {1, 0};
        rect->pivot = {1, 0};
        rect->sizeDelta = {200, 200};
        root.AddComponent<eng::Image>();
        // The component is on a separate object, so it goes on working while the button's root is
        // hidden.
        recommend_ = &eng::GameObject::Create("Recommender")
                          .AddComponent<game::BoosterRecommendationManager>();
        recommend_->isActiveRecomendBoosters = recommendationOn;
        recommend_->buttonMain = &root;
        recommend_->buttonBuy = &root.AddComponent<eng::Button>();
        recommend_->costText = &Label("Cost", root);
        recommend_->boosterImage = &Ui("Picture", &root).AddComponent<eng::Image>();
        recommend_->descriptionTextLocalizer =
            &Label("Description", root).gameObject().AddComponent<eng::LocalizedText>();
        recommend_->effectTextLocalizer =
            &Label("Effect", root).gameObject().AddComponent<eng::LocalizedText>();
        recommend_->multiplicatorManager = shop_;
        recommend_->currencyManager = wallet_;
        recommend_->boosterPanel = shopPanel_;
        root.SetActive(false);
        // Links back from the shop and the wallet, so that both can reach the recommendation.
        shop_->boosterRecommendationManager = recommend_;
        wallet_->boosterRecommendationManager = recommend_;
    }

    void AddIndicators() {
        indicators_ =
            &eng::GameObject::Create("Indicators").AddComponent<game::UpgradeButtonColorManager>();
        indicators_->multiplicatorManager = shop_;
        indicators_->stationPurchaseUIManager = purchaseUI_;
        indicators_->cookingStationUIManager = cookingUI_;
        indicators_->menuManager = &menu();
        indicators_->currencyManager = wallet_;
        badge_ = &Ui("BoosterBadge", &canvas_->gameObject());
        badge_->SetActive(false);
        indicators_->notificationMultiplication = badge_;
        indicators_->enoughMoneySprite = &Picture("test_enough");
        indicators_->notEnoughMoneySprite = &Picture("test_not_enough");
        // Purchase panels and cooking panels are paired by index, so the second list must be at
        // least as long as the first. Every badge starts hidden.
        for (size_t i = 0; i < purchaseUI_->stationPurchasePanels.size(); ++i) {
            auto& record = purchaseUI_->stationPurchasePanels[i];
            record.notificationObjectPurchase = &Ui("PurchaseBadge", &canvas_->gameObject());
            record.notificationObjectPurchase->SetActive(false);
            auto& ui = cookingUI_->stationPanelPairs[i].dishUIInfo;
            ui.notificationObject = &Ui("UpgradeBadge", &canvas_->gameObject());
            ui.notificationObject->SetActive(false);
        }
        shop_->buttonColorManager = indicators_;
        wallet_->upgradeButtonColorManager = indicators_;
    }

    // A small booster string table in both languages, in a folder of the test's own.
    void WriteBoosterTables() {
        const std::filesystem::path root = dataDir() / "localization";
        for (const char* code : {"en", "ru"}) {
            std::filesystem::create_directories(root / code);
            // The file name has to match the localizationTableName set in AddShop. The stream
            // closes at the end of each pass, which puts the text on disk before it is read.
            std::ofstream out(root / code / "BoosterStrings.json");
            out << "{";
            for (int i = 0; i < 6; ++i)
                out << (i ? "," : "") << "\"desc_" << i << "\":\"" << code << " booster " << i
                    << "\",\"effect_" << i << "\":\"" << code << " effect " << i << "\"";
            out << "}";
        }
        // The unnamed stream is destroyed at the end of this statement, so the list is complete
        // before SetRoot is called.
        std::ofstream(root / "locales.json") << R"(["en", "ru"])";
        eng::Localization::SetRoot(root.string());
        eng::Localization::SelectLocale("en");
    }

    // What a player sees.
    game::MultiplicatorButtonData& entry(size_t i) { return shop_->buttons.at(i); }
    // The prices on the booster buttons on show in the scroll list, in list order.
    std::vector<std::string> ShownButtons() const {
        std::vector<std::string> out;
        for (int i = 0; i < content_->transform().childCount(); ++i) {
            eng::GameObject& child = content_->transform().GetChild(i).gameObject();
            if (!child.activeSelf()) continue;
            auto* ui = child.GetComponent<game::BoosterButtonUI>();
            // A visible child that is no booster button is listed by its name, so a stray object
            // breaks the comparison instead of going unnoticed.
            out.push_back(ui ? ui->costText->text : child.name);
        }
        return out;
    }
    // This check and the three similar ones below read the object's own switch and ignore its
    // parents, so they also give an answer while the shop panel is closed.
    bool ListShown() const { return shop_->scrollList->activeSelf(); }
    bool AllBoughtShown() const { return allBought_->activeSelf(); }
    bool RecommendationShown() const { return recommend_->buttonMain->activeSelf(); }
    std::string RecommendedCost() const { return recommend_->costText->text; }
    const eng::Sprite* RecommendedPicture() const { return recommend_->boosterImage->sprite; }
    bool BadgeShown() const { return badge_->activeSelf(); }
    std::string Balance() const { return wallet_->GetCurrentCoins().str(); }
    int OpenTables() const {
        int n = 0;
        for (const game::Table& t : queue_->tables) n += t.IsOpen ? 1 : 0;
        return n;
    }
    // Counts in the save data, where OpenTables counts in the running scene. Comparing the two
    // shows whether an opened table was stored.
    static int SavedOpenTables(const game::GameData& data) {
        int n = 0;
        for (const auto& t : data.queueControllerData.tables) n += t.IsOpen ? 1 : 0;
        return n;
    }
    game::ChefAI& chef(size_t i) {
        return *chefs_->chefPrefabData.at(i).chefPrefab->GetComponent<game::ChefAI>();
    }
    // Taps a booster's buy button in the open shop with a finger.
    void TapBuy(size_t i) {
        eng::RectTransform::LayoutAll(engine());  // where the list has put the button
        const eng::Vec2 at = CentreOf(*entry(i).buttonUI->buttonBuy);
        Press(at);
        Release(at);
    }
    void TapRecommendation() {
        const eng::Vec2 at = CentreOf(*recommend_->buttonBuy);
        Press(at);
        Release(at);
    }
    // The shop opening and closing the way its controls do it: the panel is switched, then the
    // recommendation hears of it.
    void OpenShop() {
        // The panel is the recommendation's boosterPanel, so it is switched first and has its new
        // state when the call arrives.
        shopPanel_->SetActive(true);
        recommend_->EnabledPanelMultuplication();
    }
    void CloseShop() {
        shopPanel_->SetActive(false);
        recommend_->EnabledPanelMultuplication();
    }

    // None of these pointers owns its object. The objects belong to the scene and go with it.
    game::QueueController* queue_ = nullptr;
    game::ChefManager* chefs_ = nullptr;
    game::MultiplicatorManager* shop_ = nullptr;
    game::BoosterRecommendationManager* recommend_ = nullptr;
    game::UpgradeButtonColorManager* indicators_ = nullptr;
    eng::AudioSource* click_ = nullptr;
    eng::GameObject* shopPanel_ = nullptr;
    eng::GameObject* content_ = nullptr;
    eng::GameObject* allBought_ = nullptr;
    eng::GameObject* badge_ = nullptr;
};

}  // namespace incometest
