#include "core/match/matchtext.h"
#include "support/matchfixture.h"

#include <ostream>

namespace tavelorn::testing {
namespace {

// Innings are brought to their end by setting the score directly; the closing rules under test
// read only the totals and the wickets.
class InningsTest : public MatchFixture {
protected:
    void endInnings(int runs, int wickets = 10)
    {
        m.innruns += runs;
        m.batruns[1] += runs;
        m.sidetotal[m.batside] += runs;
        m.batteamruns = m.sidetotal[m.batside];
        m.wickets = wickets;
        m.stage = Stage::InningsOver;
        rules.closeInnings();
    }

    // North 200 and 150, South 193: South bats fourth needing 158.
    void toTheFourthInnings()
    {
        endInnings(200);
        endInnings(193);
        endInnings(150);
    }
};

struct FollowOnCase {
    int first;
    int second;
    int thirdSide;

    friend void PrintTo(const FollowOnCase& c, std::ostream* os) { *os << c.first << " v " << c.second; }
};

class FollowOnTest : public InningsTest, public ::testing::WithParamInterface<FollowOnCase> {};

// A side 200 or more behind on match totals after the second innings bats again at once.
TEST_P(FollowOnTest, SideThatBatsThird)
{
    const FollowOnCase c = GetParam();
    endInnings(c.first);
    EXPECT_EQ(m.batside, 2) << "after the first innings the sides always change over";
    endInnings(c.second);
    EXPECT_EQ(m.batside, c.thirdSide);
    EXPECT_EQ(m.bowlside, otherSide(c.thirdSide));
    EXPECT_EQ(m.inningsno, 3);
    EXPECT_EQ(m.batteamruns, m.sidetotal[c.thirdSide]) << "the scoreboard shows match totals";
    const MatchEvent& begun = m.record.events.back();
    EXPECT_EQ(begun.kind, EventKind::InningsBegun);
    EXPECT_EQ(begun.innings, 3);
    EXPECT_EQ(begun.followOn, c.thirdSide == 2);
    EXPECT_EQ(m.innruns, 0);
    EXPECT_EQ(m.stage, Stage::InPlay);
}

INSTANTIATE_TEST_SUITE_P(Margins, FollowOnTest,
    ::testing::Values(FollowOnCase{400, 200, 2}, FollowOnCase{400, 201, 1}, FollowOnCase{400, 150, 2},
        FollowOnCase{100, 300, 1}, FollowOnCase{200, 0, 2}));

// Each new innings is set up afresh: cards of the new sides, the opener asked from anybody,
// the tactic back to normal, the previous innings filed for the scorecard.
TEST_F(InningsTest, NextInningsIsSetUpAndTheLastFiled)
{
    m.tactic = Tactic::Defensive;
    score(4);
    wicket(4, 9);
    dialogs.bowlers = {1};
    endInnings(96);
    EXPECT_EQ(dialogs.bowlerRequests, 2);
    EXPECT_EQ(m.curbowler, 1) << "the opener may be the bowler of the last over";
    EXPECT_EQ(m.prevbowler, 0);
    EXPECT_EQ(m.tactic, Tactic::Normal);
    EXPECT_EQ(m.Batname[1], "S1");
    EXPECT_EQ(m.bowlname[5], "N11");
    EXPECT_EQ(m.batteamname, "South");
    EXPECT_EQ(m.bowlteamruns, 100);
    EXPECT_FALSE(m.fowShown(1));
    EXPECT_EQ(m.striker, 1);
    EXPECT_EQ(m.batstat[2], BatStat::Bat);
    EXPECT_EQ(inningsfowText(m, 2), "FOW: ");

    const InningsRecord& first = m.innings[1];
    EXPECT_EQ(inningsteamText(state, 1), "North");
    EXPECT_EQ(first.inningstotal, 100);
    EXPECT_EQ(cardbatnameText(state, 1, 1), "N1");
    EXPECT_EQ(first.cardbatruns[1], 100);
    EXPECT_EQ(first.cardbatruns[4], 0) << "a batsman who did not bat files 0";
    EXPECT_EQ(cardstatusText(state, 1, 4), "") << "and no status";
    EXPECT_EQ(cardhowoutText(state, 1, 1), "c S9");
    EXPECT_EQ(first.cardovers[1], 0);
    EXPECT_EQ(first.cardbowlruns[1], 4);
    EXPECT_EQ(first.cardwickets[1], 1);
    EXPECT_EQ(cardbowlnameText(state, 1, 5), "S11");
    EXPECT_EQ(cardbatnameText(state, 2, 1), "") << "the innings in play is not filed yet";
}

// Side 1 makes 400, side 2 150 and then 200 following on: side 1 wins by an innings and 50.
TEST_F(InningsTest, InningsVictory)
{
    endInnings(400);
    endInnings(150);
    endInnings(200);
    EXPECT_EQ(m.inningsdone, 4);
    EXPECT_EQ(m.stage, Stage::TestOver);
    EXPECT_EQ(m.result, (MatchResult{ResultKind::InningsWin, 1, 50}));
    EXPECT_EQ(resultlineText(state), "North wins by innings and 50 runs");
    EXPECT_FALSE(m.innings[4].begun());
    EXPECT_EQ(dialogs.bowlerRequests, 3);
}

struct ResultCase {
    int fourthInnings; // runs of the side batting fourth, all out
    MatchResult result;
    const char* resultline;

