#pragma once

#include "core/draws/randomsource.h"
#include "core/figures/figuresums.h"
#include "core/teams/customteam.h"
#include "options/shard.h"
#include "reports/summary.h"
#include "running/testrunner.h"

#include <cstddef>
#include <cstdint>
#include <iosfwd>
#include <vector>

namespace tavelorn::sim {

// How every Test of a run is played and where its draws come from.
struct RunSettings {
    int matchdays = 5;
    Tactic tactic = Tactic::Normal;
    std::uint64_t seed = 0;
    RandomSource* draws = nullptr; // when given, every Test takes its draws from it, in order
    int threads = 1;               // 0: one a core; always one with `draws`
    std::ostream* progress = nullptr;
    TeamList teams; // the teams the list positions number
    Shard shard;    // the share of the run's Tests played
};

// Calls play(random) with the draws of Test number `test`: its own generator, or the run's draws.
template<class Play> void withDraws(const RunSettings& run, std::uint64_t test, Play&& play)
{
    if (run.draws) {
        play(*run.draws);
        return;
    }
    SeededRandom random(testSeed(run.seed, test));
    play(random);
}

// The threads `run` plays `count` Tests on.
int runThreads(const RunSettings& run, std::uint64_t count);

// `tests` Tests between the teams at list positions team1 (side 1) and team2, or the shard's
// share of them. With `players`, their figures too: sides 1 and 2 as its entries 0 and 1.
Summary playSeries(std::size_t team1, std::size_t team2, std::uint64_t tests, const RunSettings& run,
    std::vector<TeamPlayers>* players = nullptr);

// Test 0 of the run, finished, for its scorecard.
GameState playCardTest(std::size_t team1, std::size_t team2, const RunSettings& run);

} // namespace tavelorn::sim
