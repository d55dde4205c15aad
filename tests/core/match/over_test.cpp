#include "core/match/matchtext.h"
#include "support/matchfixture.h"

#include <ostream>

namespace tavelorn::testing {
namespace {

using OverTest = MatchFixture;

// The press after the sixth ball closes the over: the bowler's over and maiden, the clock, a
// change of ends and the player's choice of bowler; that press bowls nothing.
TEST_F(OverTest, PressAfterSixthBallClosesTheOverAndBowlsNothing)
{
    dotsToEndOfOver();
    EXPECT_EQ(m.innovrs, 1);
    EXPECT_EQ(m.bowlovrs[1], 0) << "an over counts only once it is closed";

    closeOver(2);
    EXPECT_EQ(m.innovrs, 2);
    EXPECT_EQ(m.bowlovrs[1], 1);
    EXPECT_EQ(m.bowlmdns[1], 1);
    EXPECT_EQ(m.dayover, 2);
    EXPECT_EQ(m.striker, 2) << "the batsmen change ends";
    EXPECT_EQ(m.batstat[1], BatStat::Bat);
    EXPECT_EQ(m.curbowler, 2);
    EXPECT_EQ(m.prevbowler, 1);
    EXPECT_EQ(dialogs.bowlerRequests, 2);
    EXPECT_EQ(m.innball, 0);
    EXPECT_EQ(commentaryBowler(m), "");
    EXPECT_EQ(outcomeText(state), "");
    EXPECT_EQ(m.batballs[1] + m.batballs[2], 6);

    score(1);
    EXPECT_EQ(m.innball, 1);
    EXPECT_EQ(m.bowlruns[2], 1);
}

// Any run in the over, an extra included, spoils the maiden.
TEST_F(OverTest, ExtraSpoilsTheMaiden)
{
    score(11, 10);
    dotsToEndOfOver();
    closeOver(2);
    EXPECT_EQ(m.bowlmdns[1], 0);
    EXPECT_EQ(m.bowlruns[1], 1);
}

// The automatic choice maps d to a bowling position and never repeats the bowler of the over
// just closed; it bowls on within the same press.
TEST(PickBowler, Mapping)
{
    const int expected[15] = {1, 5, 4, 4, 3, 3, 3, 2, 2, 2, 2, 1, 1, 1, 1};
    for (int d = 0; d < 15; ++d) {
        EXPECT_EQ(bowlerAfter(0, d), expected[d]) << d;
        for (int last = 1; last <= kBowlers; ++last) {
            const int next = expected[d] == last ? last % kBowlers + 1 : expected[d];
            EXPECT_EQ(bowlerAfter(last, d), next) << "after " << last << ", d " << d;
        }
    }
}

struct PickCase {
    int previous;
    int d;
    int next;

    friend void PrintTo(const PickCase& c, std::ostream* os)
    {
        *os << "after " << c.previous << ", d " << c.d;
    }
};

class PickBowlerTest : public MatchFixture, public ::testing::WithParamInterface<PickCase> {};

TEST_P(PickBowlerTest, QuickPlayChoiceShiftsPastTheLastBowler)
{
    const PickCase c = GetParam();
    m.curbowler = c.previous;
    dotsToEndOfOver();
    m.autoplay = true;
    random.then(0, 600).then(c.d, 15);
    score(0);
    EXPECT_EQ(m.curbowler, c.next);
    EXPECT_EQ(m.prevbowler, c.previous);
    EXPECT_EQ(m.innball, 1) << "the closing press bowls the new over's first ball";
    EXPECT_EQ(dialogs.bowlerRequests, 1);
}

INSTANTIATE_TEST_SUITE_P(Shifts, PickBowlerTest,
    ::testing::Values(PickCase{1, 0, 2}, PickCase{1, 14, 2}, PickCase{5, 1, 1}, PickCase{4, 2, 5},
        PickCase{3, 5, 4}, PickCase{2, 8, 3}, PickCase{2, 1, 5}, PickCase{5, 7, 2}));

// An innings that ends on the sixth ball leaves that over unclosed.
TEST_F(OverTest, InningsEndingOnSixthBallLeavesTheOverOpen)
{
    for (int w = 1; w <= 10; ++w) {
        closeOverIfDone();
        if (w == 10)
            while (m.innball < kBallsPerOver - 1)
                score(0);
        wicket(1);
    }
    EXPECT_EQ(m.innball, 6);
    EXPECT_EQ(m.stage, Stage::InningsOver);
    EXPECT_EQ(m.innovrs, 2);
    EXPECT_EQ(m.bowlovrs[1] + m.bowlovrs[2], 1);
}

} // namespace
} // namespace tavelorn::testing
