// Drawing at scale: painting the window's title list with 10 and with 100,000 titles, at the top
// and scrolled to the middle. The list draws only its visible rows, so the time should not depend
// on the number of titles; "draw_calls" shows that each paint does the same work.

#include <benchmark/benchmark.h>

#include "BenchDisc.h"
#include "CountingCanvas.h"
#include "Spread.h"
#include "shared/ChangingControls.h"
#include "window/MainWindow.h"

namespace reelstart::bench {
namespace {

constexpr int WheelNotch = 120;  // one notch of the wheel; the list scrolls the system's lines per notch

void paintList(benchmark::State& state, bool scrolled) {
    const int titles = static_cast<int>(state.range(0));
    BenchDisc disc(titles);
    MainWindow window(disc.services);
    window.loadConfiguration("Configuration.ini");
    FlatListBox& list = changing(window).titleList;
    if (scrolled) list.mouseWheel(-WheelNotch * titles / 2 / disc.sys.frame.wheelLines);
    if (!list.visible() || (scrolled && list.topIndex() != titles / 2)) {
        state.SkipWithError("the list is not shown as expected");
        return;
    }
    CountingCanvas canvas;
    for (auto _ : state) list.paint(canvas);
    state.counters["draw_calls"] =
        benchmark::Counter(static_cast<double>(canvas.calls), benchmark::Counter::kAvgIterations);
}

void PaintTitleList(benchmark::State& state) { paintList(state, false); }
void PaintTitleListScrolled(benchmark::State& state) { paintList(state, true); }

BENCHMARK(PaintTitleList)->Apply([](benchmark::internal::Benchmark* b) {
    withSpread(b->ArgName("titles")->Arg(10)->Arg(100000)->Unit(benchmark::kNanosecond));
});
BENCHMARK(PaintTitleListScrolled)->Apply([](benchmark::internal::Benchmark* b) {
    withSpread(b->ArgName("titles")->Arg(100000)->Unit(benchmark::kNanosecond));
});

}  // namespace
}  // namespace reelstart::bench
