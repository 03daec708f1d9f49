/*
 * Keeps the screen size and the sleep timeout as process-wide atomics, so that threads can read
 * and write each value without a data race.
 */
#include "engine/platform/Screen.h"

#include <atomic>

namespace eng {

namespace {
constexpr int kDefaultWidth = 540;
constexpr int kDefaultHeight = 960;
// Starts in the system's mode, the same state that Reset restores.
std::atomic<int> g_sleepTimeout{Screen::SystemSetting};
std::atomic<int> g_width{kDefaultWidth};
std::atomic<int> g_height{kDefaultHeight};
}  // namespace

int Screen::sleepTimeout() { return g_sleepTimeout; }
void Screen::SetSleepTimeout(int timeout) { g_sleepTimeout = timeout; }

int Screen::width() { return g_width; }
int Screen::height() { return g_height; }

void Screen::SetSize(int width, int height) {
    g_width = width;
    g_height = height;
}

void Screen::Reset() {
    g_sleepTimeout = SystemSetting;
    g_width = kDefaultWidth;
    g_height = kDefaultHeight;
}

}  // namespace eng
