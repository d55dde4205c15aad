/*
 * Runs the registered benchmarks through a console reporter that also stores the counters of what
 * it shows, then prints ratios worked out from the stored medians. main has the workload counted
 * first, lets the library fill the reporter and hands it to printRatios last, so the summary can
 * only speak of benchmarks that ran in this process.
 */
#include "benchsupport.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <string>
#include <unistd.h>

namespace tavelorn::bench {

void repeated(benchmark::internal::Benchmark* benchmark)
{
    // With aggregates only, the reporter is given the mean, median and spread of the five
    // repetitions and not the single runs.
    benchmark->MinWarmUpTime(0.5)->Repetitions(5)->ReportAggregatesOnly(true);
}

namespace {

// Shows the runs as usual and keeps their figures for the ratios at the end.
class RatioReporter final : public benchmark::ConsoleReporter {
public:
    explicit RatioReporter(OutputOptions options) : ConsoleReporter(options) {}

    void ReportRuns(const std::vector<Run>& runs) override
    {
        // Keyed as "name/args:aggregate", e.g. "simulator/threads/4:max".
        for (const Run& run : runs) {
            // The library keeps repetitions, warm-up time and time type in other fields of the run
            // name; leaving them out of the key keeps the lookups in printRatios short.
            const auto& name = run.run_name;
            m_figures[name.function_name + (name.args.empty() ? "" : "/" + name.args) + ":"
                + run.aggregate_name]
                = run.counters;
        }
        // The base class does the printing; without this call the figures would be kept but no
        // table shown.
        ConsoleReporter::ReportRuns(runs);
    }

    // A benchmark left out by a filter, or a counter it did not set, gives 0, which printRatios
    // takes as nothing to print.
    double figure(const std::string& name, const std::string& counter) const
    {
        const auto found = m_figures.find(name);
        if (found == m_figures.end() || !found->second.count(counter))
            return 0.0;
        return found->second.at(counter).value;
    }

private:
    std::map<std::string, benchmark::UserCounters> m_figures;
};

void printRatios(const RatioReporter& r)
{
    using ull = unsigned long long;
    const Workload& w = workload();
    std::printf("\nThe %llu Tests of the engine benchmarks: %llu deliveries, %llu draws (%.2f a delivery), "
                "%llu allocations (%.1f a Test)\n",
        ull(kTests), ull(w.deliveries), ull(w.draws),
        static_cast<double>(w.draws) / static_cast<double>(w.deliveries), ull(w.allocations),
        static_cast<double>(w.allocations) / kTests);
    const std::string against = "engine/against-floor:median";
    // againstFloor sets its five counters together, so this one test covers both lines below.
    if (r.figure(against, "floor_ns") > 0) {
        std::printf("Engine %.1f ns a delivery, floor %.1f ns: %.2fx the floor (to be within 3x)\n",
            r.figure(against, "engine_ns"), r.figure(against, "floor_ns"),
            r.figure(against, "engine_x_floor"));
        std::printf("Counted for the summary %.1f ns a delivery: %.2fx the engine alone\n",
            r.figure(against, "counted_ns"), r.figure(against, "counted_x_engine"));
    }
    // SetItemsProcessed stores its rate among the counters under this name, and an item here is a
    // Test.
    const double testsPerSecond = r.figure("engine/tests:median", "items_per_second");
    if (testsPerSecond > 0)
        std::printf("Whole automatic Tests on one thread: %.0f a second\n", testsPerSecond);
    const double one = r.figure("simulator/threads/1:median", "items_per_second");
    if (one > 0) {
        std::printf("Simulator on 1 thread: %.0f Tests a second\n", one);
        // Each speed is divided by the one-thread median: 100 Tests a second on one thread and 350
        // on four print as 3.50x.
        for (const char* threads : {"2", "4", "8"}) {
            const double many
                = r.figure(std::string("simulator/threads/") + threads + ":median", "items_per_second");
            if (many > 0)
                std::printf("Simulator on %s threads: %.0f Tests a second, %.2fx one thread\n", threads, many,
                    many / one);
        }
    }
}

} // namespace

} // namespace tavelorn::bench

int main(int argc, char** argv)
{
    // Initialize takes the library's own flags out of argv, so whatever is left after the program
    // name is unknown.
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    // Counted here, the extra pass stays out of the timings; drawFloor calls workload() inside a
    // timed loop.
    tavelorn::bench::workload();
    // Colours for a terminal only, so that a saved run reads as plain text.
    tavelorn::bench::RatioReporter reporter(isatty(STDOUT_FILENO) ? benchmark::ConsoleReporter::OO_Defaults
                                                                  : benchmark::ConsoleReporter::OO_Tabular);
    benchmark::RunSpecifiedBenchmarks(&reporter);
    tavelorn::bench::printRatios(reporter);
    benchmark::Shutdown();
    return 0;
}
