// What the save contract costs: a read-modify-write of a mid-level save (read, unscramble,
// parse, change the coins, write both files) against only the two atomic file replacements of
// the same bytes, with and without flushing to the device; and what one change of the wallet's
// balance asks of the device, in a run that writes durably (the window's) and in one that does
// not (headless).
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "bench/BenchFolder.h"
#include "engine/backend/headless/HeadlessRunner.h"
#include "engine/core/GameObject.h"
#include "engine/platform/AtomicFile.h"
#include "engine/ui/Text.h"
#include "game/core/SaveSystem.h"
#include "game/money/CurrencyManager.h"
#include "tests/game/core/SampleSaves.h"

namespace {

std::string Coins(int64_t i) { return std::to_string(100000000000000LL + i); }

void BM_ReadModifyWrite(benchmark::State& state) {
    bench::BenchFolder folder("bench-save");
    game::SaveSystem::SetPaths(folder.path().string());
    eng::AtomicFile::SetDurable(state.range(0) != 0);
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
    eng::AtomicFile::SetDurable(true);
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

// Coins added to the wallet of a running game, one change per iteration, each saved as every
// change of the balance is. fsyncs_per_save counts what the device is asked to flush.
void BM_CoinChangeSave(benchmark::State& state) {
    bench::BenchFolder folder("bench-save");
    eng::HeadlessOptions o;
    o.dataDir = folder.path().string();
    o.durableWrites = state.range(0) != 0;
    o.workers = eng::WorkerTasks::Mode::Manual;
    eng::HeadlessRunner runner(o);
    game::SaveSystem::SetPaths(folder.path().string());
    game::GameData start = coretest::MidLevelSave();
    start.coins = Coins(0);
    if (!game::SaveSystem::SaveGameData(start)) state.SkipWithError("the first save failed");
    auto& wallet = eng::GameObject::Create("Wallet").AddComponent<game::CurrencyManager>();
    wallet.coins = Coins(0);
    wallet.coinsText =
        &eng::GameObject::Create("CoinLabel", nullptr, true).AddComponent<eng::Text>();
    runner.Step();
    const uint64_t syncsBefore = eng::AtomicFile::SyncCount();
    int64_t saves = 0;
    for (auto _ : state) {
        wallet.AddCoins(game::Money(1));
        ++saves;
    }
    if (game::SaveSystem::LoadGameData().coins != Coins(saves))
        state.SkipWithError("the last balance was not saved");
    state.counters["fsyncs_per_save"] =
        static_cast<double>(eng::AtomicFile::SyncCount() - syncsBefore) /
        static_cast<double>(saves);
    game::SaveSystem::ResetStatics();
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
BENCHMARK(BM_CoinChangeSave)->ArgName("durable")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

}  // namespace
