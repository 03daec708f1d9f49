/*
 * Plays a parsed script against a ScriptHost, one command at a time, and turns the outcome into an
 * exit code: 0 when the script ran through, otherwise the code of the first ScriptError. Run
 * parses everything and checks screenshots before the first frame, then Execute carries out each
 * command. Input goes in as touches on finger 0, each followed by frames from Frames. Objects and
 * the input system are looked up anew for each use, since a restart may replace the engine they
 * belong to.
 */
#include "engine/backend/script/ScriptRunner.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <optional>
#include <ostream>
#include <sstream>

#include "engine/backend/script/ObjectPath.h"
#include "engine/backend/script/ScriptError.h"
#include "engine/backend/script/ScriptHost.h"
#include "engine/backend/script/ScriptParser.h"
#include "engine/backend/script/TapReach.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/input/InputSystem.h"
#include "engine/physics/ScreenPoint.h"
#include "engine/platform/DataFolder.h"
#include "engine/core/JsonFiles.h"
#include "engine/ui/CameraView.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextRenderer.h"

namespace eng {

namespace {

// The message carries no script name or line; Run adds both when it catches the error. Being
// noreturn lets callers go on to use a pointer they have just checked.
[[noreturn]] void CannotRun(const std::string& message) {
    throw ScriptError(ScriptError::kCannotRun, message);
}
[[noreturn]] void Failed(const std::string& message) {
    throw ScriptError(ScriptError::kExpectationFailed, message);
}

std::string Quote(const std::string& text) { return "\"" + text + "\""; }

// What a player reads on the object: its interface text, else its world text.
std::optional<std::string> TextOf(const GameObject& go) {
    if (const Text* t = go.GetComponent<Text>()) return t->text;
    if (const TextRenderer* t = go.GetComponent<TextRenderer>()) return t->text;
    return std::nullopt;
}

const char* Activity(const GameObject& go) {
    return go.activeInHierarchy() ? "active" : "inactive";
}

// A file inside the data folder: relative, and never climbing out of it.
std::filesystem::path DataFile(const std::string& name) {
    const std::filesystem::path p(name);
    if (p.is_absolute()) CannotRun("the file " + Quote(name) + " must lie in the data folder");
    // Whole components are compared, so the name a..b passes, while a/../b is refused although it
    // would end up inside the folder.
    for (const auto& part : p)
        if (part == "..") CannotRun("the file " + Quote(name) + " must lie in the data folder");
    return std::filesystem::path(DataFolder::Path()) / p;
}

// The saved value against the script's: a text compares as written, anything else as JSON.
bool SameValue(const nlohmann::ordered_json& saved, const ScriptCommand& c) {
    // A saved string ignores whether the script used quotes: a saved "5" matches both 5 and "5". A
    // saved number 5 matches only the unquoted form, which is parsed as JSON first. Text that does
    // not parse counts as a mismatch, not as a script that cannot run.
    if (saved.is_string()) return saved.get<std::string>() == c.text;
    if (c.quoted) return false;
    auto expected = JsonFiles::Parse(c.text, {1 << 16, 16});
    return expected && *expected.value == saved;
}

}  // namespace

// The host and both streams are held by reference and must outlive the runner. firstScene is the
// scene that each restart command opens.
ScriptRunner::ScriptRunner(ScriptHost& host, std::string scriptName, std::string firstScene,
                           std::ostream& out, std::ostream& err)
    : host_(host),
      scriptName_(std::move(scriptName)),
      firstScene_(std::move(firstScene)),
      out_(out),
      err_(err) {}

int ScriptRunner::RunFile(const std::string& path) {
    // Binary mode leaves the line ends as they are; the parser treats '\r' as a blank.
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        err_ << "The script " << path << " cannot be read.\n";
        return ScriptError::kCannotRun;
    }
    std::ostringstream text;
    text << in.rdbuf();
    return Run(text.str());
}

