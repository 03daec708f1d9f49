/*
 * Checks the pool that lends characters to the scene and the script that gives them a random look.
 * The pool is filled when the scene opens; handing out takes an object from the inactive list,
 * activates it, gives it an entrance if it is a client, and dresses it. Returning puts it back on
 * that list, while the full list keeps every copy made. Looks are then checked on a walker of
 * their own and in the loading scene. Scripted integers are used up in draw order, so they must
 * match the sequence of choices in the code.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ClientsFixture.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/Debug.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "game/clients/AnimScript.h"
#include "game/clients/ClientPositionPairTracker.h"
#include "game/clients/ObjectsPool.h"
#include "game/clients/ZombiActiveAnimLoadScene.h"
#include "game/core/CoreRegistration.h"

namespace clientstest {
namespace {

// Two templates, three copies each, two entrances.
class Pool : public ClientsTest {
  protected:
    // The two entrances run in opposite directions, so position and exit tell which pair was
    // drawn. Passing "[]" gives a pool without entrances.
    game::ObjectsPool& OpenPool(
        const std::string& pairs =
            R"([{"startPosition":{"ref":"in1"},"endPosition":{"ref":"out1"}},)"
            R"({"startPosition":{"ref":"in2"},"endPosition":{"ref":"out2"}}])") {
        Open(R"({"id":"templates","name":"Templates","active":false},)" +
             Walker("A", R"(,"parent":"templates")") + "," +
             Walker("B", R"(,"parent":"templates")") + "," +
             R"({"id":"in1","name":"In1","pos":[1,1]},{"id":"out1","name":"Out1","pos":[9,1]},)"
             R"({"id":"in2","name":"In2","pos":[9,2]},{"id":"out2","name":"Out2","pos":[1,2]},)"
             R"({"id":"pool","name":"Pool","components":[{"type":"ObjectsPool","fields":{)"
             R"("templates":[{"ref":"A"},{"ref":"B"}],"poolSizePerPrefab":3,"positionPairs":)" +
             pairs + "}}]}");
        return Get<game::ObjectsPool>("Pool");
    }
    std::vector<std::string> Names(const std::vector<eng::Ref<eng::GameObject>>& list) {
        std::vector<std::string> out;
        // An empty reference becomes "-", so it keeps its place in the list and shows up in a
        // failed comparison.
        for (const auto& o : list) out.push_back(o ? o->name : "-");
        return out;
    }
};

TEST_F(Pool, FillsWithCopiesOfEachTemplateInOrder) {
    game::ObjectsPool& pool = OpenPool();
    const std::vector<std::string> six{"A(Clone)", "A(Clone)", "A(Clone)",
                                       "B(Clone)", "B(Clone)", "B(Clone)"};
    // Three copies of A come before those of B, so index 4 of the untouched inactive list is a B.
    // Tests that script the draw rely on this order.
    EXPECT_EQ(Names(pool.pooledObjects), six);
    EXPECT_EQ(Names(pool.inactiveObjects), six);
    for (const auto& o : pool.pooledObjects) {
        EXPECT_FALSE(o->activeSelf());
        EXPECT_EQ(o->transform().parent(), &pool.transform());
    }
}

TEST_F(Pool, HandsOutTheDrawnFreeClientAtTheDrawnEntrance) {
    game::ObjectsPool& pool = OpenPool();
    // Taken before the call, since handing out removes the object from this list and moves the
    // later ones.
    eng::GameObject* fifth = pool.inactiveObjects[4].get();
    eng::Random::ScriptInts({4, 1});  // the free object, then the entrance
    eng::GameObject* client = pool.GetPooledObject();
    ASSERT_EQ(client, fifth);
    EXPECT_TRUE(client->activeSelf());
    EXPECT_EQ(pool.inactiveObjects.size(), 5u);
    // Entrance 1 is the second pair, which starts at (9, 2) and ends at Out2.
    EXPECT_EQ(client->transform().position(), (eng::Vec3{9, 2, 0}));
    auto* tracker = client->GetComponent<game::ClientPositionPairTracker>();
    ASSERT_TRUE(tracker && tracker->CurrentPair);
    EXPECT_EQ(tracker->CurrentPair->endPosition.get(), &Find("Out2").transform());
    EXPECT_EQ(
        client->transform().Find("Visual")->GetComponent<eng::SkeletonAnimation>()->skinName(),
        "custom")
        << "handed out in a fresh look";
}

TEST_F(Pool, GrowsWhenEmptyAndNeverShrinks) {
    game::ObjectsPool& pool = OpenPool();
    std::vector<eng::GameObject*> out;
    // Two templates with three copies make six, so the seventh request finds the inactive list
    // empty and has to create a copy.
    for (int i = 0; i < 7; ++i) out.push_back(pool.GetPooledObject());
    EXPECT_EQ(pool.pooledObjects.size(), 7u);
    EXPECT_TRUE(pool.inactiveObjects.empty());
    ASSERT_NE(out[6], nullptr);
    EXPECT_NE(out[6]->GetComponent<game::ClientPositionPairTracker>(), nullptr)
        << "a new copy records its entrance";
    for (eng::GameObject* o : out) pool.ReturnObjectToPool(o);
    // Returned objects go back to the inactive list. The extra copy stays in the pool, so both
    // lists now hold seven.
    EXPECT_EQ(pool.pooledObjects.size(), 7u);
    EXPECT_EQ(pool.inactiveObjects.size(), 7u);
    EXPECT_FALSE(out[6]->activeSelf());
}

TEST_F(Pool, EmptyEntranceListHandsOutNothingAndSaysWhy) {
    game::ObjectsPool& pool = OpenPool("[]");
    EXPECT_EQ(pool.GetPooledObject(), nullptr);
    EXPECT_TRUE(eng::Debug::Contains(eng::LogLevel::Error, "has no entry/exit pairs"));
    // The request failed without using up a client: all six are still free.
    EXPECT_EQ(pool.inactiveObjects.size(), 6u);
    // Passers-by need no entrance.
    EXPECT_NE(pool.GetPooledObjectBackgroundPassersby(), nullptr);
}

TEST_F(Pool, PoolWithoutTemplatesHandsOutNothingAndSaysWhy) {
    Open(
        R"({"id":"pool","name":"Pool","components":[{"type":"ObjectsPool","fields":{"templates":[],)"
        R"("positionPairs":[],"poolSizePerPrefab":3}}]})");
    auto& pool = Get<game::ObjectsPool>("Pool");
    EXPECT_EQ(pool.GetPooledObjectBackgroundPassersby(), nullptr);
    EXPECT_TRUE(eng::Debug::Contains(eng::LogLevel::Error, "has no templates"));
}

TEST_F(Pool, CharacterWithoutLookScriptIsHandedOutUnchanged) {
    Open(
        R"({"id":"templates","name":"Templates","active":false},{"id":"P","name":"Plain","parent":"templates"},)"
        R"({"id":"pool","name":"Pool","components":[{"type":"ObjectsPool","fields":{"templates":[{"ref":"P"}],)"
        R"("poolSizePerPrefab":1}}]})");
    // The template has no components at all. The missing look script is logged as an error, yet
    // the object is still activated and returned.
    eng::GameObject* p = Get<game::ObjectsPool>("Pool").GetPooledObjectBackgroundPassersby();
    ASSERT_NE(p, nullptr);
    EXPECT_TRUE(p->activeSelf());
    EXPECT_TRUE(eng::Debug::Contains(eng::LogLevel::Error,
                                     "AnimScript component not found on the object!"));
}

// The walker stands in the scene directly and not in a pool, so it keeps the skin "default" until
// something dresses it.
class Looks : public ClientsTest {
  protected:
    void SetUp() override {
        ClientsTest::SetUp();
        Open(Walker("W", ""));
    }
    game::AnimScript& Script() { return Get<game::AnimScript>("W"); }
    eng::SkeletonAnimation& Body() { return Get<eng::SkeletonAnimation>("W/Visual"); }
};

TEST_F(Looks, CombinesOneOfEachListWithTheDefaultPartsLast) {
    // The draws go body, head, leg, and the values are indexes from 0: 1 picks Body2, 2 picks
    // Head3 and 0 picks leg1.
    eng::Random::ScriptInts({1, 2, 0});
    Script().ApplyRandomSkins();
    EXPECT_EQ(Body().skinName(), "custom");
    EXPECT_EQ(Body().skinParts(),
              (std::vector<std::string>{"Body/Body2", "Head/Head3", "Leg/leg1", "default"}));
    ASSERT_TRUE(Script().mixAndMatchSkin);
    EXPECT_EQ(Script().mixAndMatchSkin->name(), "custom");
    // Shown at once: the parts drawn are the new skin's.
    std::vector<std::string> shown;
    for (const auto& p : Body().parts()) shown.push_back(p.spriteName);
    EXPECT_EQ(shown, (std::vector<std::string>{"shadow", "char_legs_dark", "char_body_red",
                                               "char_hare", "char_bow"}));
}

TEST_F(Looks, EmptyListAddsNothingAndUnknownNamesAreSkipped) {
    Script().headSkins.clear();
    Script().legSkins = {"Leg/leg9"};
    // Two values are enough, because the emptied head list takes no draw. They go to the body and
    // to the one leg name, which does not exist.
    eng::Random::ScriptInts({0, 0});
    Script().ApplyRandomSkins();
    // The unknown leg is left out with a warning, and the remaining parts are still combined.
    EXPECT_EQ(Body().skinParts(), (std::vector<std::string>{"Body/Body1", "default"}));
    EXPECT_TRUE(eng::Debug::Contains(eng::LogLevel::Warning, "Skin not found: Leg/leg9"));
}

TEST_F(Looks, LoadingSceneCharacterIsDressedWhenItStarts) {
    auto& loader = Find("W").AddComponent<game::ZombiActiveAnimLoadScene>();
    // The script has to be assigned before the first frame, because the dressing happens when the
    // component starts.
    loader._animScript = &Script();
    // Adding the component does not change the look by itself; the frame below does.
    EXPECT_EQ(Body().skinName(), "default");
    Step();
    EXPECT_EQ(Body().skinName(), "custom");
}

// The loading scene's walking client, shown after a level change, wears a random look.
TEST_F(ClientsTest, LoadingSceneClientIsDressedWhenShown) {
    // Core statics are reset at both ends, so nothing left from another test is seen here and
    // nothing from the loading scene is left behind.
    game::ResetCoreStatics();
    game::RegisterCoreComponents();
    ASSERT_TRUE(runner().LoadScene("InitialLoadingScene"));
    auto& body = Get<eng::SkeletonAnimation>("AnimatedLoader/LoaderClient/Visual");
    EXPECT_EQ(body.skinName(), "default");
    // The character stays undressed while its parent is inactive. Activating the parent and
    // running one frame starts its scripts.
    Find("AnimatedLoader").SetActive(true);
    Step();
    EXPECT_EQ(body.skinName(), "custom");
    EXPECT_EQ(body.AnimationName(), "walk");
    game::ResetCoreStatics();
}

}  // namespace
}  // namespace clientstest
