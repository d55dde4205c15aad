#include "core/match/crease.h"
#include "support/matchfixture.h"

namespace tavelorn::testing {
namespace {

using CreaseTest = MatchFixture;

// A rule run aside from the crease finds the figures in the state and draws from the source in
// the order the reader would have: the draws before and after it keep their places.
TEST_F(CreaseTest, RuleAsideReadsTheStateAndDrawsInOrder)
{
    random.thenU(0.25).thenU(0.5).thenU(0.75);
    RandomSource::Reader reader(random);
    Crease c(m);
    EXPECT_EQ(reader.uniform(), 0.25);
    c.ball.addScore(PackedBall::scoring(4));
    c.aside(m, reader, [&] {
        EXPECT_EQ(m.innruns, 4);
        EXPECT_EQ(m.sidetotal[1], 4);
        EXPECT_EQ(random.uniform(), 0.5);
    });
    EXPECT_EQ(reader.uniform(), 0.75);
    c.handBack(m);
}

#ifndef NDEBUG
using CreaseDeathTest = MatchFixture;

// Debug builds stop a rule that reads the record or draws from the source while the crease and
// its reader hold them, as a rule added without aside() would.
TEST_F(CreaseDeathTest, RuleOutsideTheAsideFails)
{
    RandomSource::Reader reader(random);
    Crease c(m);
    EXPECT_DEATH(static_cast<void>(m.record.deliveries.size()), "lent out");
    EXPECT_DEATH(static_cast<void>(drawInt(random, kExtraRange)), "a reader holds the place");
    c.handBack(m);
}
#endif

} // namespace
} // namespace tavelorn::testing
