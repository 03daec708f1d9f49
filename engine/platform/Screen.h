#pragma once
// The device screen as the game sees it: its size in pixels (set by the front end) and whether
// it may dim and sleep while the game runs.
namespace eng {

class Screen {
  public:
    // Sleep timeouts: positive values are seconds; these two are the special modes.
    static constexpr int NeverSleep = -1;
    static constexpr int SystemSetting = -2;

    static int sleepTimeout();
    static void SetSleepTimeout(int timeout);

    static int width();
    static int height();
    static void SetSize(int width, int height);

    // Back to 540x960 and the system's sleep setting.
    static void Reset();
};

}  // namespace eng
