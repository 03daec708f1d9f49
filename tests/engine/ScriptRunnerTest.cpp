// Play scripts on a small stage: the lines a player's session is made of (taps on interface and
// world objects, a hold, a drag, a minimised app, a restart, checks of texts and stored files),
// and one table of the lines that cannot run or whose expectation fails.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "EngineFixture.h"
#include "engine/backend/script/ScriptRunner.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Engine.h"
#include "engine/core/FieldVisitor.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/platform/Clock.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/platform/Screen.h"
#include "engine/ui/Text.h"

using namespace eng;

namespace {

std::vector<std::string>& Journal() {
    static std::vector<std::string> j;
    return j;
}

// Writes what its object hears into the journal. On the button it counts the clicks on the
// label; on quit it stores how many sessions have ended, as a game saves on quit.
class StageProbe : public Behaviour {
  public:
    Ref<Text> label;
    bool watchTouches = false;
    int clicks = 0;

    void Fields(FieldVisitor& v) override {
        v.Field("label", label);
        v.Field("watchTouches", watchTouches);
    }
    void Awake() override { Note("awake"); }
    void Clicked() {
        ++clicks;
        if (label) label->text = "Played " + std::to_string(clicks);
    }
    void OnMouseDown() override { Note("down@" + std::to_string(Time::frameCount())); }
    void OnMouseUp() override { Note("up@" + std::to_string(Time::frameCount())); }
    void OnApplicationPause(bool paused) override {
        Note(std::string(paused ? "pause " : "unpause ") + Clock::UtcNow().ToIsoString());
    }
    void OnApplicationFocus(bool focus) override { Note(focus ? "focus" : "unfocus"); }
    void OnApplicationQuit() override {
        Note("quit");
        PlayerPrefs::SetInt("sessions", PlayerPrefs::GetInt("sessions") + 1);
        PlayerPrefs::Save();
    }
    void Update() override {
        if (!watchTouches) return;
        for (int i = 0; i < Input::touchCount(); ++i) {
            const Touch t = Input::GetTouch(i);
            static const char* kPhases[] = {"Began", "Moved", "Stationary", "Ended", "Canceled"};
            Note(std::string("touch ") + kPhases[static_cast<int>(t.phase)] + " " +
                 std::to_string(static_cast<int>(t.position.x)) + "," +
                 std::to_string(static_cast<int>(t.position.y)));
        }
    }

  private:
    void Note(const std::string& what) { Journal().push_back(gameObject().name + " " + what); }
};

// 540x960 and a camera of half height 5: 96 pixels a world unit, the origin at (270, 480).
// The play button sits at the bottom, the cover lies over the under button at the top, and the
// banner at the left edge lies over the shelf. The second crate has a lid drawn in front of it.
const char* kStage = R"({"scene":"ScriptStage","sortingLayers":["Default","Overlay"],"objects":[
  {"id":"cam","name":"Main Camera","tag":"MainCamera","pos":[0,0,-10],
   "components":[{"type":"Camera","fields":{"orthographicSize":5}}]},
  {"id":"probe","name":"Probe","components":[{"type":"StageProbe","fields":{"watchTouches":true}}]},
  {"id":"crate","name":"Crate","pos":[0,2],"components":[
     {"type":"SpriteRenderer"},{"type":"BoxCollider2D","fields":{"size":[1,1]}},{"type":"StageProbe"}]},
  {"id":"crate2","name":"Crate","pos":[2,2],"components":[
     {"type":"SpriteRenderer"},{"type":"BoxCollider2D","fields":{"size":[1,1]}}]},
  {"id":"lid","name":"Lid","pos":[2,2],"components":[
     {"type":"SpriteRenderer","fields":{"sortingLayerName":"Overlay"}},
     {"type":"BoxCollider2D","fields":{"size":[1,1]}}]},
  {"id":"shelf","name":"Shelf","pos":[-2,0],"components":[
     {"type":"SpriteRenderer"},{"type":"BoxCollider2D","fields":{"size":[1,1]}}]},
  {"id":"canvas","name":"Canvas","rect":{},"components":[{"type":"Canvas"}],"children":[
     {"id":"play","name":"Play",
      "rect":{"anchorMin":[0.5,0],"anchorMax":[0.5,0],"anchoredPosition":[0,200],"sizeDelta":[300,120]},
      "components":[{"type":"Image"},{"type":"StageProbe","fields":{"label":{"ref":"label"}}},
        {"type":"Button","fields":{"onClick":[
          {"target":{"ref":"play"},"component":"StageProbe","method":"Clicked"}]}}],
      "children":[{"id":"label","name":"Label","rect":{"anchorMin":[0,0],"anchorMax":[1,1]},
        "components":[{"type":"Text","fields":{"text":"Play"}}]}]},
     {"name":"Hidden","active":false,"rect":{"sizeDelta":[100,100]},"components":[{"type":"Image"}]},
     {"name":"Under","rect":{"anchorMin":[0.5,1],"anchorMax":[0.5,1],"anchoredPosition":[0,-100],
        "sizeDelta":[200,100]},"components":[{"type":"Image"},{"type":"Button"}]},
     {"name":"Cover","rect":{"anchorMin":[0.5,1],"anchorMax":[0.5,1],"anchoredPosition":[0,-100],
        "sizeDelta":[300,150]},"components":[{"type":"Image"}]},
     {"name":"Banner","rect":{"anchorMin":[0,0.5],"anchorMax":[0,0.5],"pivot":[0,0.5],
        "sizeDelta":[200,100]},"components":[{"type":"Image"}]}]}
]})";