    friend void PrintTo(const ResultCase& c, std::ostream* os)
    {
        *os << "fourth innings " << c.fourthInnings;
    }
};

class FourthInningsResultTest : public InningsTest, public ::testing::WithParamInterface<ResultCase> {};

// North 200 and 150, South 193 and then all out: a win by runs keeps the sign blank, so the
// line has two blanks before the margin; level totals tie.
TEST_P(FourthInningsResultTest, AllOutInTheFourth)
{
    const ResultCase c = GetParam();
    toTheFourthInnings();
    endInnings(c.fourthInnings);
    EXPECT_EQ(m.result, c.result);
    EXPECT_EQ(resultlineText(state), c.resultline);
    EXPECT_EQ(m.inningsno, 5);
    EXPECT_EQ(m.stage, Stage::TestOver);
}

INSTANTIATE_TEST_SUITE_P(Margins, FourthInningsResultTest,
    ::testing::Values(ResultCase{100, {ResultKind::RunsWin, 1, 57}, "North wins by  57 runs"},
        ResultCase{157, {ResultKind::Tie, 0, 0}, "TIE"}));

// Passing the target in the fourth innings ends it on that ball with both batsmen not out,
// whatever the wickets; level totals do not end it.
TEST_F(InningsTest, TargetPassedInTheFourth)
{
    toTheFourthInnings();
    wicket(1);
    wicket(2);
    wicket(3);
    m.innruns = 153;
    m.batruns[5] = 153;
    m.sidetotal[m.batside] += 153;
    score(4);
    EXPECT_EQ(m.stage, Stage::InPlay) << "level is not enough";
    score(1);
    EXPECT_EQ(m.stage, Stage::InningsOver);
    EXPECT_EQ(cardstatusText(state, 4, m.striker), "NOT OUT");
    EXPECT_EQ(cardstatusText(state, 4, m.nonstriker), "NOT OUT");
    EXPECT_EQ(cardstatusText(state, 4, 4), "b N7");
    rules.closeInnings();
    EXPECT_EQ(m.result, (MatchResult{ResultKind::WicketsWin, 2, 7}));
}

// Declare asks only while an innings is in play; Cancel changes nothing at all.
TEST_F(InningsTest, DeclareOnlyInPlayAndCancelChangesNothing)
{
    score(4);
    const GameState before = state;
    dialogs.answers = {false};
    rules.declare();
    ASSERT_EQ(dialogs.questions.size(), 1U);
    EXPECT_EQ(dialogs.questions[0].text, "North declares?");
    EXPECT_EQ(dialogs.questions[0].title, "Declare");
    EXPECT_TRUE(state == before);

    m.stage = Stage::InningsOver;
    rules.declare();
    EXPECT_EQ(dialogs.questions.size(), 1U) << "no question while END OF INNINGS shows";

    GameState fresh = testSides();
    MatchRules freshRules(fresh, random, dialogs);
    freshRules.declare();
    EXPECT_EQ(dialogs.questions.size(), 1U) << "no question before START";
}

// A declaration goes straight on: the next innings' opener is asked at once.
TEST_F(InningsTest, DeclarationStartsTheNextInningsAtOnce)
{
    score(4);
    dialogs.answers = {true};
    rules.declare();
    EXPECT_EQ(inningsnoteText(m, 1), " (DECLARED)");
    EXPECT_EQ(cardstatusText(state, 1, 1), "NOT OUT");
    EXPECT_EQ(cardstatusText(state, 1, 2), "NOT OUT");
    EXPECT_EQ(m.innings[1].inningstotal, 4);
    EXPECT_EQ(dialogs.bowlerRequests, 2);
    EXPECT_EQ(m.batside, 2);
    EXPECT_EQ(m.stage, Stage::InPlay);
    const RecordList<MatchEvent>& events = m.record.events;
    ASSERT_EQ(events.size(), 4u);
    EXPECT_EQ(events[1].kind, EventKind::Declaration);
    EXPECT_EQ(events[1].side, 1);
    EXPECT_EQ(events[1].deliveries, 1u);
    EXPECT_EQ(events[2].kind, EventKind::InningsClosed);
    EXPECT_EQ(events[2].end, InningsEnd::Declared);
    EXPECT_EQ(events[3].kind, EventKind::InningsBegun);
    EXPECT_EQ(events[3].side, 2);
    EXPECT_FALSE(events[3].followOn);
}

// Declaring in the fourth innings, even before its first ball, ends the Test on the totals.
TEST_F(InningsTest, DeclarationInTheFourthEndsTheTest)
{
    toTheFourthInnings();
    dialogs.answers = {true};
    rules.declare();
    EXPECT_EQ(m.result, (MatchResult{ResultKind::RunsWin, 1, 157}));
    EXPECT_EQ(inningsnoteText(m, 4), " (DECLARED)");
    EXPECT_EQ(m.stage, Stage::TestOver);
}

} // namespace
} // namespace tavelorn::testing
