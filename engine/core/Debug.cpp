#include "engine/core/Debug.h"

#include <cstdio>
#include <mutex>

#include "engine/core/Time.h"

namespace eng {

namespace {
std::vector<LogRecord> g_records;
std::mutex g_mutex;  // workers may log too
bool g_echo = true;
constexpr size_t kMaxRecords = 100000;
}  // namespace

void Debug::Log(std::string_view text) { Write(LogLevel::Info, text); }
void Debug::LogWarning(std::string_view text) { Write(LogLevel::Warning, text); }
void Debug::LogError(std::string_view text) { Write(LogLevel::Error, text); }

void Debug::Write(LogLevel level, std::string_view text) {
    std::lock_guard lock(g_mutex);
    if (g_echo) {
        const char* tag = level == LogLevel::Info      ? "info"
                          : level == LogLevel::Warning ? "warning"
                                                       : "error";
        std::fprintf(stderr, "[%s] %.*s\n", tag, static_cast<int>(text.size()), text.data());
    }
    if (g_records.size() >= kMaxRecords)
        g_records.erase(g_records.begin(), g_records.begin() + kMaxRecords / 2);
    g_records.push_back({level, std::string(text), Time::frameCount()});
}

const std::vector<LogRecord>& Debug::Records() { return g_records; }

void Debug::ClearRecords() {
    std::lock_guard lock(g_mutex);
    g_records.clear();
}

bool Debug::Contains(std::string_view fragment) {
    std::lock_guard lock(g_mutex);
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

void Debug::SetEchoToStderr(bool on) { g_echo = on; }

}  // namespace eng