class ScriptStage : public EngineFixture {
  protected:
    void SetUp() override {
        EngineFixture::SetUp();
        ComponentRegistry::Register<StageProbe>("StageProbe");
        ComponentRegistry::RegisterHandler<StageProbe>("StageProbe", "Clicked",
                                                       &StageProbe::Clicked);
        SceneManager::RegisterSceneJson("ScriptStage", kStage);
        std::ofstream(dataDir() / "record.json")
            << R"({"coins":"10","level":3,"name":"Salad","flags":{"on":true},"list":[1,2]})";
        Journal().clear();
    }
    void Open() {
        ASSERT_TRUE(runner().LoadScene("ScriptStage"));
        Step();
        Journal().clear();
    }
    // The exit code; what the script printed and reported are kept.
    int Play(const std::string& script) {
        out_.str("");
        err_.str("");
        ScriptRunner runner(this->runner(), "stage.play", "ScriptStage", out_, err_);
        return runner.Run(script);
    }
    std::vector<std::string> JournalOf(const std::string& who) const {
        std::vector<std::string> out;
        for (const auto& line : Journal())
            if (line.rfind(who + " ", 0) == 0) out.push_back(line.substr(who.size() + 1));
        return out;
    }

    std::ostringstream out_, err_;
};

TEST_F(ScriptStage, ASessionOfTapsHoldsDragsChecksAndPrints) {
    Open();
    const int code = Play(R"(# taps on the button and on its label both reach the button
expect Canvas/Play/Label Play
tap Canvas/Play
tap Canvas/Play/Label
expect Canvas/Play/Label Played 2
print Canvas/Play/Label
print Canvas/Hidden
expect Canvas/Hidden inactive
expect Crate active
expect Crate#1 active

hold Crate 0.5
drag 100 100 300 500 0.25
expect-file record.json /coins 10
expect-file record.json /level 3
expect-file record.json /name "Salad"
expect-file record.json /flags/on true
expect-file record.json /list [1, 2]
)");
    ASSERT_EQ(code, 0) << err_.str();
    EXPECT_EQ(out_.str(), "Canvas/Play/Label: active \"Played 2\"\nCanvas/Hidden: inactive\n");

    // The finger stays down half a second: thirty frames from the press to the release.
    const auto crate = JournalOf("Crate");
    ASSERT_EQ(crate.size(), 2u);
    const int down = std::stoi(crate[0].substr(5)), up = std::stoi(crate[1].substr(3));
    EXPECT_EQ(up - down, 30);

    // The drag: down at the start, fifteen moves on the straight line, up at the end.
    std::vector<std::string> drag;
    for (const auto& t : JournalOf("Probe"))
        if (t.find("100,100") != std::string::npos || t.find("300,500") != std::string::npos ||
            t.rfind("touch Moved", 0) == 0)
            drag.push_back(t);
    ASSERT_GE(drag.size(), 3u);
    EXPECT_EQ(drag.front(), "touch Began 100,100");
    EXPECT_EQ(drag[drag.size() - 2], "touch Moved 300,500");
    EXPECT_EQ(drag.back(), "touch Ended 300,500");
    EXPECT_EQ(std::count_if(drag.begin(), drag.end(),
                            [](const std::string& t) { return t.rfind("touch Moved", 0) == 0; }),
              15);
}

