/*
 * Each helper queues the draws, and any bowler, that one press will ask for and then makes that
 * press. The order matters, because the rules take them during bowl().
 */
#include "matchfixture.h"

namespace tavelorn::testing {

double MatchFixture::wicketRange() const
{
    // Qualified because the plain name would find this member, which takes no argument.
    return testing::wicketRange(m);
}

int MatchFixture::runsRange() const
{
    return testing::runsRange(m.tactic);
}

void MatchFixture::score(int r, int x)
{
    scriptStroke(random, m, r, x);
    rules.bowl();
}

void MatchFixture::wicket(int k, int c)
{
    scriptWicket(random, m, k, c);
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
