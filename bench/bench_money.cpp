// What the money type costs where the game spends it: the short money format of every label
// refresh, by the length of the amount, and the add and subtract of every coin change, for the
// game's big integer and, when the build links it, for GMP as the reference; and one whole coin
// change of the wallet, which saves at once.
//
// GMP is optional: build with RESTAURANT_HAVE_GMP defined and gmpxx and gmp linked to include
// the reference runs.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "engine/backend/headless/HeadlessRunner.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "game/core/GameData.h"
#include "game/core/SaveSystem.h"
#include "game/money/CurrencyConverter.h"
#include "game/money/CurrencyManager.h"

#if defined(RESTAURANT_HAVE_GMP) && __has_include(<gmpxx.h>)
#include <gmpxx.h>
#define MONEY_BENCH_GMP 1
#endif

namespace {

using game::CurrencyConverter;
using game::Money;

// An amount of `digits` digits whose remainder under every power of 1000 is not zero, so the
// format takes its longest road (decimals written).
std::string Digits(int digits) {
    std::string s;
    for (int i = 0; i < digits; ++i) s += static_cast<char>('1' + (i * 7 + 3) % 9);
    return s;
}

void CppIntConvert(benchmark::State& state) {
    const Money amount(Digits(static_cast<int>(state.range(0))));
    for (auto _ : state) benchmark::DoNotOptimize(CurrencyConverter::ConvertCurrency(amount));
}
BENCHMARK(CppIntConvert)->Arg(4)->Arg(12)->Arg(30)->Arg(80);

void CppIntAddSubtract(benchmark::State& state) {
    Money balance(Digits(static_cast<int>(state.range(0))));
    const Money reward(Digits(static_cast<int>(state.range(0)) / 2 + 1));
    for (auto _ : state) {
        balance += reward;
        balance -= reward;
        benchmark::DoNotOptimize(balance);
    }
}
BENCHMARK(CppIntAddSubtract)->Arg(4)->Arg(12)->Arg(30)->Arg(80);

#ifdef MONEY_BENCH_GMP
// The same steps as the game's format, on GMP.
std::string GmpConvert(const mpz_class& v) {
    static const mpz_class kThousand = 1000;
    if (v < kThousand) return v.get_str();
    mpz_class d = kThousand;
    int i = 0;
    for (;;) {
        mpz_class next = d * 1000;
        if (v < next || i > 24) break;
        d = std::move(next);
        ++i;
    }
    mpz_class w, r;
    mpz_tdiv_qr(w.get_mpz_t(), r.get_mpz_t(), v.get_mpz_t(), d.get_mpz_t());
    std::string text = w.get_str();
    if (r != 0) {
        if (w >= 100) {
            mpz_class digit = (r / (d / 10)) % 10;
            text += '.';
            text += digit.get_str();
        } else {
            mpz_class hundredths = r * 100 / d;
            text += '.';
            if (hundredths < 10) text += '0';
            text += hundredths.get_str();
        }
    }
    return text + CurrencyConverter::GetSuffix(i);
}

void GmpConvertBench(benchmark::State& state) {
    const std::string text = Digits(static_cast<int>(state.range(0)));
    const mpz_class amount(text);
    // A reference that disagrees with the game measures nothing.
    if (GmpConvert(amount) != CurrencyConverter::ConvertCurrency(Money(text))) {
        state.SkipWithError("GMP and the game format differently");
        return;
    }
    for (auto _ : state) benchmark::DoNotOptimize(GmpConvert(amount));
}
BENCHMARK(GmpConvertBench)->Name("GmpConvert")->Arg(4)->Arg(12)->Arg(30)->Arg(80);

void GmpAddSubtract(benchmark::State& state) {
    mpz_class balance(Digits(static_cast<int>(state.range(0))));
    const mpz_class reward(Digits(static_cast<int>(state.range(0)) / 2 + 1));
    for (auto _ : state) {
        balance += reward;
        balance -= reward;
        benchmark::DoNotOptimize(balance.get_mpz_t());
    }
}
BENCHMARK(GmpAddSubtract)->Arg(4)->Arg(12)->Arg(30)->Arg(80);
#endif

// One coin change as a delivered portion makes it: add, label, save by read-modify-write.
void AddCoins(benchmark::State& state) {
    const bool sync = state.range(0) != 0;
    std::string pattern = (std::filesystem::temp_directory_path() / "bench-money-XXXXXX").string();
    if (!::mkdtemp(pattern.data())) std::abort();
    eng::Debug::SetEchoToStderr(false);
    {
        eng::HeadlessOptions options;
        options.dataDir = pattern;
        options.workers = eng::WorkerTasks::Mode::Manual;
        options.durableWrites = sync;
        eng::HeadlessRunner runner(options);
        game::SaveSystem::ResetStatics();
        game::GameData data;
        data.ToTheNextLevel = false;
        data.coins = "0";
        game::SaveSystem::SaveGameData(data);
        auto& wallet = eng::GameObject::Create("Wallet").AddComponent<game::CurrencyManager>();
        wallet.coinsText = &eng::GameObject::Create("CoinLabel").AddComponent<eng::Text>();
        runner.Step();
        const Money portion(13);
        for (auto _ : state) wallet.AddCoins(portion);
        eng::Debug::ClearRecords();
        game::SaveSystem::ResetStatics();
    }
    std::error_code ec;
    std::filesystem::remove_all(pattern, ec);
}
BENCHMARK(AddCoins)->ArgName("synced")->Arg(1)->Arg(0)->Unit(benchmark::kMicrosecond);

}  // namespace