TEST_F(ScriptStage, APauseIsAMinimisedAppAndARestartReopensTheGameLater) {
    Open();
    const DateTime start = Clock::UtcNow();
    ASSERT_EQ(Play("pause 60\nrestart 3600\nframes 1\nexpect Canvas/Play/Label Play\n"), 0)
        << err_.str();
    // Minimised: focus lost, then paused; a minute later the clock has moved on when it resumes.
    const auto probe = JournalOf("Probe");
    std::vector<std::string> app;
    for (const auto& line : probe)
        if (line.rfind("touch", 0) != 0) app.push_back(line);
    ASSERT_EQ(app.size(), 6u);
    EXPECT_EQ(app[0], "unfocus");
    EXPECT_EQ(app[1], "pause " + start.ToIsoString());
    EXPECT_EQ(app[2], "unpause " + start.AddSeconds(60).ToIsoString());
    EXPECT_EQ(app[3], "focus");
    // Quit as a player would, with what the game stores on quit; then the stage from the start.
    EXPECT_EQ(app[4], "quit");
    EXPECT_EQ(app[5], "awake");
    EXPECT_EQ(PlayerPrefs::GetInt("sessions"), 3);  // one for each of the stage's three probes
    EXPECT_GE(Clock::UtcNow(), start.AddSeconds(3660));
    EXPECT_LT(Clock::UtcNow(), start.AddSeconds(3661));
    EXPECT_EQ(engine().FindByPath("Canvas/Play")->GetComponent<StageProbe>()->clicks, 0);
}

TEST_F(ScriptStage, LinesThatCannotRunAndExpectationsThatFailStopTheRun) {
    struct Case {
        const char* script;
        int code;
        int line;
        const char* message;
    };
    const Case cases[] = {
        {"jump 3", 2, 1, "unknown command \"jump\""},
        {"wait soon", 2, 1, "bad number \"soon\""},
        {"wait -1", 2, 1, "bad number of seconds"},
        {"frames 2.5", 2, 1, "bad number of frames"},
        {"tap-screen 10", 2, 1, "too few words: tap-screen X Y"},
        {"frames 1 2", 2, 1, "too many words"},
        {"expect Canvas/Play/Label \"Play", 2, 1, "a quote that is never closed"},
        {"frames 1\n# a note\n\nbogus", 2, 4, "unknown command \"bogus\""},
        {"tap Canvas/Nothing", 2, 1, "no object \"Canvas/Nothing\""},
        {"tap Canvas/Hidden", 2, 1, "\"Canvas/Hidden\" is inactive"},
        {"tap Canvas/Under", 2, 1, "\"Canvas/Cover\" would take the tap"},
        {"tap Crate#1", 2, 1, "\"Lid\" is in front of it"},
        {"tap Shelf", 2, 1, "the interface element \"Canvas/Banner\" is over it"},
        {"tap Crate#2", 2, 1, "no object \"Crate#2\""},
        {"tap-screen 5000 10", 2, 1, "is off the 540x960 screen"},
        {"tap-world 0 40", 2, 1, "is off the 540x960 screen"},
        {"frames 1\nscreenshot shot.png", 2, 2, "screenshot needs an offscreen run"},
        {"expect Crate Play", 2, 1, "\"Crate\" shows no text"},
        {"print Nobody", 2, 1, "no object \"Nobody\""},
        {"expect-file record.json coins 10", 2, 1, "bad JSON pointer"},
        {"expect-file ../record.json /coins 10", 2, 1, "must lie in the data folder"},
        {"expect Canvas/Play/Label Go", 3, 1,
         "expected \"Canvas/Play/Label\" to read \"Go\", it reads \"Play\""},
        {"expect Canvas/Hidden active", 3, 1, "to be active, it is inactive"},
        {"expect Canvas/Play/Label \"active\"", 3, 1, "to read \"active\""},
        {"expect-file record.json /coins 11", 3, 1, "to be 11, it is \"10\""},
        {"expect-file record.json /level \"3\"", 3, 1, "to be \"3\", it is 3"},
        {"expect-file record.json /missing 1", 3, 1, "there is none"},
        {"expect-file nothing.json /a 1", 3, 1, "it is not there"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.script);
        Open();
        const int before = Time::frameCount();
        EXPECT_EQ(Play(c.script), c.code);
        const std::string err = err_.str();
        EXPECT_EQ(err.rfind("stage.play:" + std::to_string(c.line) + ": ", 0), 0u) << err;
        EXPECT_NE(err.find(c.message), std::string::npos) << err;
        // Every line is checked before the first one runs.
        if (c.code == 2 && std::string(c.script).find("bogus") != std::string::npos) {
            EXPECT_EQ(Time::frameCount(), before);
        }
    }
}

}  // namespace
