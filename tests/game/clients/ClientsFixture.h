#pragma once
// Small restaurant scenes for the clients' tests: a floor of unit cells from (0, 0), walkers made
// from the shipped hare character, and scenes written as JSON object lists.
#include <gtest/gtest.h>

#include <string>

#include "EngineFixture.h"
#include "app/GameRegistration.h"
#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/SceneManager.h"

namespace clientstest {

class ClientsTest : public EngineFixture {
  protected:
    void SetUp() override {
        EngineFixture::SetUp();
        eng::Random::ClearScript();
        game::RegisterGameComponents();
        eng::Debug::SetEchoToStderr(false);
    }
    void TearDown() override {
        eng::Random::ClearScript();
        eng::Debug::SetEchoToStderr(true);
        EngineFixture::TearDown();
    }

    // Opens a scene made of these objects (a comma-separated list of JSON objects).
    void Open(const std::string& objects) {
        eng::SceneManager::RegisterSceneJson(
            "ClientsTest",
            R"({"scene":"ClientsTest","sortingLayers":["Background","Default","Overlay"],"objects":[)" +
                objects + "]}");
        ASSERT_TRUE(runner().LoadScene("ClientsTest"));
    }

    // A floor of w x h unit cells from (0, 0); `blocked` is a JSON list of areas.
    static std::string Floor(int w, int h, const std::string& blocked = "[]") {
        return R"({"id":"floor","name":"Floor","components":[{"type":"WalkableGrid","fields":{"origin":[0,0],)"
               R"("cellSize":1,"width":)" +
               std::to_string(w) + R"(,"height":)" + std::to_string(h) + R"(,"blockedAreas":)" +
               blocked + "}}]}";
    }

    // A walker with a path agent, a random look and, with `bubble`, an order bubble. Its visual
    // child is `<id>_visual`, its bubble `<id>_bubble` with `<id>_text` and `<id>_dish`.
    static std::string Walker(const std::string& id, const std::string& extra, bool bubble = false,
                              float speed = 5) {
        std::string refs = R"("spriteClients":{"ref":")" + id +
                           R"(_visual"},"skeletonAnimation":{"ref":")" + id +
                           R"(_visual"},"meshRenderer":{"ref":")" + id + R"(_visual"})";
        if (bubble)
            refs += R"(,"orderDisplay":{"ref":")" + id + R"(_bubble"},"orderText":{"ref":")" + id +
                    R"(_text"},"orderSprite":{"ref":")" + id + R"(_dish"})";
        std::string children =
            R"({"id":")" + id +
            R"(_visual","name":"Visual","components":[{"type":"SkeletonAnimation",)"
            R"("fields":{"skeletonData":"client_hare"}}]})";
        if (bubble)
            children += R"(,{"id":")" + id +
                        R"(_bubble","name":"Bubble","active":false,"children":[{"id":")" + id +
                        R"(_text","name":"Text","components":[{"type":"TextRenderer"}]},{"id":")" +
                        id + R"(_dish","name":"Dish","components":[{"type":"SpriteRenderer"}]}]})";
        return R"({"id":")" + id + R"(","name":")" + id + "\"" + extra +
               R"(,"components":[{"type":"ClientsMovement","fields":{"moveSpeed":)" +
               std::to_string(speed) + R"(,"nextWaypointDistance":0.2,)" + refs +
               R"(}},{"type":"PathAgent"},{"type":"AnimScript","fields":{"skeletonAnimation":{"ref":")" +
               id + R"(_visual"}}}],"children":[)" + children + "]}";
    }
};

}  // namespace clientstest