int ScriptRunner::Run(std::string_view scriptText) {
    std::vector<ScriptCommand> commands;
    try {
        commands = ScriptParser::Parse(scriptText, scriptName_);
    } catch (const ScriptError& e) {
        // Parse has already put the script name and line into this message, so it is printed as it
        // stands, unlike the errors from Execute below.
        err_ << e.what() << "\n";
        return e.exitCode();
    }
    // Checked up front so that a script does not run for a long time only to stop at a picture it
    // can never take.
    for (const ScriptCommand& c : commands)
        if (c.verb == ScriptVerb::Screenshot && !host_.CanTakeScreenshots()) {
            err_ << ScriptParser::Where(scriptName_, c,
                                        "screenshot needs an offscreen run (--screenshot); this "
                                        "run draws nothing")
                 << "\n";
            return ScriptError::kCannotRun;
        }
    for (const ScriptCommand& c : commands) {
        try {
            Execute(c);
        } catch (const ScriptError& e) {
            err_ << ScriptParser::Where(scriptName_, c, e.what()) << "\n";
            return e.exitCode();
        }
    }
    return 0;
}

void ScriptRunner::Execute(const ScriptCommand& c) {
    switch (c.verb) {
        case ScriptVerb::Wait:
            Frames(FramesFor(c.numbers[0]));
            break;
        case ScriptVerb::Frames:
            Frames(static_cast<long long>(c.numbers[0]));
            break;
        case ScriptVerb::Tap: {
            const Vec2 at = TapPoint(c.path);
            Press(at);
            Release(at);
            break;
        }
        case ScriptVerb::TapScreen:
        case ScriptVerb::TapWorld: {
            const Vec2 at = PointOf(c, 0, c.verb == ScriptVerb::TapWorld);
            Press(at);
            Release(at);
            break;
        }
        case ScriptVerb::Hold: {
            const Vec2 at = TapPoint(c.path);
            Input().FeedTouch(0, TouchPhase::Began, at);
            // The touch is fed directly because Press would add a frame of its own to the hold. At
            // least one frame runs, so press and release never fall into the same frame.
            Frames(std::max(1LL, FramesFor(c.numbers[0])));
            Release(at);
            break;
        }
        case ScriptVerb::Drag: {
            const Vec2 from = PointOf(c, 0, false), to = PointOf(c, 2, false);
            // At least one move is made, which also keeps the division below from dividing by
            // zero.
            const long long n = std::max(1LL, FramesFor(c.numbers[4]));
            Press(from);
            for (long long i = 1; i <= n; ++i) {
                // Counting from 1 to n makes the last move land on the end point: from x 100 to
                // 300 in 4 frames the finger passes 150, 200, 250 and 300. With the press and the
                // release the drag takes n + 2 frames.
                const float t = static_cast<float>(i) / static_cast<float>(n);
                MoveTo({from.x + (to.x - from.x) * t, from.y + (to.y - from.y) * t});
            }
            Release(to);
            break;
        }
        case ScriptVerb::Pause:
            // The clock jumps between Pause and Resume, so the engine is paused while the time
            // passes, and no frame runs in between.
            host_.engine().Pause();
            host_.JumpClock(c.numbers[0]);
            host_.engine().Resume();
            break;
        case ScriptVerb::Restart: {
            std::string error;
            if (!host_.Restart(c.numbers[0], firstScene_, error)) CannotRun(error);
            break;
        }
        case ScriptVerb::Screenshot: {
            std::string error;
            if (!host_.TakeScreenshot(c.path, error)) CannotRun(error);
            break;
        }
        case ScriptVerb::Print:
            Print(c.path);
            break;
        case ScriptVerb::Expect:
            Expect(c);
            break;
        case ScriptVerb::ExpectFile:
            ExpectFile(c);
            break;
    }
}

// The one place where the runner advances the host, so frames_ counts every frame the script has
// run.
void ScriptRunner::Frames(long long n) {
    for (long long i = 0; i < n; ++i) {
        host_.Frame();
        ++frames_;
    }
}

long long ScriptRunner::FramesFor(double seconds) const {
    // Rounds to the nearest frame: at 1/60 s a step, 0.5 s gives 30 and 0.005 s gives 0. A wait
    // that short runs no frame, while Hold and Drag raise the result to 1.
    return std::llround(seconds / static_cast<double>(host_.step()));
}

GameObject& ScriptRunner::Existing(const std::string& path) {
    GameObject* go = host_.engine().FindByPath(path);
    if (!go) CannotRun("no object " + Quote(path));
    return *go;
}

Vec2 ScriptRunner::TapPoint(const std::string& path) {
    GameObject& go = Existing(path);
    if (!go.activeInHierarchy()) CannotRun(Quote(path) + " is inactive");
    const Vec2 at = ScreenPoint::Of(go);
    // A tap that something else would catch stops the script with the reason here, rather than
    // showing up later as an expectation that fails for no visible cause.
    if (std::string blocked = TapReach::Check(go, at); !blocked.empty())
        CannotRun("a tap on " + Quote(path) + " would not reach it: " + blocked);
    return at;
}

