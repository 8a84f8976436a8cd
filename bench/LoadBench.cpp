// Loading at scale: the main window loads configurations of 1,000 to 100,000 movie lines, each
// path repaired to the program's drive through the fake file checks. "per_line" is the time per
// line; it stays flat when loading grows linearly with the file.

#include <benchmark/benchmark.h>

#include "BenchDisc.h"
#include "Spread.h"
#include "window/MainWindow.h"

namespace reelstart::bench {
namespace {

void loadConfiguration(benchmark::State& state) {
    const int movies = static_cast<int>(state.range(0));
    BenchDisc disc(movies);
    MainWindow window(disc.services);
    for (auto _ : state) {
        window.loadConfiguration("Configuration.ini");
        benchmark::DoNotOptimize(&window.movies());
    }
    if (window.titleList().count() != movies) state.SkipWithError("not every movie was loaded");
    state.counters["per_line"] =
        benchmark::Counter(movies, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

BENCHMARK(loadConfiguration)->Apply([](benchmark::internal::Benchmark* b) {
    withSpread(b->ArgName("lines")->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond));
});

}  // namespace
}  // namespace reelstart::bench
