#pragma once
// Plays a script against a front end (headless or offscreen): every line is checked first, then
// run in order in fixed frames. A line that cannot be run (unknown command, bad number, no such
// object, a target that is inactive or that another object would take the tap from, a picture
// in a run that draws none) stops the run with exit code 2; a failed expectation with 3. The
// message names the script and the line.
#include <iosfwd>
#include <string>
#include <string_view>

#include "engine/backend/script/ScriptCommand.h"
#include "engine/core/Math.h"

namespace eng {

class GameObject;
class InputSystem;
class ScriptHost;

class ScriptRunner {
  public:
    // `firstScene` is where a restart starts the game again.
    ScriptRunner(ScriptHost& host, std::string scriptName, std::string firstScene,
                 std::ostream& out, std::ostream& err);

    // 0 when every line ran; otherwise 2 or 3, with the message written to `err`.
    int Run(std::string_view scriptText);
    // The same for a script file; a file that cannot be read is 2.
    int RunFile(const std::string& path);

    long long framesRun() const { return frames_; }

  private:
    void Execute(const ScriptCommand& c);
    void Frames(long long n);
    long long FramesFor(double seconds) const;
    GameObject& Existing(const std::string& path);
    // The object at `path` and the screen point a tap on it lands at, checked to reach it.
    Vec2 TapPoint(const std::string& path);
    Vec2 PointOf(const ScriptCommand& c, size_t first, bool world);
    InputSystem& Input();
    void Press(Vec2 at);
    void MoveTo(Vec2 at);
    void Release(Vec2 at);
    void Print(const std::string& path);
    void Expect(const ScriptCommand& c);
    void ExpectFile(const ScriptCommand& c);

    ScriptHost& host_;
    std::string scriptName_;
    std::string firstScene_;
    std::ostream& out_;
    std::ostream& err_;
    long long frames_ = 0;
};

}  // namespace eng
