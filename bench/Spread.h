#pragma once

#include <algorithm>
#include <vector>

#include <benchmark/benchmark.h>

namespace reelstart::bench {

// Adds the smallest and largest repetition to the statistics, so the run shows its own noise.
inline benchmark::internal::Benchmark* withSpread(benchmark::internal::Benchmark* b) {
    return b
        ->ComputeStatistics("min", [](const std::vector<double>& v) { return *std::min_element(v.begin(), v.end()); })
        ->ComputeStatistics("max", [](const std::vector<double>& v) { return *std::max_element(v.begin(), v.end()); });
}

}  // namespace reelstart::bench
