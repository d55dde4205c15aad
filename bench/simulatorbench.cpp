/*
 * Times whole calls of sim::playSeries with 1, 2, 4 and 8 threads, the seed and the number of
 * Tests staying the same.
 */
#include "benchsupport.h"
#include "running/series.h"

#include <benchmark/benchmark.h>

namespace tavelorn::bench {

namespace {

constexpr std::uint64_t kSeriesTests = 6000;

// The simulator's whole run, threads and all, as `tavelorn-sim 4 16 --tests 6000` plays it.
void simulatorThreads(benchmark::State& state)
{
    sim::RunSettings run;
    run.seed = 7;
    run.threads = static_cast<int>(state.range(0));
    for (auto _ : state) {
        const sim::Summary summary = sim::playSeries(3, 15, kSeriesTests, run);
        benchmark::DoNotOptimize(summary.deliveries);
    }
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(kSeriesTests));
}
// Wall time is used because the main thread's CPU time would leave out work done on other threads.
BENCHMARK(simulatorThreads)
    ->Name("simulator/threads")
    ->Arg(1)
    ->Arg(2)
    ->Arg(4)
    ->Arg(8)
    ->UseRealTime()
    ->Apply(repeated);

} // namespace

} // namespace tavelorn::bench
