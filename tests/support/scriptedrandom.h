#pragma once

#include "match/matchstate.h"
#include "match/randomsource.h"

#include <deque>

namespace tavelorn::testing {

// Hands out exactly the draws a test scripts, and fails the test when the rules draw one more.
class ScriptedRandom final : public RandomSource {
public:
    // Queues the u that makes Int(u x range) equal `value`.
    ScriptedRandom& then(int value, double range);
    ScriptedRandom& thenU(double u);

    bool exhausted() const { return m_draws.empty(); }
    int drawsTaken() const { return m_taken; }

private:
    double nextBlock() override; // one draw a block, so that a draw too many fails at once

    std::deque<double> m_draws;
    int m_taken = 0;
};

// The ranges a delivery's wicket and runs draws are taken from, for scripting them.
double wicketRange(const MatchState& m);
int runsRange(Tactic tactic);

} // namespace tavelorn::testing
