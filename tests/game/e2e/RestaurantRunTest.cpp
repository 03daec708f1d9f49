/*
 * Plays a scripted stretch of the first level and judges it by what it leaves behind. Play drives
 * the game and boils the run down to an Outcome: wallet readings, event counts, file contents and
 * a text snapshot. One test checks a single Outcome for earnings, a collected tip and a hired
 * chef; the other compares two Outcomes made in separate data folders. StartGame has to succeed
 * before wallet, drops or roster are used, since it finds the objects they return.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "RestaurantRun.h"
#include "engine/core/Transform.h"
#include "game/clients/ClientsMovement.h"
#include "game/clients/QueueController.h"
#include "game/kitchen/KitchenManager.h"

namespace e2etest {
namespace {

class RestaurantRunTest : public RestaurantRun {
  protected:
    // Holds copied values and text, no pointers into the scene, so the first run's result can
    // still be compared after the engine has been restarted for the second.
    struct Outcome {
        std::string save, plainSave, prefs, state;
        game::Money start, end, tipValue, tipPaid;
        int payments = 0, drops = 0, clears = 0;
        std::vector<game::ChefData> chefRecords;
        std::string savedCoins;
    };

    // Six minutes of play: a tip coin tapped as soon as one lies on a table, and a new chef
    // brought in through the new-chef booster and a tap on its gift box.
    Outcome Play() {
        Outcome out;
        StartGame();
        // A failed ASSERT inside StartGame leaves only StartGame. Without this check the run would
        // go on and dereference wallet pointers that were never set.
        if (HasFatalFailure()) return out;
        drops().OnCoinDropped.Add([&out](game::Table*, eng::GameObject*) { ++out.drops; });
        drops().OnCoinCleared.Add([&out](game::Table*) { ++out.clears; });
        game::CurrencyManager::OnCoinsChanged.Add([&out] { ++out.payments; });
        out.start = wallet().GetCurrentCoins();

        // At 60 frames a second this waits at most 14400 frames. A miss is not fatal: FirstCoin
        // then returns null, the tap is skipped and the rest of the run still plays.
        EXPECT_TRUE(Until([&] { return !drops().activeCoinsByTable.empty(); }, 240))
            << "no tip coin dropped";
        if (eng::GameObject* coin = FirstCoin()) {
            Seconds(0.5);  // the coin has landed
            // Read before the tap, because collecting the coin takes it off the table.
            out.tipValue = coin->GetComponent<game::CoinTapHandler>()->GetCoinValue();
            const game::Money before = wallet().GetCurrentCoins();
            const int paymentsBefore = out.payments;
            runner().TapWorld(coin->transform().position());
            // The difference counts as the tip only when the tap brought exactly one wallet
            // change. If a portion were paid for in the same frames, the difference would mix both
            // sums, so tipPaid keeps its default instead.
            if (out.payments == paymentsBefore + 1)
                out.tipPaid = wallet().GetCurrentCoins() - before;
        }

        roster().ActivateFirstInactiveGiftBox();
        // The tap goes to slot 1 by index, so the run relies on that slot's box being the one just
        // activated.
        eng::GameObject* box = roster().chefPrefabData[1].giftBox.get();
        Seconds(0.2);
        runner().TapWorld(box->transform().position());
        Seconds(1);
        EXPECT_TRUE(roster().chefPrefabData[1].chefPrefab->activeInHierarchy());

        while (eng::Time::timeAsDouble() < 6 * 60) Frame();
        // No frame is stepped from here on, so the balance, the files and the snapshot all
        // describe the same instant.
        out.end = wallet().GetCurrentCoins();
        out.save = ReadFile(game::SaveSystem::kSaveFileName);
        out.plainSave = ReadFile(game::SaveSystem::kPlainFileName);
        out.prefs = ReadFile(eng::PlayerPrefs::kFileName);
        const game::GameData saved = game::SaveSystem::LoadGameData();
        out.savedCoins = saved.coins;
        out.chefRecords = saved.chefsData;
        out.state = State();
        return out;
    }

    // The coin on the first table, in table order, that holds one.
    eng::GameObject* FirstCoin() {
        // Taken by reference because the coin map is keyed by table address; a copy would never be
        // found. Walking the tables also keeps the choice independent of addresses, which can
        // differ between runs.
        for (auto& table : engine().FindObjectOfType<game::QueueController>()->tables) {
            auto it = drops().activeCoinsByTable.find(&table);
            if (it != drops().activeCoinsByTable.end()) return it->second.get();
        }
        return nullptr;
    }

    // What a player could see at this moment, as text.
    std::string State() {
        std::string s = "coins " + wallet().GetCurrentCoins().str() + "\n";
        char buf[160];
        for (const auto& slot : roster().chefPrefabData) {
            const auto* chef = slot.chefPrefab->GetComponent<game::ChefAI>();
            const eng::Vec3 p = slot.chefPrefab->transform().position();
            // Four decimals make a small drift in position show up as a text difference. The flags
            // print as 0 or 1, and snprintf cuts a long name at the buffer's end.
            std::snprintf(buf, sizeof buf, "chef %s %d (%.4f, %.4f) %d%d%d\n",
                          slot.chefPrefab->name.c_str(), slot.chefPrefab->activeSelf(), p.x, p.y,
                          chef->IsTakingOrder(), chef->IsCooking(), chef->IsDelivering());
            s += buf;
        }
        auto* queue = engine().FindObjectOfType<game::QueueController>();
        for (auto& table : queue->tables) {
            auto coin = drops().activeCoinsByTable.find(&table);
            s += std::string("table ") + (table.IsOpen ? "open " : "closed ") +
                 (table.IsOccupied ? "taken " : "free ") +
                 (coin == drops().activeCoinsByTable.end()
                      ? "no coin"
                      : "coin " + coin->second->GetComponent<game::CoinTapHandler>()
                                      ->GetCoinValue()
                                      .str()) +
                 "\n";
        }
        // The order in which the walkers are found becomes part of the text, so two runs must
        // agree on that too.
        for (auto* client : engine().FindObjectsOfType<game::ClientsMovement>()) {
            const eng::Vec3 p = client->transform().position();
            std::snprintf(buf, sizeof buf, "walker %s (%.4f, %.4f)\n",
                          client->gameObject().name.c_str(), p.x, p.y);
            s += buf;
        }
        s += "orders " +
             std::to_string(
                 engine().FindObjectOfType<game::KitchenManager>()->GetOrdersQueue().size());
        return s;
    }
};

TEST_F(RestaurantRunTest, TheRestaurantRunsByItselfAndEarns) {
    const Outcome run = Play();
    ASSERT_FALSE(HasFatalFailure());
    // Delivered portions pay: far more than the one tip, each payment one wallet change.
    EXPECT_GE(run.payments, 10);
    // The margin is 65 on top of the tip: with a start of 10 and a tip of 5, the run must end
    // above 80.
    EXPECT_GT(run.end, run.start + run.tipValue + 13 * 5);
    // The save file holds the wallet's balance and the chef slots.
    EXPECT_EQ(run.savedCoins, run.end.str());
    // Fatal on purpose, as the next check indexes the second record.
    ASSERT_EQ(run.chefRecords.size(), 4u);
    EXPECT_EQ(run.chefRecords[1], (game::ChefData{5, true, true}));
    // Tips dropped, and the scripted tap collected one at its value.
    EXPECT_GE(run.drops, 1);
    EXPECT_GE(run.clears, 1);
    EXPECT_EQ(run.tipPaid, run.tipValue);
}

TEST_F(RestaurantRunTest, TheSameSeedAndTapsGiveTheSameGame) {
    // Clears the folder and restarts the engine, so neither run can load progress saved by the
    // other.
    FreshGameIn("first");
    const Outcome first = Play();
    ASSERT_FALSE(HasFatalFailure());
    FreshGameIn("second");
    const Outcome second = Play();
    ASSERT_FALSE(HasFatalFailure());
    // ReadFile gives an empty string for a missing file, and two missing saves would compare as
    // equal.
    EXPECT_FALSE(first.save.empty());
    EXPECT_EQ(first.save, second.save);
    EXPECT_EQ(first.plainSave, second.plainSave);
    EXPECT_EQ(first.prefs, second.prefs);
    EXPECT_EQ(first.state, second.state);
    EXPECT_EQ(first.payments, second.payments);
}

}  // namespace
}  // namespace e2etest
