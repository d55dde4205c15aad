/*
 * Plays a series of Tests between two teams on several threads and adds up its figures. Each
 * worker keeps its own state and sums, so play needs no lock, and playSeries adds the sums
 * together once runTests has returned. Tests keep their number in the whole run, so with a seed a
 * shard plays its Tests on the same draws as the undivided run.
 */
#include "running/series.h"

#include "core/match/automaticplay.h"

#include <vector>

namespace tavelorn::sim {

namespace {

// Each thread's own Test in play and its own sums, on cache lines of their own.
struct alignas(64) SeriesWorker {
    GameState state;
    Summary summary;
    std::vector<TeamPlayers> players;
};

} // namespace

int runThreads(const RunSettings& run, std::uint64_t count)
{
    // Draws from a shared source must be taken in order, so such a run gets one thread whatever
    // run.threads says.
    return run.draws ? 1 : threadsFor(run.threads, count);
}

Summary playSeries(std::size_t team1, std::size_t team2, std::uint64_t tests, const RunSettings& run,
    std::vector<TeamPlayers>* players)
{
    const GameState start = startingSides(run.teams[team1], run.teams[team2], run.matchdays);
    const TestRange share = shareOf(tests, run.shard);
    const int threads = runThreads(run, share.size());
    std::vector<SeriesWorker> workers(static_cast<std::size_t>(threads));
    // Without `players` these vectors stay empty, so the merging loop below never reaches the null
    // pointer.
    for (SeriesWorker& worker : workers)
        worker.players.resize(players ? kSides : 0);
    runTests(
        share.size(), threads,
        [&](int w, std::uint64_t played) {
            const std::uint64_t test = share.first + played;
            SeriesWorker& worker = workers[static_cast<std::size_t>(w)];
            // Assigning over the last Test keeps its text buffers: no allocation once warm.
            worker.state = start;
            withDraws(run, test, [&](RandomSource& random) {
                playCountedTest(worker.state, random, run.tactic, worker.summary);
            });
            if (players)
                addTestPlayers(worker.state.match, worker.players[0], worker.players[1]);
        },
        run.progress);
    Summary total;
    if (players)
        players->assign(kSides, TeamPlayers{});
    for (const SeriesWorker& worker : workers) {
        total.add(worker.summary);
        for (std::size_t side = 0; side < worker.players.size(); ++side)
            (*players)[side].add(worker.players[side]);
    }
    return total;
}

GameState playCardTest(std::size_t team1, std::size_t team2, const RunSettings& run)
{
    GameState state = startingSides(run.teams[team1], run.teams[team2], run.matchdays);
    // With a seed, number 0 gives the draws of the first Test of an undivided series.
    withDraws(run, 0, [&](RandomSource& random) { playTest(state, random, run.tactic); });
    return state;
}

} // namespace tavelorn::sim
