#pragma once
// Keeps the level's play time in the save file: the time spent in the level with the game in the
// foreground, added up at every pause and at quit, with the clock restarted on every return.
#include "engine/core/Behaviour.h"
#include "engine/text/DateTime.h"

namespace game {

class GameData;

class TotalTimeInGame : public eng::Behaviour {
  public:
    void Start() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;

    // Adds the time from the save's level start to now to the save file (read-modify-write).
    void UpdateTotalLevelPlayTime();

    // Adds the seconds from `data.levelStartTime` to `now` to the play time of `data`. While the
    // level's clock has not been started (the minimum date-time) there is nothing to add, and a
    // clock that went backwards adds nothing either.
    static void AddPlayedTime(GameData& data, eng::DateTime now);

  private:
    // The pause already counted the time up to it; the quit that may follow before any return
    // must not count it again.
    bool countedUntilResume_ = false;
};

}  // namespace game
