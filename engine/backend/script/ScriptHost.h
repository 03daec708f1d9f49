#pragma once
// What a front end offers a play script: its engine, fixed frames, time that passes without
// frames, a restart of the game in the same process, and (offscreen only) pictures.
#include <string>

namespace eng {

class Engine;

class ScriptHost {
  public:
    virtual ~ScriptHost() = default;

    virtual Engine& engine() = 0;
    virtual float step() const = 0;
    // One frame of `step` seconds.
    virtual void Frame() = 0;
    // Wall time and real time move on without frames; game time stands.
    virtual void JumpClock(double seconds) = 0;
    // Quits as a player would (the quit events, and what the game saves on quit), lets
    // `awaySeconds` pass, and starts the game again at `scene` on the same data folder. False,
    // with the reason, when the scene cannot be opened.
    virtual bool Restart(double awaySeconds, const std::string& scene, std::string& error) = 0;
    virtual bool CanTakeScreenshots() const = 0;
    // Writes what the screen shows now as a PNG; false, with the reason, when it cannot.
    virtual bool TakeScreenshot(const std::string& file, std::string& error) = 0;
};

}  // namespace eng
