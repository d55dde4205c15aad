/*
 * Queues chosen draws and hands them out in order; the script functions queue those of one
 * delivery, wicket draw first.
 */
#include "scriptedrandom.h"

#include "core/match/matchrules.h"

namespace tavelorn::testing {

ScriptedRandom& ScriptedRandom::then(int value, double range)
{
    // The half puts the draw in mid-interval, clear of rounding: 3 in a range of 50 gives 0.07,
    // and 0.07 x 50 = 3.5 cuts to 3.
    m_draws.push_back((value + 0.5) / range);
    return *this;
}

ScriptedRandom& ScriptedRandom::thenU(double u)
{
    m_draws.push_back(u);
    return *this;
}

double wicketRange(const MatchState& m)
{
    const double f = m.tactic == Tactic::Attacking ? 1.0 : m.tactic == Tactic::Normal ? 1.6 : 2.2;
    return m.curbatavg[m.striker] * f + m.curbowlavg[m.curbowler] * f;
}

int runsRange(Tactic tactic)
{
    return tactic == Tactic::Attacking ? 30 : tactic == Tactic::Normal ? 50 : 75;
}

void scriptStroke(ScriptedRandom& random, const MatchState& m, int r, int x)
{
    // A wicket draw of 0 leaves the striker in; scriptWicket uses 3 to get him out.
    random.then(0, wicketRange(m)).then(r, runsRange(m.tactic));
    if (x >= 0)
        random.then(x, kExtraRange);
}

void scriptWicket(ScriptedRandom& random, const MatchState& m, int k, int c)
{
    random.then(3, wicketRange(m)).then(k - 1, kDismissalRange);
    // Dismissals 4 to 7 also draw a catcher.
    if (k > 3)
        random.then(c - 1, kBatsmen);
}

double ScriptedRandom::nextBlock()
{
    ++m_taken;
    if (m_draws.empty()) {
        faults.push_back("the rules took draw " + std::to_string(m_taken) + ", one more than scripted");
        return 0.0;
    }
    const double u = m_draws.front();
    m_draws.pop_front();
    return u;
}

} // namespace tavelorn::testing
