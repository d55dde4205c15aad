#include "core/match/matchtext.h"
#include "support/matchfixture.h"

#include <ostream>
#include <tuple>

namespace tavelorn::testing {
namespace {

using DeliveryTest = MatchFixture;

struct StrokeCase {
    Tactic tactic;
    int r;
    int runs;
    const char* runsplay;

    friend void PrintTo(const StrokeCase& c, std::ostream* os)
    {
        *os << "tactic " << static_cast<int>(c.tactic) << ", r " << c.r;
    }
};

class StrokeTest : public MatchFixture, public ::testing::WithParamInterface<StrokeCase> {};

// Every runs draw maps to its stroke in each tactic; the batsman, the bowler and both totals get
// the runs, and odd runs change ends.
TEST_P(StrokeTest, DrawBecomesStroke)
{
    const StrokeCase c = GetParam();
    m.tactic = c.tactic;
    score(c.r);
    EXPECT_EQ(outcomeText(state), c.runsplay);
    EXPECT_EQ(m.batruns[1], c.runs);
    EXPECT_EQ(m.bowlruns[1], c.runs);
    EXPECT_EQ(m.innruns, c.runs);
    EXPECT_EQ(m.sidetotal[1], c.runs);
    EXPECT_EQ(m.batteamruns, c.runs);
    EXPECT_EQ(m.overruns, c.runs);
    EXPECT_EQ(m.batballs[1], 1);
    const bool changedEnds = c.runs == 1 || c.runs == 3;
    EXPECT_EQ(m.striker, changedEnds ? 2 : 1);
    EXPECT_EQ(commentaryBowler(m), "S7");
    EXPECT_EQ(commentaryTo(m), "to");
    EXPECT_EQ(commentaryBatsman(m), "N1");
    EXPECT_EQ(commentaryCatch(m), "");
}

INSTANTIATE_TEST_SUITE_P(EveryTactic, StrokeTest,
    ::testing::Values(StrokeCase{Tactic::Normal, 0, 0, "no runs"}, StrokeCase{Tactic::Normal, 1, 1, "single"},
        StrokeCase{Tactic::Normal, 2, 2, "double"}, StrokeCase{Tactic::Normal, 3, 3, "three"},
        StrokeCase{Tactic::Normal, 4, 4, "four"}, StrokeCase{Tactic::Normal, 5, 0, "no runs"},
        StrokeCase{Tactic::Normal, 6, 6, "six"}, StrokeCase{Tactic::Normal, 7, 2, "double"},
        StrokeCase{Tactic::Normal, 8, 2, "double"}, StrokeCase{Tactic::Normal, 9, 1, "single"},
        StrokeCase{Tactic::Normal, 10, 4, "four"}, StrokeCase{Tactic::Normal, 12, 0, "no runs"},
        StrokeCase{Tactic::Normal, 49, 0, "no runs"}, StrokeCase{Tactic::Attacking, 29, 0, "no runs"},
        StrokeCase{Tactic::Attacking, 6, 6, "six"}, StrokeCase{Tactic::Attacking, 9, 1, "single"},
        StrokeCase{Tactic::Defensive, 74, 0, "no runs"}, StrokeCase{Tactic::Defensive, 10, 4, "four"},
        StrokeCase{Tactic::Defensive, 3, 3, "three"}));

// An extra is one run to the bowler, the extras and the totals, a ball to the batsman, and the
// batsmen cross; 50 is the last leg bye and 51 the first no-ball.
TEST_F(DeliveryTest, ExtraIsOneRunThatIsNotTheBatsmans)
{
    for (const auto& [x, word] :
        {std::tuple{0, "leg bye"}, {50, "leg bye"}, {51, "no ball"}, {99, "no ball"}}) {
        const int striker = m.striker;
        const int before = m.innruns;
        score(11, x);
        EXPECT_EQ(outcomeText(state), word) << x;
        EXPECT_EQ(m.batruns[striker], 0);
        EXPECT_EQ(m.innruns, before + 1);
        EXPECT_NE(m.striker, striker) << "the batsmen cross on an extra";
    }
    EXPECT_EQ(m.innings[1].inningsextras, 4);
    EXPECT_EQ(m.bowlruns[1], 4);
    EXPECT_EQ(m.sidetotal[1], 4);
    EXPECT_EQ(m.batballs[1] + m.batballs[2], 4);
}

// Out only for n = 3 or n = 5 of Int(u x M).
TEST_F(DeliveryTest, WicketOnlyOnThreeOrFive)
{
    for (int n : {2, 4, 6, 111}) {
        random.then(n, wicketRange()).then(0, runsRange());
        rules.bowl();
        EXPECT_FALSE(m.wicketflag) << n;
        EXPECT_EQ(m.wickets, 0) << n;
    }
    for (int n : {3, 5}) {
        random.then(n, wicketRange()).then(0, kDismissalRange);
        rules.bowl();
        EXPECT_TRUE(m.wicketflag) << n;
    }
    EXPECT_EQ(m.wickets, 2);
}

class WeakSidesTest : public MatchFixture {
protected:
    WeakSidesTest() : MatchFixture(1, 1) {}
};

// With both averages 1 and the attacking tactic M is 2, and no draw can reach 3.
TEST_F(WeakSidesTest, NoWicketWhenMIsThreeOrLess)
{
    m.tactic = Tactic::Attacking;
    random.thenU(0.999999).then(0, 30);
    rules.bowl();
    EXPECT_FALSE(m.wicketflag);
}

struct DismissalCase {
    int k;
    int catcher;
    const char* runsplay;
    const char* label10;
    const char* howout;

