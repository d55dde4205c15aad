/*
 * Times automatic play of one fixed set of Tests three ways: the engine alone, the engine with its
 * deliveries counted into a summary, and nothing but the random draws. Times are given per
 * delivery, so workload() plays the set once, on first use, and keeps its counts for all the
 * benchmarks. Starting each Test from startState() with its own seed makes every iteration repeat
 * the same play.
 */
#include "benchsupport.h"
#include "core/draws/randomsource.h"
#include "core/match/automaticplay.h"
#include "reports/summary.h"
#include "running/countingnew.h"
#include "running/testrunner.h"

#include <benchmark/benchmark.h>

#include <chrono>

namespace tavelorn::bench {

namespace {

using Clock = std::chrono::steady_clock;

// Passes the draws through and counts them.
class CountedDraws final : public RandomSource {
public:
    explicit CountedDraws(RandomSource& inner) : m_inner(inner) {}
    std::uint64_t count() const { return m_count; }

private:
    double nextBlock() override
    {
        ++m_count;
        return m_inner.uniform();
    }

    // Held by reference, so the wrapped generator has to outlive this object.
    RandomSource& m_inner;
    std::uint64_t m_count = 0;
};

// The engine alone: the workload's Tests, the state set up afresh for each as the simulator
// does it.
[[gnu::noinline]] void playEngine(GameState& game)
{
    for (std::uint64_t test = 0; test < kTests; ++test) {
        game = startState();
        // A seed for each Test keeps its play independent of how many draws the Test before it
        // took.
        SeededRandom random(sim::testSeed(kSeed, test));
        playAutomaticTest(game, random, Tactic::Normal);
    }
    benchmark::DoNotOptimize(game.match.sidetotal);
}

// The simulator's way: the same Tests with every delivery counted for the summary.
[[gnu::noinline]] void playCounted(GameState& game, sim::Summary& summary)
{
    for (std::uint64_t test = 0; test < kTests; ++test) {
        game = startState();
        SeededRandom random(sim::testSeed(kSeed, test));
        sim::playCountedTest(game, random, Tactic::Normal, summary);
    }
    benchmark::DoNotOptimize(summary.deliveries);
}

// The floor: only the draws those Tests take, from the same generator through the same
// interface, each made a whole number by Int(u x N).
[[gnu::noinline]] void drawFloor(RandomSource* random)
{
    double range = 50.0;
    // Hides the constant from the compiler, which could otherwise simplify the draws for a range
    // of 50.
    benchmark::DoNotOptimize(range);
    const std::uint64_t draws = workload().draws;
    int sum = 0;
    for (std::uint64_t i = 0; i < draws; ++i)
        sum += drawInt(*random, range);
    benchmark::DoNotOptimize(sum);
}

RandomSource* floorGenerator()
{
    static SeededRandom generator(kSeed);
    RandomSource* random = &generator;
    // Hides which class stands behind the pointer, so that the draws in drawFloor stay virtual
    // calls.
    benchmark::DoNotOptimize(random);
    return random;
}

void reportPerDelivery(benchmark::State& state)
{
    const double deliveries = static_cast<double>(workload().deliveries);
    // Deliveries times iterations over time, then inverted, gives the time a delivery: 10
    // iterations of 40,000 deliveries in 0.2 s are 2,000,000 a second, or 0.5 microseconds each.
    state.counters["delivery"] = benchmark::Counter(
        deliveries, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(kTests));
}

void engineTests(benchmark::State& state)
{
    GameState game = startState();
    for (auto _ : state)
        playEngine(game);
    reportPerDelivery(state);
}
BENCHMARK(engineTests)->Name("engine/tests")->Apply(repeated);

void floorDraws(benchmark::State& state)
{
    RandomSource* random = floorGenerator();
    for (auto _ : state)
        drawFloor(random);
    reportPerDelivery(state);
}
BENCHMARK(floorDraws)->Name("floor/draws")->Apply(repeated);

void countedTests(benchmark::State& state)
{
    GameState game = startState();
    sim::Summary summary;
    for (auto _ : state)
        playCounted(game, summary);
    reportPerDelivery(state);
}
BENCHMARK(countedTests)->Name("simulator/counted-tests")->Apply(repeated);

// The three in turn within every iteration, so that a machine busy with other work slows them
// alike and their ratios hold: nanoseconds a delivery for each.
void againstFloor(benchmark::State& state)
{
    GameState game = startState();
    sim::Summary summary;
    RandomSource* random = floorGenerator();
    Clock::duration engine{}, counted{}, floor{};
    for (auto _ : state) {
        const auto start = Clock::now();
        playEngine(game);
        const auto engineDone = Clock::now();
        playCounted(game, summary);
        const auto countedDone = Clock::now();
        drawFloor(random);
        // The last clock reading is taken before any sum is updated, so the additions fall outside
        // all three spans.
        floor += Clock::now() - countedDone;
        counted += countedDone - engineDone;
        engine += engineDone - start;
    }
    const double deliveries
        = static_cast<double>(workload().deliveries) * static_cast<double>(state.iterations());
    const auto perDelivery = [&](Clock::duration d) {
        return static_cast<double>(std::chrono::duration_cast<std::chrono::nanoseconds>(d).count())
            / deliveries;
    };
    state.counters["engine_ns"] = perDelivery(engine);
    state.counters["counted_ns"] = perDelivery(counted);
    state.counters["floor_ns"] = perDelivery(floor);
    // The deliveries cancel out, leaving the ratio of the two times: 60 ns against 20 ns gives 3.
    state.counters["engine_x_floor"] = perDelivery(engine) / perDelivery(floor);
    state.counters["counted_x_engine"] = perDelivery(counted) / perDelivery(engine);
}
BENCHMARK(againstFloor)->Name("engine/against-floor")->Apply(repeated);

} // namespace

const GameState& startState()
{
    // Built on the first call and shared from then on; callers copy it before play changes the
    // state.
    static const GameState start = storedSides(3, 15, 5);
    return start;
}

const Workload& workload()
{
    static const Workload counted = [] {
        Workload w;
        sim::Summary summary;
        GameState game = startState();
        for (std::uint64_t test = 0; test < kTests; ++test) {
            game = startState();
            SeededRandom generator(sim::testSeed(kSeed, test));
            CountedDraws random(generator);
            // Read once the state and generator are set up, so that only allocations during play
            // count: 1,000 before and 1,250 after add 250.
            const std::uint64_t before = sim::g_allocations.load();
            sim::playCountedTest(game, random, Tactic::Normal, summary);
            w.allocations += sim::g_allocations.load() - before;
            w.draws += random.count();
        }
        // One summary runs through all the Tests, so its total is taken once at the end, while the
        // draws start from zero in each CountedDraws and are added Test by Test.
        w.deliveries = summary.deliveries;
        return w;
    }();
    return counted;
}

} // namespace tavelorn::bench
