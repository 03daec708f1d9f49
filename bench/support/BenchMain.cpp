// The one main of every benchmark program: runs the benchmarks asked for, with the game's log
// kept off the console, and exits non-zero when any of them reported an error, so a broken
// benchmark fails `make bench` instead of printing a line that scrolls by.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <vector>

#include "engine/core/Debug.h"

namespace {

class ErrorCountingReporter : public benchmark::ConsoleReporter {
  public:
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs)
            if (run.error_occurred) ++errors;
        ConsoleReporter::ReportRuns(runs);
    }
    int errors = 0;
};

}  // namespace

int main(int argc, char** argv) {
    eng::Debug::SetEchoToStderr(false);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    ErrorCountingReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    if (reporter.errors > 0) {
        std::fprintf(stderr, "%s: %d benchmark run(s) failed\n", argv[0], reporter.errors);
        return 1;
    }
    return 0;
}
