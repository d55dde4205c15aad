/*
 * Plays whole automatic Tests and checks the match state after each press, the live cards at the
 * end of an innings, and the record, figures and result once the Test is over. An ASSERT leaves
 * the function, so the first disagreement ends the run, its message giving the Test's number and
 * seed.
 */
#include "checkedtests.h"

#include "core/draws/randomsource.h"
#include "core/match/automaticplay.h"
#include "core/teams/storedteams.h"
#include "figurescheck.h"
#include "invariants.h"
#include "recordcheck.h"
#include "testsides.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>

namespace tavelorn::testing {

void playCheckedTests(int firstTest, int count)
{
    const std::array<int, 4> lengths{3, 4, 5, 99};
    const std::array<Tactic, 3> tactics{Tactic::Attacking, Tactic::Normal, Tactic::Defensive};
    // One generator draws the teams for the whole run, so the pairing in a given Test depends on
    // firstTest as well as on its own number. To replay it, start from the same firstTest.
    SeededRandom picker(static_cast<std::uint64_t>(firstTest) + 20261220);
    for (int test = firstTest; test < firstTest + count; ++test) {
        const auto first = static_cast<std::size_t>(drawInt(picker, kStoredTeamCount));
        const auto second = static_cast<std::size_t>(drawInt(picker, kStoredTeamCount));
        const int matchdays = lengths[static_cast<std::size_t>(test) % lengths.size()];
        // Dividing by 4 moves the tactic on only after all four lengths, so twelve Tests in a row
        // cover each combination once. Test 100000 gets length 3 and, as 25000 % 3 is 1, Normal.
        const Tactic tactic = tactics[static_cast<std::size_t>(test / 4) % tactics.size()];
        const auto seed = static_cast<std::uint64_t>(test) * 7919 + 17;
        GameState state = storedSides(first, second, matchdays);
        SeededRandom random(seed);
        AutomaticTest play(state, random, tactic);
        std::string broken;
        while (!play.over() && broken.empty()) {
            play.press();
            broken = brokenInvariant(state);
            // The live cards are cleared when the next innings is set up: read them at the end
            // of an innings that was played (a Test won by an innings has no fourth).
            const MatchState& m = state.match;
            const bool inningsEnded = m.stage == Stage::InningsOver || m.stage == Stage::TestOver;
            if (broken.empty() && inningsEnded && m.inningsno <= kInnings && m.innings[m.inningsno].begun())
                broken = liveFiguresDisagreement(state.match);
        }
        ASSERT_EQ(broken, "") << "Test " << test << " seed " << seed;
        const MatchState& m = state.match;
        ASSERT_EQ(recordDisagreement(m), "") << "Test " << test << " seed " << seed;
        ASSERT_EQ(figuresDisagreement(m), "") << "Test " << test << " seed " << seed;
        const bool drawn = m.result.kind == ResultKind::Draw;
        ASSERT_TRUE(m.inningsdone == 4 || drawn) << "Test " << test << " seed " << seed;
        // The Test must be drawn exactly when the day number has passed the last matchday.
        ASSERT_EQ(drawn, m.daynbr > m.matchdays) << "Test " << test << " seed " << seed;
    }
}

} // namespace tavelorn::testing
