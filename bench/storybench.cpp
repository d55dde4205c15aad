#include "core/draws/randomsource.h"
#include "core/match/automaticplay.h"
#include "ui/story/chartpainter.h"
#include "ui/story/commentarywindow.h"

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QPlainTextEdit>
#include <QScrollBar>

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>

namespace tavelorn::bench {

namespace {

constexpr std::uint64_t kCandidates = 2000;
constexpr std::size_t kHeldBack = 500;

// The benchmarks paint as the windows do: a ball appended to a long commentary, the whole Test
// shown at once, and the charts painted.

// The longest of 2,000 unlimited Tests of 1948 Australia (in Eng) v 1984 West Indies (Aus): the
// most a commentary window has to hold.
const GameState& longestTest()
{
    static const GameState longest = [] {
        GameState best;
        for (std::uint64_t seed = 0; seed < kCandidates; ++seed) {
            GameState test = storedSides(3, 15, kNoLimitDays);
            SeededRandom random(seed);
            playAutomaticTest(test, random);
            if (test.match.record.deliveries.size() > best.match.record.deliveries.size())
                best = std::move(test);
        }
        return best;
    }();
    return longest;
}

void countDeliveries(benchmark::State& state)
{
    state.counters["deliveries"] = static_cast<double>(longestTest().match.record.deliveries.size());
}

// The window opened on the whole Test: every line written, laid out and painted.
void showWholeTest(benchmark::State& state)
{
    for (auto _ : state) {
        CommentaryWindow window(longestTest());
        window.show();
        QApplication::processEvents();
        benchmark::DoNotOptimize(window.text()->verticalScrollBar()->maximum());
    }
    countDeliveries(state);
}
BENCHMARK(showWholeTest)->Name("commentary/show-whole-test")->Unit(benchmark::kMillisecond)->UseRealTime();

// One more ball appended and painted, the view following it: near the start of the long Test
// (range 0) and near its end (range 1). The same time for both shows that a ball costs the
// same however long the text already is.
void appendOneBall(benchmark::State& state)
{
    const GameState& full = longestTest();
    const auto& all = full.match.record.deliveries;
    const std::size_t first = state.range(0) == 0 ? 0 : all.size() - kHeldBack;
    GameState shown = full;
    std::unique_ptr<CommentaryWindow> window;
    std::size_t next = first + kHeldBack;
    for (auto _ : state) {
        if (next == first + kHeldBack) {
            state.PauseTiming();
            next = first;
            shown.match.record.deliveries.assign(
                all.begin(), all.begin() + static_cast<std::ptrdiff_t>(next));
            window = std::make_unique<CommentaryWindow>(shown);
            window->show();
            QApplication::processEvents();
            state.ResumeTiming();
        }
        shown.match.record.deliveries.push_back(all[next++]);
        window->refresh();
        QApplication::processEvents();
    }
    state.counters["lines_shown"] = static_cast<double>(window->text()->blockCount());
    countDeliveries(state);
}
BENCHMARK(appendOneBall)
    ->Name("commentary/append-one-ball")
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMicrosecond)
    ->UseRealTime();

// The charts of the long Test painted as the window paints them after every ball.
void paintCharts(benchmark::State& state)
{
    QImage image(800, 620, QImage::Format_RGB32);
    for (auto _ : state) {
        QPainter painter(&image);
        tavelorn::paintCharts(painter, QRectF(image.rect()), longestTest(), 4);
    }
    countDeliveries(state);
}
BENCHMARK(paintCharts)->Name("charts/paint-whole-test")->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

} // namespace tavelorn::bench

// The windows need a display; Qt's offscreen platform serves when none is asked for.
int main(int argc, char** argv)
{
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