    friend void PrintTo(const DismissalCase& c, std::ostream* os)
    {
        *os << "k " << c.k << ", c " << c.catcher;
    }
};

class DismissalTest : public MatchFixture, public ::testing::WithParamInterface<DismissalCase> {};

// The dismissal draw gives bowled for 1 and 2, lbw for 3 and caught otherwise, the catcher any of
// the fielding side, the bowler included.
TEST_P(DismissalTest, CardAndCommentary)
{
    const DismissalCase c = GetParam();
    score(0);
    score(2);
    wicket(c.k, c.catcher);
    EXPECT_EQ(outcomeText(state), c.runsplay);
    EXPECT_EQ(commentaryCatch(m), c.label10);
    EXPECT_EQ(commentaryBatsman(m), "N1");
    EXPECT_EQ(commentaryBowler(m), "S7");
    EXPECT_EQ(cardhowoutText(state, 1, 1), c.howout);
    EXPECT_EQ(cardstatusText(state, 1, 1), "b S7");
    EXPECT_EQ(cardstatusText(state, 1, 2), "NOT OUT");
    EXPECT_EQ(m.batstat[1], BatStat::Out);
    EXPECT_EQ(m.batstat[3], BatStat::Bat);
    EXPECT_EQ(m.striker, 3) << "the new batsman takes strike";
    EXPECT_EQ(m.nonstriker, 2);
    EXPECT_EQ(m.bowlwkts[1], 1);
    EXPECT_EQ(m.fow[1], 2);
    EXPECT_TRUE(m.fowShown(1));
    EXPECT_FALSE(m.fowShown(2));
    EXPECT_EQ(inningsfowText(m, 1), "FOW: 1-2, ");
    EXPECT_EQ(m.innruns, 2) << "a wicket ball scores nothing";
    EXPECT_EQ(m.batballs[1], 3);
}

INSTANTIATE_TEST_SUITE_P(EveryKind, DismissalTest,
    ::testing::Values(DismissalCase{1, 0, "BOWLED", "", ""}, DismissalCase{2, 0, "BOWLED", "", ""},
        DismissalCase{3, 0, "LBW", "", "lbw"}, DismissalCase{4, 1, "S1", "c ", "c S1"},
        DismissalCase{7, 11, "S11", "c ", "c S11"},
        DismissalCase{5, 7, "S7", "c ", "c S7"})); // caught by the bowler himself

// A bowled or lbw after a catch shows no catch prefix; the fall-of-wickets line grows an item
// per wicket and batsmen come in strictly in order.
TEST_F(DeliveryTest, WicketsInOrder)
{
    wicket(4, 2);
    score(4);
    wicket(1);
    EXPECT_EQ(commentaryCatch(m), "");
    EXPECT_EQ(outcomeText(state), "BOWLED");
    for (int w = 3; w <= 9; ++w) {
        wicket(3);
        closeOverIfDone();
        EXPECT_EQ(m.batstat[w + 2], BatStat::Bat) << "after wicket " << w;
    }
    EXPECT_EQ(inningsfowText(m, 1), "FOW: 1-0, 2-4, 3-4, 4-4, 5-4, 6-4, 7-4, 8-4, 9-4, ");
}

// The tenth wicket ends the innings: striker out, non-striker not out, no next man.
TEST_F(DeliveryTest, AllOut)
{
    bowlOut();
    EXPECT_EQ(m.wickets, 10);
    EXPECT_EQ(m.stage, Stage::InningsOver);
    EXPECT_EQ(m.batstat[m.striker], BatStat::Out);
    EXPECT_EQ(cardstatusText(state, 1, m.nonstriker), "NOT OUT");
    EXPECT_EQ(m.bowlwkts[1] + m.bowlwkts[2], 10);
    rules.bowl(); // BOWL is hidden: nothing more can be bowled
    EXPECT_EQ(m.wickets, 10);
}

} // namespace
} // namespace tavelorn::testing
