#pragma once
// The console: every line goes to stderr with its level and into a sink that tests can read.
#include <string>
#include <string_view>
#include <vector>

namespace eng {

enum class LogLevel { Info, Warning, Error };

struct LogRecord {
    LogLevel level;
    std::string text;
    int frame;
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
    // Headless runs and tests may silence stderr; the sink keeps recording.
    static void SetEchoToStderr(bool on);
};

}  // namespace eng
