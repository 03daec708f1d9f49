/*
 * Plays a chef's working cycle one simulated frame at a time and checks the ring, pictures, queues
 * and coins at its turning points. A test opens the restaurant and seats a client, then either
 * puts the chef at the order spot and calls TakeOrder itself, or leaves the client in the waiting
 * list so that the running scene hands out the work. A client's request becomes an order in the
 * kitchen queue, then a portion at a station, and at last coins in the wallet. Frame counts stand
 * for time at 60 frames a second. Changes to dishes, stations or chefs must follow Open, which
 * loads the scene afresh and sets price and cooking time.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "ChefScene.h"
#include "engine/anim/FeedbackSequence.h"
#include "engine/audio/AudioSource.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/SpriteRenderer.h"
#include "engine/ui/TextRenderer.h"
#include "game/kitchen/Order.h"

namespace cheftest {
namespace {

class ChefAITest : public ChefScene {
  protected:
    eng::Vec3 OrderPlace(size_t t) { return queue().tables.at(t).OrderPosition->position(); }
    // This is a running total, so a test compares it with an earlier reading unless it expects no
    // request at all.
    int PathRequests(game::ChefAI& c) { return c.GetComponent<eng::PathAgent>()->requestCount(); }
    // Asks about the whole hierarchy, so a ring that is switched on under a hidden parent counts
    // as hidden.
    bool RingShown(game::ChefAI& c) {
        return c.circleSliderObject->gameObject().activeInHierarchy();
    }
    float Fill(game::ChefAI& c) { return c.circleSlider->fillAmount; }
    // SeatClient gives the client a table, so a null table afterwards means the client has been
    // released from it. The check works only for clients that were seated first.
    bool Served(eng::GameObject& client) { return Walker(client).CurrentTable() == nullptr; }
};

TEST_F(ChefAITest, AnOrderIsTakenOnTheSpotOnlyWithinTheOrderDistance) {
    struct Case {
        float dx, dy;
        bool walks;
    };
    // The vertical test admits the distance itself, the horizontal one does not.
    const Case cases[] = {{0.5f, -1.0f, false},  {1.0f, 0, true},   {0, 1.0f, false},
                          {-0.99f, 0.5f, false}, {0, -1.01f, true}, {-1.0f, 0.2f, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.dx << ", " << c.dy);
        Open();
        game::ChefAI& cook = chef(0);
        // The client stays out of the waiting list, so the TakeOrder call below is what brings the
        // chef to it.
        eng::GameObject& client = SeatClient(0, false);
        cook.transform().SetPosition(OrderPlace(0) + eng::Vec3{c.dx, c.dy, 0});
        // Read after the chef has been placed, so the difference counts just what TakeOrder asks
        // for.
        const int before = PathRequests(cook);
        cook.TakeOrder(&client);
        EXPECT_TRUE(cook.IsTakingOrder());
        EXPECT_EQ(cook.CurrentTarget(), &client);
        EXPECT_EQ(PathRequests(cook) - before, c.walks ? 1 : 0);
        EXPECT_EQ(RingShown(cook), !c.walks);
    }
}

TEST_F(ChefAITest, TheRingFillsOverTheOrderTimeAndTheOrderComesWhenItRunsOut) {
    Open();
    game::ChefAI& cook = chef(0);
    eng::GameObject& client = SeatClient(0, false);
    cook.transform().SetPosition(OrderPlace(0));
    cook.TakeOrder(&client);
    EXPECT_TRUE(Walker(client).IsBeingServed());
    EXPECT_EQ(Animation(cook), "idle");

    std::vector<float> fills;
    int frames = 0;
    // The limit of 400 frames ends the loop if the order never comes. The fill is read before the
    // step, so the first sample is the empty ring and the last one belongs to the frame before the
    // order appears.
    while (!kitchen().HasOrdersToCook() && frames < 400) {
        fills.push_back(Fill(cook));
        Step();
        ++frames;
    }
    EXPECT_GE(frames, 179);  // 3 s at 60 frames a second
    EXPECT_LE(frames, 181);
    EXPECT_FLOAT_EQ(fills.front(), 0.0f);
    for (size_t i = 1; i < fills.size(); ++i) EXPECT_GE(fills[i], fills[i - 1]);
    // The last sample is about one frame short of full: 179 / 180 is 0.994, and even 178 / 180 is
    // 0.989.
    EXPECT_GT(fills.back(), 0.98f);
    EXPECT_FALSE(RingShown(cook));

    const auto& order = *kitchen().GetOrdersQueue().front();
    EXPECT_EQ(order.Quantity, 1);  // one open station: one portion, nothing drawn
    EXPECT_EQ(order.Client.get(), &client);
    EXPECT_EQ(Walker(client).portionsToCome(), 1);
    EXPECT_TRUE(Walker(client).IsOrderTaken());
    EXPECT_EQ(queue().clientsAwaitingOrders.size(), 1u);
    EXPECT_TRUE(cook.audioSource->isPlaying());
    EXPECT_TRUE(cook.IsFree());
}

TEST_F(ChefAITest, ClientsWaitUnmarkedUntilTheMenuHasADish) {
    Open();
    game::ChefAI& cook = chef(0);
    // The scene starts with dish_02 unavailable, so switching off the first dish empties the menu.
    dish(0).SetIsAvailable(false);
    eng::GameObject& waiting = SeatClient(0);
    Step(120);
    EXPECT_EQ(cook.CurrentTarget(), nullptr);
    EXPECT_EQ(PathRequests(cook), 0);  // nobody walks to a table for nothing
    EXPECT_EQ(queue().waitingClients.size(), 1u);
    EXPECT_FALSE(Walker(waiting).IsOrderTaken());

    // The client never left the waiting list, so making the dish available is enough for it to be
    // served, with no second call to add it.
    dish(0).SetIsAvailable(true);
    EXPECT_TRUE(RunUntil([&] { return kitchen().HasOrdersToCook(); }));
    EXPECT_TRUE(Walker(waiting).IsOrderTaken());
}

TEST_F(ChefAITest, AClientWhoseDishVanishedDuringTheOrderGoesBackToWaiting) {
    Open();
    game::ChefAI& cook = chef(0);
    eng::GameObject& client = SeatClient(0, false);
    cook.transform().SetPosition(OrderPlace(0));
    cook.TakeOrder(&client);
    // Half a second into an order that takes three. The 200 frames that follow run past its end,
    // so the menu is found empty when the countdown finishes.
    Step(30);
    dish(0).SetIsAvailable(false);
    Step(200);
    EXPECT_FALSE(kitchen().HasOrdersToCook());
    EXPECT_FALSE(Walker(client).IsOrderTaken());
    EXPECT_FALSE(Walker(client).IsBeingServed());
    EXPECT_TRUE(queue().clientsAwaitingOrders.empty());
    ASSERT_EQ(queue().waitingClients.size(), 1u);
    // SeatClient did not put this client in the waiting list, so finding it there shows that the
    // failed order added it.
    EXPECT_EQ(queue().waitingClients.front().get(), &client);
    EXPECT_FALSE(cook.audioSource->isPlaying());
    EXPECT_TRUE(cook.IsFree());
}

TEST_F(ChefAITest, AMenuWithNoWeightLeftStillMarksTheClientAsOrdered) {
    // Both dishes on the menu and ordered before, and neither with any weight.
    std::string scene = kRestaurant;
    // The search goes on after the text just written, so a replacement that contains the searched
    // text cannot be matched again. A text that is not found leaves the scene as it is without any
    // message, so the patterns must match the scene's spelling and spacing exactly.
    auto replaceAll = [&scene](const std::string& from, const std::string& to) {
        for (size_t at = scene.find(from); at != std::string::npos;
             at = scene.find(from, at + to.size()))
            scene.replace(at, from.size(), to);
    };
    replaceAll(R"("baseWeight":10)", R"("baseWeight":0)");
    replaceAll(R"("isAvailable":false)", R"("isAvailable":true,"isNewlyOpened":true)");
    // Registered under a name of its own, so the ordinary scene keeps its weights.
    eng::SceneManager::RegisterSceneJson("NoWeight", scene);
    Open(100, 2, "NoWeight");
    game::ChefAI& cook = chef(0);
    eng::GameObject& client = SeatClient(0, false);
    cook.transform().SetPosition(OrderPlace(0));
    cook.TakeOrder(&client);
    // Waits for the client to reach the list of those awaiting food. The kitchen queue would be no
    // use as a signal, since no order gets into it here.
    ASSERT_TRUE(RunUntil([&] { return !queue().clientsAwaitingOrders.empty(); }));
    EXPECT_FALSE(kitchen().HasOrdersToCook());
    EXPECT_TRUE(Walker(client).IsOrderTaken());
    EXPECT_EQ(queue().clientsAwaitingOrders.size(), 1u);
    EXPECT_TRUE(queue().waitingClients.empty());
    EXPECT_TRUE(cook.audioSource->isPlaying());
}

TEST_F(ChefAITest, AServedPortionIsPaidThroughTheBoosterAndTheTipIsWorkedOutOnTheUndoubledPrice) {
    for (bool boosted : {false, true}) {
        SCOPED_TRACE(boosted ? "booster running" : "no booster");
        Open(100, 2);
        // Makes the tip certain, so the lookup of the coin at the end does not depend on chance.
        drops().dropChancePercent = 100;
        if (boosted) booster().ActivateBooster();
        game::ChefAI& cook = chef(0);
        eng::GameObject& client = SeatClient(0);
        // This has to be a reference to the queue's own element, because the coin is looked up
        // further down by the table's address.
        game::Table& table = queue().tables[0];
        const game::Money start = Coins();

        // Cooking at the dish's first open station, with its animation on.
        ASSERT_TRUE(RunUntil([&] { return cook.IsCooking() && Animation(cook) == "cooking"; }));
        game::CookingStation& station = dish(0).cookingStations[0];
        EXPECT_TRUE(station.IsOccupied());
        EXPECT_TRUE(RingShown(cook));
        auto* stationAnim = station.mainObject->GetComponent<eng::FeedbackSequence>();
        EXPECT_EQ(stationAnim->state(), eng::FeedbackSequence::State::Playing);

        // Carrying the portion back with its price on show.
        ASSERT_TRUE(RunUntil([&] { return cook.IsDelivering(); }));
        EXPECT_FALSE(station.IsOccupied());
        EXPECT_NE(stationAnim->state(), eng::FeedbackSequence::State::Playing);
        EXPECT_TRUE(cook.cookedDish->activeInHierarchy());
        EXPECT_EQ(cook.cookedDish->GetComponent<eng::SpriteRenderer>()->sprite, dish(0).spriteDish);
        EXPECT_EQ(cook.costDishText->text, "100");
        EXPECT_TRUE(cook.costDishText->gameObject().activeInHierarchy());

        // While it walks, the dish draws just behind the chef.
        auto* body = cook.skeletonAnimation.get();
        auto* carried = cook.cookedDish->GetComponent<eng::SpriteRenderer>();
        // The dish takes its order from the one the chef had at the end of the frame before. The
        // chef's value is therefore remembered and replaced only after the comparison; comparing
        // with the current value would fail whenever the chef's order changes between two frames.
        int previousBody = body->sortingOrder;
        int checked = 0;
        while (cook.IsDelivering() && checked < 600) {
            Step();
            // The step may have ended the delivery, and then there is no carried dish left to
            // compare.
            if (cook.IsDelivering()) {
                EXPECT_EQ(carried->sortingOrder, previousBody - 1);
            }
            previousBody = body->sortingOrder;
            ++checked;
        }

        // The loop above also stops after 600 frames, so this tells a finished delivery from one
        // that ran out of time.
        ASSERT_TRUE(Served(client));
        // The tip lies on the table as an untapped coin, so the wallet has grown by the price
        // alone.
        EXPECT_EQ(Coins(), start + (boosted ? 200 : 100));
        EXPECT_FALSE(table.IsOccupied);
        EXPECT_FALSE(kitchen().HasOrdersToCook());
        EXPECT_FALSE(cook.cookedDish->activeInHierarchy());
        EXPECT_FALSE(cook.costDishText->gameObject().activeInHierarchy());
        EXPECT_TRUE(cook.IsFree());
        EXPECT_EQ(Animation(cook), "idle");
        auto coin = drops().activeCoinsByTable.find(&table);
        ASSERT_NE(coin, drops().activeCoinsByTable.end());
        const game::Money tip = coin->second->GetComponent<game::CoinTapHandler>()->GetCoinValue();
        // The bounds are the same in both runs. With the booster the portion pays 200, yet the tip
        // stays between 20 and 30, a fifth to three tenths of the plain 100.
        EXPECT_GE(tip, 20);
        EXPECT_LE(tip, 30);
    }
}

TEST_F(ChefAITest, TheFirstOrderAfterASecondStationOpensIsTwoPortionsForTwoChefs) {
    Open(100, 2);
    // Opening the station leaves secondStationOpened false, and that makes the next order a double
    // one whatever the roll. Taking the order sets the flag, so later orders depend on chance.
    dish(0).cookingStations[1].SetIsOpen(true);
    game::ChefAI& first = chef(0);
    game::ChefAI& second = BringChef(1);
    Step();
    eng::GameObject& client = SeatClient(0);
    const game::Money start = Coins();

    ASSERT_TRUE(RunUntil([&] { return kitchen().HasOrdersToCook(); }));
    EXPECT_EQ(kitchen().GetOrdersQueue().front()->Quantity, 2);
    EXPECT_TRUE(dish(0).secondStationOpened);
    EXPECT_EQ(Walker(client).portionsToCome(), 2);

    // Both portions go out in the same frame, each to its own station.
    ASSERT_TRUE(RunUntil([&] { return first.IsCooking() || second.IsCooking(); }));
    EXPECT_TRUE(first.IsCooking());
    EXPECT_TRUE(second.IsCooking());
    EXPECT_TRUE(dish(0).cookingStations[0].IsOccupied());
    EXPECT_TRUE(dish(0).cookingStations[1].IsOccupied());

    ASSERT_TRUE(RunUntil([&] { return Served(client); }));
    // Two portions at 100 each, paid to one client.
    EXPECT_EQ(Coins(), start + 200);
    EXPECT_EQ(Walker(client).portionsToCome(), 0);
    EXPECT_FALSE(kitchen().HasOrdersToCook());
}

TEST_F(ChefAITest, ADishCookedAtTwoStationsIsOrderedTwiceThirtyTimesInAHundred) {
    // The order's roll is a whole number of 0..99: below 30 the client asks for a second
    // portion.
    const struct {
        int roll;
        int quantity;
    } cases[] = {{0, 2}, {29, 2}, {30, 1}, {99, 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.roll);
        Open();
        dish(0).cookingStations[1].SetIsOpen(true);
        dish(0).secondStationOpened = true;  // the station's first double order is behind it
        game::ChefAI& cook = chef(0);
        eng::GameObject& client = SeatClient(0, false);
        cook.transform().SetPosition(OrderPlace(0));
        // Scripted after the scene has started and the client is seated, so the order's roll is
        // what takes the value. ScriptedLeft at zero below confirms that it was used.
        eng::Random::ScriptInts({c.roll});
        cook.TakeOrder(&client);
        ASSERT_TRUE(RunUntil([&] { return kitchen().HasOrdersToCook(); }));
        EXPECT_EQ(eng::Random::ScriptedLeft(), 0u);
        EXPECT_EQ(kitchen().GetOrdersQueue().front()->Quantity, c.quantity);
        EXPECT_EQ(Walker(client).portionsToCome(), c.quantity);
        // The script is shared by all users of Random, so it is cleared before the next case.
        eng::Random::ClearScript();
    }
}

TEST_F(ChefAITest, AShorterCookingTimeCutsTheRestOfTheCountdown) {
    Open(100, 10);
    game::ChefAI& cook = chef(0);
    SeatClient(0);
    // The ring appears when the countdown starts. Waiting for IsCooking alone could begin the
    // count while the chef is still walking.
    ASSERT_TRUE(RunUntil([&] { return cook.IsCooking() && RingShown(cook); }));
    Step(180);
    // 180 frames are 3 s, and 3 of 10 s is 0.3. With the time cut to 5 s the same 3 s make 0.6, so
    // the elapsed time is kept and only the total changes.
    EXPECT_NEAR(Fill(cook), 0.3f, 0.01f);
    dish(0).curentPreparationTime = 5;  // 7 s were left: 2 s remain
    Step();
    EXPECT_NEAR(Fill(cook), 0.6f, 0.01f);
    // Of the 120 frames left, one has run. These 110 bring the count to 111, still short of the
    // end, and the next 20 carry it past.
    Step(110);
    EXPECT_TRUE(cook.IsCooking());
    Step(20);
    EXPECT_TRUE(cook.IsDelivering());
}

TEST_F(ChefAITest, ANoTimeDishIsCarriedBackAtOnce) {
    Open(100, 0);
    game::ChefAI& cook = chef(0);
    SeatClient(0);
    // Taking the order shows a ring of its own, so the watch for a cooking ring starts once the
    // order is in the queue.
    ASSERT_TRUE(RunUntil([&] { return kitchen().HasOrdersToCook(); }));
    bool ringSeen = false;
    ASSERT_TRUE(RunUntil([&] {
        // Noted before the result is returned, so the frame in which the delivery begins is
        // examined as well.
        ringSeen = ringSeen || RingShown(cook);
        return cook.IsDelivering();
    }));
    EXPECT_FALSE(ringSeen);
    EXPECT_EQ(cook.costDishText->text, "100");
}

TEST_F(ChefAITest, ADishUpgradedOnTheWayBackPaysThePriceTakenWhenItWasReady) {
    Open(100, 1);
    game::ChefAI& cook = chef(0);
    eng::GameObject& client = SeatClient(0);
    const game::Money start = Coins();
    ASSERT_TRUE(RunUntil([&] { return cook.IsDelivering(); }));
    // The portion is ready and its price is fixed by now, so the new reward applies to later
    // portions and this one still pays 100.
    dish(0).currentReward.SetValue(999);
    ASSERT_TRUE(RunUntil([&] { return Served(client); }));
    EXPECT_EQ(Coins(), start + 100);
}

TEST_F(ChefAITest, APortionCarriedWithoutAPictureIsPaidAllTheSame) {
    Open(100, 1);
    game::ChefAI& cook = chef(0);
    // Clears the chef's reference to the carried picture. The price has to reach the wallet
    // without it.
    cook.cookedDish.reset();
    eng::GameObject& client = SeatClient(0);
    const game::Money start = Coins();
    ASSERT_TRUE(RunUntil([&] { return Served(client); }));
    EXPECT_EQ(Coins(), start + 100);
    EXPECT_FALSE(eng::Debug::Contains(eng::LogLevel::Error, "carried price"));
}

TEST_F(ChefAITest, AStationWithoutACookingPlaceStillCooksThePortionOnce) {
    // The zero time covers the path on which a portion is ready without a countdown.
    for (float cookSeconds : {1.0f, 0.0f}) {
        SCOPED_TRACE(cookSeconds);
        Open(100, cookSeconds);
        // A second free chef is there to pick up the portion if it were offered again.
        BringChef(1);
        game::CookingStation& station = dish(0).cookingStations[0];
        station.components.position.reset();
        eng::GameObject& client = SeatClient(0);
        const game::Money start = Coins();
        ASSERT_TRUE(RunUntil([&] { return Served(client); }));
        // Two more seconds give a repeated portion time to show up as extra coins or as an order
        // left in the queue.
        Step(120);
        EXPECT_TRUE(eng::Debug::Contains(eng::LogLevel::Error, "has no place to cook at"));
        EXPECT_EQ(Coins(), start + 100);
        EXPECT_FALSE(station.IsOccupied());
        EXPECT_FALSE(kitchen().HasOrdersToCook());
        EXPECT_TRUE(chef(0).IsFree() && chef(1).IsFree());
    }
}

TEST_F(ChefAITest, ABusyChefRefusesEveryTask) {
    Open();
    game::ChefAI& cook = chef(0);
    eng::GameObject& a = SeatClient(0, false);
    eng::GameObject& b = SeatClient(1, false);
    cook.TakeOrder(&a);
    // Read after the first task, which may have asked for a path itself. No frame runs between the
    // calls below, so any change would come from the refused tasks.
    const int requests = PathRequests(cook);
    cook.TakeOrder(&b);
    auto order = kitchen().AddOrderToCookQueue({&dish(0)}, &b, 1);
    cook.StartCooking(order, 0);
    cook.DeliverDish(order, 0, &dish(0).cookingStations[0]);
    EXPECT_EQ(cook.CurrentTarget(), &a);
    EXPECT_FALSE(cook.IsCooking());
    EXPECT_FALSE(cook.IsDelivering());
    EXPECT_FALSE(dish(0).cookingStations[0].IsOccupied());
    EXPECT_EQ(PathRequests(cook), requests);
}

TEST_F(ChefAITest, WalkingPicksTheAnimationAndTheFacingFromEachStep) {
    Open();
    game::ChefAI& cook = chef(0);
    struct Case {
        float dx, dy;
        const char* animation;
        float scaleX;  // the picture's x scale after the step, starting from +1
        float timeScale;
    };
    // Any upward movement uses "walk_back", and level or downward movement uses "walk". The two
    // pictures are mirrored opposite ways: a step to the right gives -1 for {1, 1} but +1 for {1,
    // -1}. With no sideways movement the scale stays as it was.
    const Case cases[] = {{1, 1, "walk_back", -1, 1.5f}, {1, -1, "walk", 1, 1.5f},
                          {1, 0, "walk", 1, 1.5f},       {-1, 0, "walk", -1, 1.5f},
                          {-1, 1, "walk_back", 1, 1.5f}, {0, 1, "walk_back", 1, 1.5f},
                          {0, 0, "idle", 1, 1.0f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.dx << ", " << c.dy);
        // Starts each case unmirrored, so the -1 left by one step cannot decide the result of the
        // next.
        cook.localScale.x = 1;
        cook.DetermineDirectionAndAnimate({0, 0, 0}, {c.dx, c.dy, 0});
        EXPECT_EQ(Animation(cook), c.animation);
        EXPECT_EQ(cook.spriteChefs->transform().localScale.x, c.scaleX);
        EXPECT_EQ(cook.skeletonAnimation->timeScale, c.timeScale);
    }

    // "cooking" asked twice goes on playing; a name the chef lacks leaves it playing.
    cook.PlayAnimation("cooking");
    Step(10);
    // Ten frames have moved the animation on from its start and no frame runs between the two
    // readings, so an equal time proves that neither request restarted it.
    const float t = cook.skeletonAnimation->AnimationTime();
    cook.PlayAnimation("cooking");
    cook.PlayAnimation("dance");
    EXPECT_TRUE(eng::Debug::Contains(eng::LogLevel::Warning, "Animation not found: dance"));
    EXPECT_EQ(Animation(cook), "cooking");
    EXPECT_EQ(cook.skeletonAnimation->AnimationTime(), t);
}

TEST_F(ChefAITest, AtTheStationTheChefFacesItsSide) {
    Open();
    game::ChefAI& cook = chef(0);
    cook.localScale = {1, 1, 1};
    struct Case {
        game::TableLocation side;
        float scaleX;
        eng::Vec3 shadow;
    };
    // Only the left side mirrors the picture, and it alone moves the shadow, from x 0 to 0.15 with
    // y unchanged.
    const Case cases[] = {{game::TableLocation::LeftPosition, -1, {0.15f, -0.1f, 0}},
                          {game::TableLocation::RightPosition, 1, {0, -0.1f, 0}},
                          {game::TableLocation::UpPosition, 1, {0, -0.1f, 0}},
                          {game::TableLocation::DownPosition, 1, {0, -0.1f, 0}}};
    for (const Case& c : cases) {
        // Both values are put back before each case, or the mirrored picture and moved shadow of
        // the left side would carry over to the others.
        cook.spriteChefs->transform().localScale = {1, 1, 1};
        cook.obkectShadows->transform().localPosition = {0, -0.1f, 0};
        cook.AdjustChefOrientationBasedOnStation(c.side);
        EXPECT_EQ(cook.spriteChefs->transform().localScale.x, c.scaleX);
        EXPECT_EQ(cook.obkectShadows->transform().localPosition, c.shadow);
    }
}

TEST_F(ChefAITest, TheChefDrawsInFrontOfWhatStandsHigher) {
    Open();
    game::ChefAI& cook = chef(0);
    // A higher y gives a lower order, so the chef is drawn behind. The numbers fit 5000 minus y
    // with halves rounded to the even neighbour: 2.5 gives 2 and 4998, 3.5 gives 4 and 4996, -2.5
    // gives -2 and 5002.
    for (auto [y, order] : {std::pair{2.5f, 4998}, std::pair{3.5f, 4996}, std::pair{-2.5f, 5002}}) {
        cook.transform().SetPosition({0, y, 0});
        Step(7);
        EXPECT_EQ(cook.skeletonAnimation->sortingOrder, order) << y;
    }
}

}  // namespace
}  // namespace cheftest
