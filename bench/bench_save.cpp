// What the save contract costs: a read-modify-write of a mid-level save (read, unscramble,
// parse, change the coins, write both files) against only the two atomic file replacements of
// the same bytes, with and without flushing to the device.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "bench/BenchFolder.h"
#include "engine/platform/AtomicFile.h"
#include "game/core/SaveSystem.h"
#include "tests/game/core/SampleSaves.h"

namespace {

std::string Coins(int64_t i) { return std::to_string(100000000000000LL + i); }

void BM_ReadModifyWrite(benchmark::State& state) {
    bench::BenchFolder folder("bench-save");
    game::SaveSystem::SetPaths(folder.path().string());
    game::SaveSystem::SetSyncWrites(state.range(0) != 0);
    game::GameData start = coretest::MidLevelSave();
    start.coins = Coins(0);
    if (!game::SaveSystem::SaveGameData(start)) state.SkipWithError("the first save failed");
    int64_t i = 0;
    for (auto _ : state) {
        game::GameData data = game::SaveSystem::LoadGameData();
        data.coins = Coins(++i);
        if (!game::SaveSystem::SaveGameData(data)) state.SkipWithError("a save failed");
    }
    state.SetLabel(std::to_string(start.ToJsonText().size()) + " bytes of JSON");
    game::SaveSystem::ResetStatics();
}

void BM_BareAtomicWrites(benchmark::State& state) {
    bench::BenchFolder folder("bench-save");
    const bool sync = state.range(0) != 0;
    const std::string save = (folder.path() / game::SaveSystem::kSaveFileName).string();
    const std::string plain = (folder.path() / game::SaveSystem::kPlainFileName).string();
    game::GameData data = coretest::MidLevelSave();
    data.coins = Coins(1);
    const std::string plainBytes = data.ToJsonText();
    const std::string saveBytes = game::SaveSystem::EncryptDecrypt(plainBytes);
    for (auto _ : state) {
        eng::AtomicFile::WriteAtomic(save, saveBytes, sync);
        eng::AtomicFile::WriteAtomic(plain, plainBytes, sync);
    }
}

double Min(const std::vector<double>& v) { return *std::min_element(v.begin(), v.end()); }
double Max(const std::vector<double>& v) { return *std::max_element(v.begin(), v.end()); }

// Alternating runs, so both see the same disk conditions over the run; the minimum, median and
// maximum of the repetitions, as a busy disk spreads them widely.
void Repeated(benchmark::internal::Benchmark* b, int fsync, int repetitions) {
    b->ArgName("fsync")
        ->Arg(fsync)
        ->Repetitions(repetitions)
        ->ReportAggregatesOnly(true)
        ->ComputeStatistics("min", Min)
        ->ComputeStatistics("max", Max);
}
BENCHMARK(BM_ReadModifyWrite)->Apply([](auto* b) { Repeated(b, 0, 9); });
BENCHMARK(BM_BareAtomicWrites)->Apply([](auto* b) { Repeated(b, 0, 9); });
BENCHMARK(BM_ReadModifyWrite)->Apply([](auto* b) { Repeated(b, 1, 5); });
BENCHMARK(BM_BareAtomicWrites)->Apply([](auto* b) { Repeated(b, 1, 5); });

}  // namespace
