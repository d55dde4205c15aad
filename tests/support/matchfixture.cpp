#include "matchfixture.h"

namespace tavelorn::testing {

double MatchFixture::wicketRange() const
{
    const double f = m.tactic == Tactic::Attacking ? 1.0 : m.tactic == Tactic::Normal ? 1.6 : 2.2;
    return m.curbatavg[m.striker] * f + m.curbowlavg[m.curbowler] * f;
}

int MatchFixture::runsRange() const
{
    return m.tactic == Tactic::Attacking ? 30 : m.tactic == Tactic::Normal ? 50 : 75;
}

void MatchFixture::score(int r, int x)
{
    random.then(0, wicketRange()).then(r, runsRange());
    if (x >= 0)
        random.then(x, 100);
    rules.bowl();
}

void MatchFixture::wicket(int k, int c)
{
    random.then(3, wicketRange()).then(k - 1, kDismissalRange);
    if (k > 3)
        random.then(c - 1, kBatsmen);
    rules.bowl();
}

void MatchFixture::dotsToEndOfOver()
{
    while (m.innball < kBallsPerOver)
        score(0);
}

void MatchFixture::closeOver(int nextBowler, int weather)
{
    random.then(weather, 600);
    dialogs.bowlers.push_back(nextBowler);
    rules.bowl();
}

} // namespace tavelorn::testing
