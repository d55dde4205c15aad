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

double ScriptedRandom::uniform()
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
