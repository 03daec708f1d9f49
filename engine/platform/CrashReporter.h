#pragma once
// Where exceptions that escaped game code are reported, with the custom keys the game attached
// (which scene, which level). Reports are kept in memory for tests and passed to an optional sink.
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace eng {

struct CrashReport {
    std::string message;
    bool fatal = false;
    std::map<std::string, std::string> keys;  // the custom keys when it was reported
};

class CrashReporter {
  public:
    // Ignored while collection is off.
    static void Report(std::string_view message, bool fatal);
    // An exception nobody caught: fatal when the game asked for uncaught ones to count as fatal.
    static void ReportUncaught(std::string_view message);

    static void SetCustomKey(std::string_view key, std::string_view value);
    static std::map<std::string, std::string> customKeys();

    static void SetReportUncaughtExceptionsAsFatal(bool on);
    static bool reportUncaughtExceptionsAsFatal();
    static void SetCollectionEnabled(bool on);
    static bool collectionEnabled();

    // Also called for every collected report (a front end may write them to a file).
    static void SetSink(std::function<void(const CrashReport&)> sink);
    // The latest collected reports, oldest first (at most kMaxReports).
    static std::vector<CrashReport> Reports();
    static constexpr size_t kMaxReports = 1000;

    // Back to the defaults: collection on, uncaught not fatal, no keys, no reports, no sink.
    static void Reset();
};

}  // namespace eng
