/*
 * Keeps the program's log in memory and passes lines on to stderr and an optional file sink. The
 * three level-named calls funnel into Write, which stamps the text with the last clock values
 * given to SetClock, stores the record, then formats it if an output wants it. One mutex guards
 * the records and output settings, while the clock is held in atomics, so SetClock takes no lock.
 */
#include "engine/core/Debug.h"

#include <atomic>
#include <charconv>
#include <cstdio>
#include <mutex>

namespace eng {

namespace {
std::vector<LogRecord> g_records;
std::mutex g_mutex;  // workers may log too
bool g_echo = true;
LogLevel g_consoleLevel = LogLevel::Warning;
std::function<void(std::string_view)> g_fileSink;
// Written by the main thread, read by whichever thread logs.
std::atomic<double> g_clock{0};
std::atomic<int> g_frame{0};
constexpr size_t kMaxRecords = 100000;

const char* Tag(LogLevel level) {
    return level == LogLevel::Info ? "info" : level == LogLevel::Warning ? "warning" : "error";
}
}  // namespace

void Debug::Log(std::string_view text) { Write(LogLevel::Info, text); }
void Debug::LogWarning(std::string_view text) { Write(LogLevel::Warning, text); }
void Debug::LogError(std::string_view text) { Write(LogLevel::Error, text); }

std::string Debug::FormatLine(const LogRecord& record) {
    // Fixed decimals without the C locale's say, so the same run writes the same bytes.
    char seconds[32];
    // to_chars adds no terminator, so `end` marks where the digits stop: 12.35 gives "12.350".
    auto [end, ec] =
        std::to_chars(seconds, seconds + sizeof seconds, record.time, std::chars_format::fixed, 3);
    std::string line = "[";
    // If the number does not fit the buffer, an empty range is appended and the line starts with
    // "[] [".
    line.append(seconds, ec == std::errc() ? end : seconds);
    line += "] [";
    line += Tag(record.level);
    line += "] ";
    line += record.text;
    return line;
}

void Debug::Write(LogLevel level, std::string_view text) {
    std::lock_guard lock(g_mutex);
    // Drops the oldest half at once, so the costly shift comes once per 50,000 lines rather than
    // on each line past the limit.
    if (g_records.size() >= kMaxRecords)
        g_records.erase(g_records.begin(), g_records.begin() + kMaxRecords / 2);
    g_records.push_back({level, std::string(text), g_frame.load(std::memory_order_relaxed),
                         g_clock.load(std::memory_order_relaxed)});
    const bool toConsole = g_echo && level >= g_consoleLevel;
    if (!toConsole && !g_fileSink) return;
    const std::string line = FormatLine(g_records.back());
    if (toConsole) std::fprintf(stderr, "%s\n", line.c_str());
    // Runs with g_mutex held, and std::mutex is not recursive: a sink must not log or call the
    // setters.
    if (g_fileSink) g_fileSink(line);
}

const std::vector<LogRecord>& Debug::Records() { return g_records; }

void Debug::ClearRecords() {
    std::lock_guard lock(g_mutex);
    g_records.clear();
}

bool Debug::Contains(std::string_view fragment) {
    std::lock_guard lock(g_mutex);
    // An empty fragment matches the first record, so the result is false only when there are none.
    for (auto& r : g_records)
        if (r.text.find(fragment) != std::string::npos) return true;
    return false;
}

bool Debug::Contains(LogLevel level, std::string_view fragment) {
    std::lock_guard lock(g_mutex);
    for (auto& r : g_records)
        if (r.level == level && r.text.find(fragment) != std::string::npos) return true;
    return false;
}

void Debug::SetConsoleLevel(LogLevel level) {
    std::lock_guard lock(g_mutex);
    g_consoleLevel = level;
}

LogLevel Debug::consoleLevel() {
    std::lock_guard lock(g_mutex);
    return g_consoleLevel;
}

void Debug::SetEchoToStderr(bool on) {
    std::lock_guard lock(g_mutex);
    g_echo = on;
}

void Debug::SetFileSink(std::function<void(std::string_view line)> sink) {
    std::lock_guard lock(g_mutex);
    g_fileSink = std::move(sink);
}

void Debug::SetClock(double seconds, int frame) {
    g_clock.store(seconds, std::memory_order_relaxed);
    g_frame.store(frame, std::memory_order_relaxed);
}

}  // namespace eng
