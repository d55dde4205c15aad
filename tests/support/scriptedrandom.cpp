#include "scriptedrandom.h"

#include <gtest/gtest.h>

namespace tavelorn::testing {

ScriptedRandom& ScriptedRandom::then(int value, double range)
{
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

double ScriptedRandom::nextBlock()
{
    ++m_taken;
    if (m_draws.empty()) {
        ADD_FAILURE() << "the rules took draw " << m_taken << ", one more than scripted";
        return 0.0;
    }
    const double u = m_draws.front();
    m_draws.pop_front();
    return u;
}

} // namespace tavelorn::testing
