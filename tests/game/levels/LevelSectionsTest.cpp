// A second level made of Level_1's section prefabs and only its differences (the fixture
// Level2Sections: another level folder and station count, a start balance, the purchase prices
// and the x2 button's binding). It builds the same objects with the same values except those, and
// plays with its own. Level_1 alone carries the first level's tutorial: its own objects, and the
// few places where it changes the shared sections; everything else must match.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "EngineFixture.h"
#include "app/GameRegistration.h"
#include "engine/core/Behaviour.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Engine.h"
#include "engine/core/JsonFieldWriter.h"
#include "engine/core/SceneManager.h"
#include "engine/input/InputSystem.h"
#include "engine/platform/Screen.h"
#include "engine/ui/Camera.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/chefs/ChefAI.h"
#include "game/chefs/ChefManager.h"
#include "game/core/GameData.h"
#include "game/feedback/DisavleColliderBackround.h"
#include "game/feedback/VerticalCameraMover.h"
#include "game/income/BoosterMoney.h"
#include "game/income/MultiplicatorManager.h"
#include "game/kitchen/MenuManager.h"
#include "game/kitchen/StationPurchaseUIManager.h"
#include "game/money/CurrencyManager.h"
#include "game/money/DiamondManager.h"
#include "tests/game/SceneSupport.h"

