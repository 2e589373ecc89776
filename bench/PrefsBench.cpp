// The preference store: opening a store of 10,000 keys, one step committing 10 changed keys,
// and a read from memory through the game's static front.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/prefs/PreferenceStore.h"
#include "engine/prefs/SqlitePreferenceStore.h"

namespace {

namespace fs = std::filesystem;

// Owns a unique temporary folder for one benchmark run. Declare it before any store kept inside
// it: locals are destroyed in reverse order, so the store goes before its folder is removed.
struct BenchFolder {
    BenchFolder() {
        std::string pattern = (fs::temp_directory_path() / "sorvenna-bench-XXXXXX").string();
        // mkdtemp overwrites the six X characters in place, which is why the pattern is a mutable
        // string.
        path = mkdtemp(pattern.data());
    }
    ~BenchFolder() {
        std::error_code ec;
        // The error_code overload reports failure without throwing a filesystem error out of the
        // destructor.
        fs::remove_all(path, ec);
    }
    fs::path path;
};

// A store like a long-played game's: mostly integers, some floats and texts.
void Fill(engine::PreferenceStore& s, int keys) {
    // Each ten keys give one text, one float and eight integers: 20 stores a text, 21 stores 10.5,
    // and 22 to 29 store themselves.
    for (int i = 0; i < keys; ++i) {
        std::string key = "Key_" + std::to_string(i);
        if (i % 10 == 0) s.Set(key, std::string("text value number ") + std::to_string(i));
        else if (i % 10 == 1) s.Set(key, float(i) * 0.5f);
        else s.Set(key, i);
    }
    s.CommitStep();
}

void BM_PrefsLoad10000Keys(benchmark::State& state) {
    engine::Log::SetEcho(false);
    BenchFolder dir;
    const fs::path file = dir.path / "prefs.db";
    // The store handle is a temporary released at the end of this statement, before the timed loop
    // opens the same file.
    Fill(*engine::OpenSqlitePreferenceStore(file), 10000);
    for (auto _ : state) {
        auto store = engine::OpenSqlitePreferenceStore(file);
        benchmark::DoNotOptimize(store->Count());
    }
}
BENCHMARK(BM_PrefsLoad10000Keys)->Unit(benchmark::kMillisecond);

void BM_PrefsStepCommitting10Keys(benchmark::State& state) {
    engine::Log::SetEcho(false);
    BenchFolder dir;
    auto store = engine::OpenSqlitePreferenceStore(dir.path / "prefs.db");
    Fill(*store, 1000);
    std::vector<std::string> keys;
    // Picks Key_0, Key_97 and so on up to Key_873, all among the 1000 filled above, so the steps
    // change existing keys and add none.
    for (int k = 0; k < 10; ++k) keys.push_back("Key_" + std::to_string(k * 97));
    std::vector<double> micros;
    micros.reserve(1 << 16);
    int value = 0;
    for (auto _ : state) {
        // The value rises with every Set, so all ten keys really change in each step: 1 to 10
        // first, then 11 to 20.
        for (const auto& k : keys) store->Set(k, ++value);
        auto t0 = std::chrono::steady_clock::now();
        store->CommitStep();
        auto t1 = std::chrono::steady_clock::now();
        // Samples stop at the reserved capacity, so the vector never reallocates during the run;
        // later commits still run but are not recorded.
        if (micros.size() < micros.capacity()) micros.push_back(std::chrono::duration<double, std::micro>(t1 - t0).count());
    }
    std::sort(micros.begin(), micros.end());
    if (!micros.empty()) {
        // With 1000 sorted samples these read indexes 500 and 990. They cover the commit alone,
        // while the benchmark's own time also includes the Set calls.
        state.counters["commit_median_us"] = micros[micros.size() / 2];
        state.counters["commit_p99_us"] = micros[micros.size() * 99 / 100];
    }
}
BENCHMARK(BM_PrefsStepCommitting10Keys)->Unit(benchmark::kMicrosecond);

void BM_PrefsReadFromMemory(benchmark::State& state) {
    engine::Engine e;
    Fill(e.prefs(), int(state.range(0)));
    engine::Prefs::SetInt("TotalCoins", 250);
    for (auto _ : state) benchmark::DoNotOptimize(engine::Prefs::GetInt("TotalCoins"));
}
BENCHMARK(BM_PrefsReadFromMemory)->Arg(100)->Arg(10000)->Unit(benchmark::kNanosecond);

}  // namespace
