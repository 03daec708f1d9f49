#pragma once
// Everything the engine keeps outside an Engine object, put back to its start-up state in one
// place: by the front ends between sessions, by the test support between tests. The game's own
// statics are the game's to reset; the app and the test support call both.

namespace eng {

class EngineState {
  public:
    // What a session of play leaves in memory: the preferences read, the application's facts and
    // hooks, the screen, crash reports, the vibrator, analytics, the texts, the wall clock and
    // zone, the file-failure hook and the offline switch. The data folder, the registered scenes,
    // the log and the random generator stay, as a player reopening the game finds them.
    static void ResetSession();
    // All of it, as a fresh process has it: the session, and the random generator, the culture,
    // the log records, the registered scenes and their folder, the data folder, the text measure
    // and the settings of the local ad, notification and permission services. The product's
    // identity stays: it is no state of a run.
    static void Reset();
};

}  // namespace eng