namespace {

using ojson = nlohmann::ordered_json;

// Stands in for a tutorial's chef: it takes the plain chef's place in one level.
class StandInTutorialChef : public game::ChefAI {};

std::string FixtureText() {
    std::ifstream in(std::string(RESTAURANT_TESTS_DIR) +
                     "/game/fixtures/scenes/Level2Sections.json");
    std::ostringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

// The objects only the first level has (each with everything under it): the hints, arrows,
// highlights and faders of its tutorial, and the booster panel's tutorial row.
const std::vector<std::string> kTutorialObjects = {
    "BoosterCanvas/X2Arrow",
    "BuyStationHint",
    "Kitchen/Dish_01/BuySpot/AlarmMark",
    "Kitchen/Dish_01/Stations/Station_0/Box/Hand",
    "LevelsCanvas/PanelLevels/Window/FinishArrow",
    "ShopCanvas/BoosterPanel/Window/ImageArrowInBooster",
    "ShopCanvas/BoosterPanel/Window/TutorLayer/Frame",
    "ShopCanvas/BottomBar/BoosterArrow",
    "ShopCanvas/BottomBar/BoosterHighlight",
    "ShopCanvas/BottomBar/BtnLevel/LevelArrow",
    "ShopCanvas/BottomBar/LevelsArrow",
    "ShopCanvas/BottomBar/LevelsHighlight",
    "TipArrow",
    "TipFader",
    "Tutorial",
    "TutorialCanvas",
    "TutorialFaderCanvas",
};

// The one component the tutorial adds to a shared object: the first gift box marks its step.
const std::string kTutorialBox = "Kitchen/Dish_01/Stations/Station_0/Box#0";
const std::string kTutorialBoxComponent = "TutorGiftBoxStation";

// Where the tutorial changes the shared sections, in dump order: the plain components swapped
// for the tutorial's (their own values otherwise kept), the x2 button hidden and bound to the
// tutorial's close, the recommendation off, the bottom bar hidden (its progress fill has not
// drawn itself yet), the booster panel's fader and tutorial row on, the level list arrow, and
// the buttons that also report to the tutorial.
const std::vector<std::string> kTutorialDifferences = {
    "BoosterCanvas/BtnX2#0.active",
    "BoosterCanvas/BtnX2#0.components[3].fields.onClick",
    "Boosters/BoosterRecommendation#0.components[1].fields.isActiveRecomendBoosters",
    "Chefs#0.components[1].fields.chefs[0].component",
    "Chefs/Chef_0#0.components[1].type",
    "Kitchen/Dish_01/BuySpot#0.components[3].type",
    "Kitchen/Dish_01/Stations/Station_1/Box#0.components[3].type",
    "LevelProgressManager#0.components[1].fields.TutorArrow",
    "LevelsCanvas/PanelLevels/Window/BtnFinish#0.components[2].fields.onClick",
    "PanelsCanvas/BuyPanel_dish_01/BuyButton#0.components[2].fields.onClick",
    "ShopCanvas/BoosterPanel/FaderInBoosters#0.active",
    "ShopCanvas/BoosterPanel/Window/BtnClose#0.components[2].fields.onClick",
    "ShopCanvas/BoosterPanel/Window/TutorLayer#0.active",
    "ShopCanvas/BottomBar#0.active",
    "ShopCanvas/BottomBar/BtnBooster#0.components[2].fields.onClick",
    "ShopCanvas/BottomBar/BtnLevel#0.components[2].fields.onClick",
    "ShopCanvas/BottomBar/LevelProgress/Fill#0.components[0].fields.anchorMax[0]",
};

bool IsTutorialObject(const std::string& key) {
    std::string path = key.substr(0, key.rfind('#'));
    for (const std::string& root : kTutorialObjects)
        if (path == root || path.rfind(root + "/", 0) == 0) return true;
    return false;
}

class LevelSections : public EngineFixture {
  protected:
    void SetUp() override {
        EngineFixture::SetUp();
        Prepare();
    }
    void TearDown() override {
        game::DisavleColliderBackround::CanOpenPanels = false;
        game::VerticalCameraMover::cameraMoved = false;
        game::DiamondManager::OnDiamondsChanged.Clear();
        scenetest::ResetRestaurantStatics();
        eng::Screen::Reset();
        EngineFixture::TearDown();
    }
    void Prepare() {
        scenetest::ResetRestaurantStatics();
        game::RegisterGameComponents();
        eng::ComponentRegistry::Register<StandInTutorialChef>("StandInTutorialChef");
        eng::Screen::SetSize(1080, 1920);
        eng::SceneManager::RegisterSceneJson("Level2Sections", FixtureText());
    }
    // Opens a scene on a fresh engine, from a new game's save.
    void Open(const std::string& scene) {
        Restart();
        Prepare();
        scenetest::LoadSave(runner(), game::GameData{});
        ASSERT_TRUE(runner().LoadScene(scene));
    }

    // Every object of the scene (by path, numbered where paths repeat) with its flags,
    // transform and every component's field values.
    std::map<std::string, ojson> Dump() {
        std::map<std::string, ojson> out;
        std::map<std::string, int> seen;
        for (eng::GameObject* go : engine().Objects()) {
            std::string key = go->Path() + "#" + std::to_string(seen[go->Path()]++);
            ojson o;
            o["active"] = go->activeSelf();
            o["tag"] = go->tag;
            o["layer"] = go->layer;
            eng::Vec3 p = go->transform().localPosition;
            o["pos"] = {p.x, p.y, p.z};
            for (auto& c : go->Components()) {
                eng::JsonFieldWriter w(false);
                c->Fields(w);
                std::string name = eng::ComponentRegistry::NameOf(*c);
                auto* b = dynamic_cast<eng::Behaviour*>(c.get());
                o["components"].push_back(
                    {{"type", name}, {"enabled", !b || b->enabled()}, {"fields", w.Result()}});
            }
            out[key] = o;
        }
        return out;
    }
    // The places where two dumps differ, as "path#n/field.path".
    static void Diff(const ojson& a, const ojson& b, const std::string& at,
                     std::vector<std::string>& out) {
        if (a.is_object() && b.is_object() && a.size() == b.size()) {
            for (auto& [k, v] : a.items()) {
                if (!b.contains(k)) {
                    out.push_back(at + "." + k);
                    continue;
                }
                Diff(v, b[k], at + "." + k, out);
            }
        } else if (a.is_array() && b.is_array() && a.size() == b.size()) {
            for (size_t i = 0; i < a.size(); ++i)
                Diff(a[i], b[i], at + "[" + std::to_string(i) + "]", out);
        } else if (a != b) {
            out.push_back(at);
        }
    }

    // The first level's dump made comparable with another level's, and the differences that
    // remain: its tutorial objects must be exactly the extra ones (all of them present), its
    // added component is taken off the gift box, and a swapped component keeps only the fields
    // of the plain one it replaces, so that a changed or lost value of the plain one still shows.
    static std::vector<std::string> FirstLevelDifferences(
        std::map<std::string, ojson> first, const std::map<std::string, ojson>& other) {
        std::vector<std::string> extra, missing, differences;
        for (auto& [k, v] : first)
            if (!other.count(k)) extra.push_back(k);
        for (auto& [k, v] : other)
            if (!first.count(k)) missing.push_back(k);
        EXPECT_EQ(missing, std::vector<std::string>{});
        for (const std::string& k : extra) EXPECT_TRUE(IsTutorialObject(k)) << k;
        for (const std::string& root : kTutorialObjects)
            EXPECT_TRUE(first.count(root + "#0")) << root;

        ojson& box = first[kTutorialBox]["components"];
        size_t before = box.size();
        for (size_t i = 0; i < box.size(); ++i)
            if (box[i]["type"] == kTutorialBoxComponent) box.erase(i--);
        EXPECT_EQ(box.size() + 1, before) << kTutorialBox;

        for (auto& [k, v] : first) {
            auto it = other.find(k);
            if (it == other.end()) continue;
            ojson& mine = v["components"];
            const ojson& theirs = it->second["components"];
            for (size_t i = 0; i < mine.size() && i < theirs.size(); ++i) {
                if (mine[i]["type"] == theirs[i]["type"]) continue;
                ojson kept = ojson::object();
                for (auto& [field, value] : mine[i]["fields"].items())
                    if (theirs[i]["fields"].contains(field)) kept[field] = value;
                if (kept.size() == theirs[i]["fields"].size()) mine[i]["fields"] = kept;
            }
            Diff(v, it->second, k, differences);
        }
        return differences;
    }

    void Frames(int n) {
        for (int i = 0; i < n; ++i) {
            engine().workers().RunPending();
            Step();
        }
    }
    void Tap(eng::Vec2 at) {
        auto* input = engine().GetSystem<eng::InputSystem>();
        input->FeedTouch(0, eng::TouchPhase::Began, at);
        Frames(1);
        input->FeedTouch(0, eng::TouchPhase::Ended, at);
        Frames(1);
    }
    void TapWorld(const std::string& path) {
        eng::Vec3 s = eng::Camera::main()->WorldToScreenPoint(Find(path).transform().position());
        Tap({s.x, s.y});
    }
    void TapUi(const std::string& path) {
        auto* rect = dynamic_cast<eng::RectTransform*>(&Find(path).transform());
        eng::Vec3 lo, hi;
        rect->GetWorldCorners(lo, hi);
        Tap({(lo.x + hi.x) / 2, (lo.y + hi.y) / 2});
    }
};

TEST_F(LevelSections, ASecondLevelBuiltFromTheSectionsDiffersOnlyWhereItsFileSays) {
    Open("Level_1");
    std::map<std::string, ojson> first = Dump();
    Open("Level2Sections");
    std::map<std::string, ojson> second = Dump();

    const std::string panels = "StationPurchaseUIManager#0.components[1].fields";
    std::vector<std::string> expected = {
        "CurrencyManager#0.components[1].fields.coins",
        "Kitchen/Menu#0.components[1].fields.currentLevelFolder",
        "Kitchen/Menu#0.components[1].fields.maxLevelsForStations",
        panels + ".stationPurchasePanels[0].purchaseCost",
        panels + ".stationPurchasePanels[1].purchaseCost",
        panels + ".stationPurchasePanels[2].purchaseCost",
        panels + ".stationPurchasePanels[3].purchaseCost",
    };
    // The x2 button's binding is among the tutorial's differences as well as the fixture's own.
    expected.insert(expected.end(), kTutorialDifferences.begin(), kTutorialDifferences.end());
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(FirstLevelDifferences(first, second), expected);
}

TEST_F(LevelSections, TheGamesNextLevelsDifferFromTheFirstOnlyInTheirOwnValues) {
    Open("Level_1");
    std::map<std::string, ojson> first = Dump();
    // What a level of its own may change: its menu, prices, boosters, start balance, finish
    // reward, and where the level list and the level messages point.
    const std::vector<std::string> own = {
        "Boosters/BoosterShop#0.components[1].fields.buttons[",
        "CurrencyManager#0.components[1].fields.coins",
        "Kitchen/Menu#0.components[1].fields.dishes[",
        "Kitchen/Menu#0.components[1].fields.currentLevelFolder",
        "Kitchen/Menu#0.components[1].fields.maxLevelsForStations",
        "LevelMessages#0.components[1].fields.levelMessages[",
        "LevelScroll#0.components[1].fields.targetObject",
        "LevelsCanvas/PanelLevels/Window/BtnFinish/DiamondReward#0.components[1].fields.text",
        "LevelsCanvas/PanelLevels/Window/Scroll/Content/Level_",
        "StationPurchaseUIManager#0.components[1].fields.stationPurchasePanels[",
    };
    for (const char* level : {"Level_2", "Level_3"}) {
        SCOPED_TRACE(level);
        Open(level);
        std::map<std::string, ojson> next = Dump();
        // The same objects but the tutorial's: no section of its own.
        std::vector<std::string> differences = FirstLevelDifferences(first, next);
        // Every tutorial difference is there (or a part of it, where the next level's value has
        // the same shape): the next levels play with the plain components.
        auto within = [](const std::string& d, const std::string& t) {
            return d == t || d.rfind(t + ".", 0) == 0 || d.rfind(t + "[", 0) == 0;
        };
        for (const std::string& t : kTutorialDifferences)
            EXPECT_TRUE(std::any_of(differences.begin(), differences.end(),
                                    [&](const std::string& d) { return within(d, t); }))
                << t;
        for (const std::string& d : differences) {
            bool allowed = std::any_of(kTutorialDifferences.begin(), kTutorialDifferences.end(),
                                       [&](const std::string& t) { return within(d, t); });
            for (const std::string& prefix : own) allowed = allowed || d.rfind(prefix, 0) == 0;
            EXPECT_TRUE(allowed) << d;
            // Of the dishes, only the levels that bring stars and stations.
            if (d.find(".dishes[") != std::string::npos) {
                EXPECT_NE(d.find("UnlockLevels"), std::string::npos) << d;
            }
        }
    }
}

TEST_F(LevelSections, TheNextLevelsCarryTheirOwnBalance) {
    struct Expected {
        const char* level;
        int maxLevel;
        const char* coins;
        const char* reward;
        std::vector<int> stars, stations;
        std::vector<std::string> prices, firstAndLastBooster;
        int current;  // index of the level's entry in the list
    };
    for (const Expected& e : std::vector<Expected>{{"Level_2",
                                                    35,
                                                    "20",
                                                    "50",
                                                    {10, 20, 35},
                                                    {10, 20},
                                                    {"20", "300", "20000", "1000000"},
                                                    {"20", "300000000"},
                                                    1},
                                                   {"Level_3",
                                                    40,
                                                    "40",
                                                    "70",
                                                    {10, 25, 40},
                                                    {10, 25},
                                                    {"40", "600", "40000", "2000000"},
                                                    {"40", "600000000"},
                                                    2}}) {
        SCOPED_TRACE(e.level);
        Open(e.level);
        Frames(30);
        auto* menu = engine().FindObjectOfType<game::MenuManager>();
        auto* shop = engine().FindObjectOfType<game::MultiplicatorManager>();
        ASSERT_TRUE(menu && shop);
        EXPECT_EQ(menu->GetMaxLevelsForStations(), e.maxLevel);
        for (const game::Dish& d : menu->Dishes()) {
            EXPECT_EQ(d.starUnlockLevels, e.stars) << d.nameDish;
            EXPECT_EQ(d.stationUnlockLevels, e.stations) << d.nameDish;
        }
        EXPECT_EQ(engine().FindObjectOfType<game::CurrencyManager>()->GetCurrentCoins(),
                  game::Money(std::stoll(e.coins)));
        EXPECT_EQ(Find("LevelsCanvas/PanelLevels/Window/BtnFinish/DiamondReward")
                      .GetComponent<eng::Text>()
                      ->text,
                  e.reward);
        for (size_t i = 0; i < 4; ++i) {
            auto* panel = engine().FindObjectOfType<game::StationPurchaseUIManager>();
            EXPECT_EQ(panel->stationPurchasePanels[i].purchaseCost.text(), e.prices[i]);
        }
        ASSERT_EQ(shop->GetButtons().size(), 12u);
        EXPECT_EQ(shop->GetButtons().front().cost.text(), e.firstAndLastBooster[0]);
        EXPECT_EQ(shop->GetButtons().back().cost.text(), e.firstAndLastBooster[1]);
        const std::string entry =
            "LevelsCanvas/PanelLevels/Window/Scroll/Content/Level_" + std::to_string(e.current + 1);
        EXPECT_TRUE(Find(entry + "/Current").activeSelf());
        EXPECT_FALSE(Find(entry + "/Lock").activeSelf());
        EXPECT_TRUE(
            Find("LevelsCanvas/PanelLevels/Window/Scroll/Content/Level_1/Done").activeSelf());
        EXPECT_EQ(
            Find("LevelsCanvas/PanelCompliteLevels/Card/Message").GetComponent<eng::Text>()->text,
            "Level " + std::to_string(e.current + 2) + " is open");
    }
}

TEST_F(LevelSections, TheSecondLevelPlaysWithItsOwnPriceAndBinding) {
    Open("Level2Sections");
    Frames(30);
    auto* wallet = engine().FindObjectOfType<game::CurrencyManager>();
    auto* menu = engine().FindObjectOfType<game::MenuManager>();
    auto* booster = engine().FindObjectOfType<game::BoosterMoney>();
    ASSERT_TRUE(wallet && menu && booster);
    EXPECT_EQ(wallet->GetCurrentCoins(), 20);

    TapWorld("Kitchen/Dish_01/BuySpot");
    Frames(20);
    ASSERT_TRUE(Find("PanelsCanvas/BuyPanel_dish_01").activeSelf());
    EXPECT_EQ(Find("PanelsCanvas/BuyPanel_dish_01/Price").GetComponent<eng::Text>()->text, "20");
    TapUi("PanelsCanvas/BuyPanel_dish_01/BuyButton");
    Frames(20);
    EXPECT_EQ(wallet->GetCurrentCoins(), 0);
    EXPECT_TRUE(menu->Dishes()[0].IsAvailable());

    EXPECT_FALSE(booster->IsBoosterMoneyActive);
    TapUi("BoosterCanvas/BtnX2");
    EXPECT_TRUE(booster->IsBoosterMoneyActive);
}

TEST_F(LevelSections, ALevelSwapsAChefForADerivedOneThatKeepsItsValues) {
    ojson doc = ojson::parse(FixtureText());
    for (auto& o : doc["objects"])
        if (o["id"] == "chefs")
            o["overrides"] = ojson::parse(
                R"([{"object":"chef0/root","components":[{"replace":"ChefAI","with":"StandInTutorialChef"}]}])");
    Open("Level2Sections");
    std::map<std::string, ojson> plain = Dump();
    eng::SceneManager::RegisterSceneJson("Level2Tutorial", doc.dump());
    Open("Level2Tutorial");
    std::map<std::string, ojson> swapped = Dump();

    eng::GameObject& chef = Find("Chefs/Chef_0");
    auto* ai = chef.GetComponent<game::ChefAI>();
    ASSERT_NE(dynamic_cast<StandInTutorialChef*>(ai), nullptr);
    EXPECT_EQ(chef.GetComponents<game::ChefAI>().size(), 1u);
    const std::string key = "Chefs/Chef_0#0";
    ASSERT_TRUE(plain.count(key) && swapped.count(key));
    ojson before = plain[key]["components"], after = swapped[key]["components"];
    ASSERT_EQ(before.size(), after.size());
    EXPECT_EQ(after[1]["type"], "StandInTutorialChef");
    EXPECT_EQ(after[1]["fields"], before[1]["fields"]);  // every value of the plain chef
    EXPECT_FALSE(before[1]["fields"].empty());
    // The roster's reference to the chef finds the one in its place; the other chefs are as they
    // were.
    auto* roster = engine().FindObjectOfType<game::ChefManager>();
    ASSERT_TRUE(roster && !roster->chefs.empty());
    EXPECT_EQ(roster->chefs[0].get(), ai);
    EXPECT_EQ(swapped["Chefs/Chef_1#0"], plain["Chefs/Chef_1#0"]);
}

}  // namespace
