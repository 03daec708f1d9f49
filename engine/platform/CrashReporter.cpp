/*
 * Builds each report under one mutex together with a snapshot of the custom keys, queues it in a
 * bounded deque, then hands it to the sink. ReportUncaught only picks the fatal flag and goes
 * through Report, so the collection switch applies to both.
 */
#include "engine/platform/CrashReporter.h"

#include <deque>
#include <mutex>

namespace eng {

namespace {
// Workers report their exceptions too, so everything is behind one lock.
std::mutex g_mutex;
std::deque<CrashReport> g_reports;
std::map<std::string, std::string> g_keys;
bool g_uncaughtFatal = false;
bool g_collection = true;
std::function<void(const CrashReport&)> g_sink;
}  // namespace

void CrashReporter::Report(std::string_view message, bool fatal) {
    CrashReport report;
    // Copied under the lock but called after it: the mutex is not recursive, so a sink that calls
    // back here, say for customKeys(), would deadlock if the lock were still held. A sink replaced
    // meanwhile on another thread may therefore still get this report.
    std::function<void(const CrashReport&)> sink;
    {
        std::lock_guard lock(g_mutex);
        if (!g_collection) return;
        report = {std::string(message), fatal, g_keys};
        // A fault that repeats every frame must not grow memory for the whole session.
        if (g_reports.size() >= kMaxReports) g_reports.pop_front();
        // With 1000 reports held, the next one first drops the oldest, so the count stays at 1000.
        g_reports.push_back(report);
        sink = g_sink;
    }
    if (sink) sink(report);
}

void CrashReporter::ReportUncaught(std::string_view message) {
    bool fatal;
    {
        std::lock_guard lock(g_mutex);
        // Copied out so the lock is released before Report takes the same mutex.
        fatal = g_uncaughtFatal;
    }
    Report(message, fatal);
}

void CrashReporter::SetCustomKey(std::string_view key, std::string_view value) {
    std::lock_guard lock(g_mutex);
    g_keys[std::string(key)] = std::string(value);
}

std::map<std::string, std::string> CrashReporter::customKeys() {
    std::lock_guard lock(g_mutex);
    return g_keys;
}

void CrashReporter::SetReportUncaughtExceptionsAsFatal(bool on) {
    std::lock_guard lock(g_mutex);
    g_uncaughtFatal = on;
}

bool CrashReporter::reportUncaughtExceptionsAsFatal() {
    std::lock_guard lock(g_mutex);
    return g_uncaughtFatal;
}

void CrashReporter::SetCollectionEnabled(bool on) {
    std::lock_guard lock(g_mutex);
    g_collection = on;
}

bool CrashReporter::collectionEnabled() {
    std::lock_guard lock(g_mutex);
    return g_collection;
}

void CrashReporter::SetSink(std::function<void(const CrashReport&)> sink) {
    std::lock_guard lock(g_mutex);
    g_sink = std::move(sink);
}

std::vector<CrashReport> CrashReporter::Reports() {
    std::lock_guard lock(g_mutex);
    return {g_reports.begin(), g_reports.end()};
}

void CrashReporter::Reset() {
    std::lock_guard lock(g_mutex);
    g_reports.clear();
    g_keys.clear();
    g_uncaughtFatal = false;
    g_collection = true;
    g_sink = nullptr;
}

}  // namespace eng
