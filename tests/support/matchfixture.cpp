#include "matchfixture.h"

namespace tavelorn::testing {

double MatchFixture::wicketRange() const
{
    return testing::wicketRange(m);
}

int MatchFixture::runsRange() const
{
    return testing::runsRange(m.tactic);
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

void MatchFixture::closeOverIfDone()
{
    if (m.innball == kBallsPerOver)
        closeOver(m.curbowler == 1 ? 2 : 1);
}

void MatchFixture::bowlOut()
{
    for (int w = m.wickets + 1; w <= kWickets; ++w) {
        closeOverIfDone();
        wicket(1);
    }
}

} // namespace tavelorn::testing
