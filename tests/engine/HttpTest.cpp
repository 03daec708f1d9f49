/*
 * Runs HTTP requests against a small local server and checks when and how their results reach the
 * game. Route supplies the canned replies, and the fixture pairs that server with an engine whose
 * workers run only on request. A request passes through two separate steps, the transfer and then
 * the frame that hands it over, so a test can look at it between them.
 */
#include <gtest/gtest.h>

#include "LoopbackHttpServer.h"
#include "engine/core/Engine.h"
#include "engine/platform/Http.h"

using testsupport::LoopbackHttpServer;

namespace {

// The path is compared whole, query included, and whatever matches no line gets the 404 reply.
LoopbackHttpServer::Reply Route(const std::string& path) {
    if (path == "/api/Time/current/zone?timeZone=UTC")
        return {200, "{\"dateTime\":\"2024-05-01T10:00:00\"}"};
    if (path == "/slow") return {200, "late", 5000};
    if (path == "/big") return {200, std::string(4096, 'x')};
    // Same 4096 byte body as /big with the last flag off; both replies must run into the same 1000
    // byte limit below.
    if (path == "/big-stream") return {200, std::string(4096, 'x'), 0, false};
    return {404, "no such page"};
}

class HttpTest : public ::testing::Test {
  protected:
    // Manual workers: the transfer runs when the test says, and its result reaches the game only
    // through the next frame's main-thread queue.
    eng::Engine engine{{.workers = eng::WorkerTasks::Mode::Manual}};
    LoopbackHttpServer server{Route};

    // The order matters: the tick delivers what the transfer queued, so ticking first would leave
    // the request not done.
    void Finish() {
        engine.workers().RunPending();
        engine.Tick(0.02f);
    }
};

TEST_F(HttpTest, TheResultArrivesOnlyThroughTheMainThreadQueue) {
    int calls = 0;
    const eng::HttpRequestState* seen = nullptr;
    auto request = eng::Http::Get(server.Url("/api/Time/current/zone?timeZone=UTC"), {},
                                  [&](const eng::HttpRequestState& s) {
                                      ++calls;
                                      seen = &s;
                                  });
    EXPECT_FALSE(request->isDone());
    engine.workers().RunPending();
    EXPECT_EQ(server.requestCount(), 1);
    EXPECT_FALSE(request->isDone());  // transferred, but not yet handed to the game
    EXPECT_EQ(calls, 0);

    engine.Tick(0.02f);
    ASSERT_TRUE(request->isDone());
    EXPECT_EQ(calls, 1);
    // The callback receives the very object that Get returned, not a copy.
    EXPECT_EQ(seen, request.get());
    EXPECT_TRUE(request->response.ok);
    EXPECT_EQ(request->response.status, 200);
    EXPECT_EQ(request->response.body, "{\"dateTime\":\"2024-05-01T10:00:00\"}");
    EXPECT_EQ(request->response.error, "");
}

TEST_F(HttpTest, FailuresComeBackDoneButNotOk) {
    struct Case {
        std::string url;
        eng::HttpOptions options;
        long status;
        std::string body;
        std::string errorFragment;
    };
    // Status is 0 where no HTTP reply was completed, while an oversized reply keeps its 200 but
    // loses its body.
    const Case cases[] = {
        {server.Url("/missing"), {}, 404, "no such page", "404"},
        {server.Url("/big"), {.maxBytes = 1000}, 200, "", "larger than 1000 bytes"},
        {server.Url("/big-stream"), {.maxBytes = 1000}, 200, "", "larger than 1000 bytes"},
        {"http://127.0.0.1:1/closed", {}, 0, "", "connect"},
        {"file:///etc/hostname", {}, 0, "", "not supported"},
        // Last: the one-connection server stays busy with it until the test ends.
        {server.Url("/slow"), {.timeoutMs = 200}, 0, "", "timed out"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.url);
        auto request = eng::Http::Get(c.url, c.options);
        Finish();
        const eng::HttpRequestState& state = *request;
        ASSERT_TRUE(state.isDone());
        EXPECT_FALSE(state.response.ok);
        EXPECT_EQ(state.response.status, c.status);
        EXPECT_EQ(state.response.body, c.body);
        EXPECT_FALSE(state.response.error.empty());
        EXPECT_NE(state.response.error.find(c.errorFragment), std::string::npos)
            << state.response.error;
    }
}

}  // namespace
