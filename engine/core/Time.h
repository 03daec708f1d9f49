#pragma once
// Frame time as the game sees it: set by the frame driver once per frame, constant within it.
// Game time stops while the application is paused.

namespace eng {

class Time {
  public:
    static float deltaTime() { return delta_; }
    static float time() { return static_cast<float>(time_); }
    static double timeAsDouble() { return time_; }
    static int frameCount() { return frame_; }
    // Seconds of real time since the engine started, also while paused.
    static double realtimeSinceStartup() { return realtime_; }

  private:
    friend class Engine;
    static inline float delta_ = 0;
    static inline double time_ = 0;
    static inline double realtime_ = 0;
    static inline int frame_ = 0;
};

}  // namespace eng
