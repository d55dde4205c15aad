#pragma once

#include "core/draws/randomsource.h"
#include "core/match/matchstate.h"

#include <deque>
#include <string>
#include <vector>

namespace tavelorn::testing {

// Hands out exactly the draws a test scripts; a draw asked for past the script is answered with 0
// and noted in `faults`, for the test to check.
class ScriptedRandom final : public RandomSource {
public:
    // Queues the u that makes Int(u x range) equal `value`.
    ScriptedRandom& then(int value, double range);
    ScriptedRandom& thenU(double u);

    bool exhausted() const { return m_draws.empty(); }
    int drawsTaken() const { return m_taken; }

    std::vector<std::string> faults;

private:
    double nextBlock() override; // one draw a block, so that a draw too many fails at once

    std::deque<double> m_draws;
    int m_taken = 0;
};

// The ranges a delivery's wicket and runs draws are taken from, for scripting them.
double wicketRange(const MatchState& m);
int runsRange(Tactic tactic);

// The draws of the next delivery of `m`, queued before the press that bowls it. A scoring
// stroke: r is the runs draw before mapping, x the extra's draw when r makes one.
void scriptStroke(ScriptedRandom& random, const MatchState& m, int r, int x = -1);
// A wicket: k the dismissal draw (1..7), c the catcher (1..11) when k makes a catch.
void scriptWicket(ScriptedRandom& random, const MatchState& m, int k, int c = 0);

} // namespace tavelorn::testing