Vec2 ScriptRunner::PointOf(const ScriptCommand& c, size_t first, bool world) {
    // Reads two numbers from index first: a drag keeps its start at 0 and 1, its end at 2 and 3,
    // and its seconds at 4. World points are taken on the plane z = 0.
    Vec2 at{static_cast<float>(c.numbers[first]), static_cast<float>(c.numbers[first + 1])};
    if (world) at = CameraView::Main().WorldToScreenPoint({at.x, at.y, 0}).xy();
    if (std::string off = TapReach::OnScreen(at); !off.empty()) CannotRun(off);
    return at;
}

InputSystem& ScriptRunner::Input() {
    InputSystem* input = host_.engine().GetSystem<InputSystem>();
    if (!input) CannotRun("this run has no input");
    return *input;
}

// The script's finger is the first one, so it also drives mouse button 0.
void ScriptRunner::Press(Vec2 at) {
    // The touch is fed before the frame runs, so that frame is the one that sees it; MoveTo and
    // Release keep the same order.
    Input().FeedTouch(0, TouchPhase::Began, at);
    Frames(1);
}

void ScriptRunner::MoveTo(Vec2 at) {
    Input().FeedTouch(0, TouchPhase::Moved, at);
    Frames(1);
}

void ScriptRunner::Release(Vec2 at) {
    Input().FeedTouch(0, TouchPhase::Ended, at);
    Frames(1);
}

void ScriptRunner::Print(const std::string& path) {
    GameObject& go = Existing(path);
    out_ << path << ": " << Activity(go);
    if (auto text = TextOf(go)) out_ << " " << Quote(*text);
    out_ << "\n";
    // Flushed so the line is visible at once, even when a long wait follows.
    out_.flush();
}

void ScriptRunner::Expect(const ScriptCommand& c) {
    GameObject& go = Existing(c.path);
    // Only the unquoted words test the state; to check a label that reads active, the script
    // writes it in quotes. The state test comes first, so it also works on objects that show no
    // text.
    if (!c.quoted && (c.text == "active" || c.text == "inactive")) {
        if (c.text != Activity(go))
            Failed("expected " + Quote(c.path) + " to be " + c.text + ", it is " + Activity(go));
        return;
    }
    auto text = TextOf(go);
    // An object without text means the script names the wrong object, so this ends with exit code
    // 2, while different text is a failed expectation with 3.
    if (!text) CannotRun(Quote(c.path) + " shows no text");
    if (*text != c.text)
        Failed("expected " + Quote(c.path) + " to read " + Quote(c.text) + ", it reads " +
               Quote(*text));
}

void ScriptRunner::ExpectFile(const ScriptCommand& c) {
    const std::filesystem::path file = DataFile(c.path);
    std::optional<nlohmann::ordered_json::json_pointer> pointer;
    // The JSON library throws its own exception for a malformed pointer. Run catches only
    // ScriptError, so it is converted here.
    try {
        pointer.emplace(c.pointer);
    } catch (const std::exception&) {
        CannotRun("bad JSON pointer " + Quote(c.pointer) + " (it starts with / )");
    }
    std::ifstream in(file, std::ios::binary);
    // An absent or unreadable save counts as a failed expectation, because writing it was the
    // game's part.
    if (!in) Failed("expected the file " + Quote(c.path) + " in the data folder; it is not there");
    std::ostringstream bytes;
    bytes << in.rdbuf();
    auto parsed = JsonFiles::Parse(bytes.str(), {64 << 20, 256});
    if (!parsed) Failed("the file " + Quote(c.path) + " is not JSON: " + parsed.error);
    // Asked before the lookup below, so that a pointer to nothing gives a clear failure and the
    // lookup can rely on the value being there.
    if (!parsed.value->contains(*pointer))
        Failed("expected a value at " + c.pointer + " in " + Quote(c.path) + "; there is none");
    const auto& saved = (*parsed.value)[*pointer];
    if (!SameValue(saved, c))
        Failed("expected " + c.pointer + " in " + Quote(c.path) + " to be " +
               (c.quoted ? Quote(c.text) : c.text) + ", it is " + JsonFiles::Dump(saved));
}

}  // namespace eng
