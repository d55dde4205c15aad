#include "core/draws/randomsource.h"
#include "core/figures/figuresums.h"
#include "core/match/automaticplay.h"
#include "reports/summary.h"
#include "running/countingnew.h"
#include "running/testresult.h"

#include <gtest/gtest.h>

namespace tavelorn::sim::testing {
namespace {

struct Case {
    std::size_t team1, team2;
    int matchdays;
    Tactic tactic;
};
constexpr Case kCases[] = {
    {3, 15, 5, Tactic::Normal},
    {0, 20, 3, Tactic::Defensive},
    {12, 6, 99, Tactic::Attacking},
};

// A delivery, an over's close, a bowling change, a weather stoppage and the end of an innings
// in play all hold their figures as numbers, and the record has its room from START: no press
// of BOWL allocates. Filing an innings for the card does, once an innings.
TEST(SimAllocation, NoPressOfBowlAllocates)
{
    for (const Case& c : kCases) {
        for (std::uint64_t seed = 1; seed <= 30; ++seed) {
            GameState state = storedSides(c.team1, c.team2, c.matchdays);
            SeededRandom random(seed);
            AutomaticTest test(state, random, c.tactic);
            std::size_t presses = 0;
            std::size_t allocatingPresses = 0;
            while (!test.over()) {
                const bool closing = state.match.stage == Stage::InningsOver;
                const std::uint64_t before = g_allocations;
                test.press();
                if (!closing) {
                    ++presses;
                    allocatingPresses += g_allocations != before ? 1 : 0;
                }
            }
            ASSERT_GT(presses, 100u);
            ASSERT_EQ(allocatingPresses, 0u) << "seed " << seed << " of " << presses << " presses";
        }
    }
}

// Counting every delivery for the summary and every player's figures costs no allocation
// either: a counted Test allocates exactly what the same Test allocates uncounted.
TEST(SimAllocation, CountingATestAllocatesNothing)
{
    for (const Case& c : kCases) {
        const GameState start = storedSides(c.team1, c.team2, c.matchdays);
        Summary summary;
        TeamPlayers first, second;
        for (std::uint64_t seed = 1; seed <= 20; ++seed) {
            // Both from a fresh copy, so that neither finds text buffers left by the other.
            GameState plainState = start;
            SeededRandom plain(seed);
            const std::uint64_t before = g_allocations;
            playTest(plainState, plain, c.tactic);
            const std::uint64_t uncounted = g_allocations - before;

            GameState countedState = start;
            SeededRandom counted(seed);
            const std::uint64_t again = g_allocations;
            playCountedTest(countedState, counted, c.tactic, summary);
            addTestPlayers(countedState.match, first, second);
            EXPECT_EQ(g_allocations - again, uncounted) << "seed " << seed;
        }
    }
}

} // namespace
} // namespace tavelorn::sim::testing
