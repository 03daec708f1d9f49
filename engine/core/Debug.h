#pragma once
// The log: every line goes into a sink that tests can read and to the file sink a front end
// installs (the data folder's log); the console shows the lines at its level and above. Each line
// carries the game clock's time, so a headless run writes the same log every time.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace eng {

enum class LogLevel { Info, Warning, Error };

struct LogRecord {
    LogLevel level;
    std::string text;
    int frame;
    double time;  // seconds on the game clock since the engine started, pauses included
};

class Debug {
  public:
    static void Log(std::string_view text);
    static void LogWarning(std::string_view text);
    static void LogError(std::string_view text);
    static void Write(LogLevel level, std::string_view text);

    // What was logged since the last Clear (the sink keeps at most the latest 100,000 lines).
    static const std::vector<LogRecord>& Records();
    static void ClearRecords();
    // True when some record at `level` (or any level when omitted) contains `fragment`.
    static bool Contains(std::string_view fragment);
    static bool Contains(LogLevel level, std::string_view fragment);

    // The console shows lines at this level and above: warnings and errors unless a run asks
    // for everything (the game's information lines come by the dozen a second).
    static void SetConsoleLevel(LogLevel level);
    static LogLevel consoleLevel();
    // Headless runs and tests may silence the console; the sinks keep recording.
    static void SetEchoToStderr(bool on);
    // Receives every line, formatted as the console shows it, under the log's lock; empty: none.
    static void SetFileSink(std::function<void(std::string_view line)> sink);

    // "[12.350] [warning] text": the game clock's seconds, the level, the text.
    static std::string FormatLine(const LogRecord& record);
    // The engine states its clock once a frame (and on a jump), for lines from any thread.
    static void SetClock(double seconds, int frame);
};

}  // namespace eng
