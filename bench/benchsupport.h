#pragma once

#include "core/game/gamestate.h"

#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdint>

namespace tavelorn::bench {

// The Tests the engine benchmarks play, every iteration the same: 1948 Australia (in Eng) v
// 1984 West Indies (Aus), five days, normal tactics, Tests 0 to kTests - 1 of the run from kSeed.
inline constexpr std::uint64_t kSeed = 20240601;
inline constexpr std::uint64_t kTests = 100;

const GameState& startState();

// What those Tests hold, counted once in a pass of their own.
struct Workload {
    std::uint64_t deliveries = 0;
    std::uint64_t draws = 0;
    std::uint64_t allocations = 0;
};
const Workload& workload();

// Five runs of a benchmark after a warm-up, shown as their spread; the ratios take the medians.
void repeated(benchmark::internal::Benchmark* benchmark);

} // namespace tavelorn::bench
