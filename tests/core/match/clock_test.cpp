#include "core/match/matchtext.h"
#include "support/matchfixture.h"

namespace tavelorn::testing {
namespace {

class ClockTest : public MatchFixture {
protected:
    // Puts the match at the last ball of an over of the given day and over of the day.
    void atEndOfOver(int day, int over)
    {
        m.daynbr = day;
        m.dayover = over;
        dotsToEndOfOver();
    }
};

// The 90th over of the last day is bowled; the press that closes it finds the time up: no change
// of ends, no bowler asked, the day fields hidden, both batsmen not out, and the Test is drawn.
TEST_F(ClockTest, TimeUpOnTheLastDayDrawsTheTest)
{
    atEndOfOver(5, 90);
    random.then(0, 600);
    rules.bowl();
    EXPECT_EQ(m.daynbr, 6);
    EXPECT_EQ(m.stage, Stage::InningsOver);
    EXPECT_EQ(m.striker, 1) << "the batsmen stay at their ends";
    EXPECT_EQ(dialogs.bowlerRequests, 1);
    EXPECT_EQ(cardstatusText(state, 1, 1), "NOT OUT");
    EXPECT_EQ(cardstatusText(state, 1, 2), "NOT OUT");
    rules.closeInnings();
    EXPECT_EQ(m.stage, Stage::TestOver);
    EXPECT_EQ(m.result, (MatchResult{ResultKind::Draw, 0, 0}));
    const RecordList<MatchEvent>& events = m.record.events;
    ASSERT_EQ(events.size(), 4u);
    EXPECT_EQ(events[1].kind, EventKind::Stumps);
    EXPECT_EQ(events[1].day, 5);
    EXPECT_EQ(events[2].kind, EventKind::InningsClosed);
    EXPECT_EQ(events[2].end, InningsEnd::TimeUp);
    EXPECT_EQ(events[3].kind, EventKind::Result);
    EXPECT_EQ(events[3].deliveries, 6u);
    EXPECT_EQ(m.innings[1].inningstotal, 0) << "the innings is filed";
    EXPECT_EQ(m.inningsdone, 0);
}

// An innings that ends on the last ball of the last over leaves that over open, so the next
// innings starts and plays one over before the time runs out.
TEST_F(ClockTest, InningsEndingOnTheLastBallLeavesOneMoreOver)
{
    m.daynbr = 5;
    m.dayover = 90;
    m.wickets = 9;
    for (int p = 3; p <= 10; ++p)
        m.batstat[p] = BatStat::Out;
    m.batstat[11] = BatStat::Bat;
    m.striker = 11;
    while (m.innball < kBallsPerOver - 1)
        score(0);
    wicket(1);
    rules.closeInnings();
    EXPECT_EQ(m.stage, Stage::InPlay) << "the next innings starts";
    dotsToEndOfOver();
    random.then(0, 600);
    rules.bowl();
    EXPECT_EQ(m.stage, Stage::InningsOver);
    rules.closeInnings();
    EXPECT_EQ(m.result.kind, ResultKind::Draw);
}

// Rain or bad light at the close of an over loses the rest of the day; the cause is drawn
// after the weather draw, 41 and up naming rain.
TEST_F(ClockTest, InterruptionEndsTheDay)
{
    atEndOfOver(2, 30);
    random.then(1, 600).then(41, 100);
    dialogs.bowlers = {2};
    rules.bowl();
    EXPECT_EQ(m.daynbr, 3);
    EXPECT_EQ(m.dayover, 1);
    EXPECT_EQ(dialogs.weather, std::vector{WeatherCause::Rain});
    EXPECT_EQ(m.stage, Stage::InPlay);
    const RecordList<MatchEvent>& events = m.record.events;
    ASSERT_EQ(events.size(), 3u);
    EXPECT_EQ(events[1].kind, EventKind::Weather);
    EXPECT_EQ(events[1].cause, WeatherCause::Rain);
    EXPECT_EQ(events[2].kind, EventKind::Stumps);
    EXPECT_EQ(events[2].day, 2);
    ASSERT_EQ(m.record.overs.size(), 1u);
    EXPECT_EQ(m.record.overs[0].day, 2);
    EXPECT_EQ(m.record.overs[0].deliveries, events[1].deliveries) << "the over closes before the rain";

    dotsToEndOfOver();
    random.then(1, 600).then(40, 100);
    dialogs.bowlers = {1};
    rules.bowl();
    EXPECT_EQ(dialogs.weather.back(), WeatherCause::BadLight);
    EXPECT_EQ(m.daynbr, 4);
}

TEST_F(ClockTest, InterruptionOnTheLastDayEndsTheTest)
{
    atEndOfOver(5, 12);
    random.then(1, 600).then(99, 100);
    rules.bowl();
    EXPECT_EQ(m.daynbr, 6);
    EXPECT_EQ(m.stage, Stage::InningsOver);
    rules.closeInnings();
    EXPECT_EQ(m.result.kind, ResultKind::Draw);
}

// Days of ninety overs: over 90 is followed by over 1 of the next day.
TEST_F(ClockTest, NinetyOversADay)
{
    atEndOfOver(1, 90);
    closeOver(2);
    EXPECT_EQ(m.daynbr, 2);
    EXPECT_EQ(m.dayover, 1);
}

using CommandTest = MatchFixture;

// New Test answered Cancel leaves the innings exactly as it was; OK empties everything but the
// tactic and the match length, and the screen shows START again.
TEST_F(CommandTest, NewTestAsksThenEmptiesTheState)
{
    score(4);
    wicket(4, 3);
    m.tactic = Tactic::Attacking;
    const GameState before = state;
    dialogs.answers = {false, true};
    EXPECT_FALSE(rules.newTest());
    EXPECT_TRUE(state == before);
    EXPECT_TRUE(rules.newTest());
    EXPECT_EQ(dialogs.questions[0].text, "Start a new Test?");
    EXPECT_EQ(dialogs.questions[0].title, "New Test");

    GameState empty;
    empty.match.tactic = Tactic::Attacking;
    empty.match.matchdays = m.matchdays;
    EXPECT_TRUE(state == empty);
    EXPECT_EQ(m.stage, Stage::BeforeStart);
}

TEST_F(CommandTest, ExitAsks)
{
    dialogs.answers = {false, true};
    EXPECT_FALSE(rules.exitGame());
    EXPECT_TRUE(rules.exitGame());
    EXPECT_EQ(dialogs.questions[1].text, "Exit TAVELORN?");
    EXPECT_EQ(dialogs.questions[1].title, "Exit");
}

// Quick play runs to the next wicket, even mid-over, or to the sixth ball of the tenth over
// after the one in progress, choosing bowlers itself; it bowls nothing once the innings is over.
TEST_F(CommandTest, QuickPlayStopsAtTheNextWicket)
{
    for (int w = 1; w <= 5; ++w)
        wicket(1);
    score(0);
    dotsToEndOfOver();
    m.autoplay = false;
    random.then(0, 600).then(7, 15); // the closing press picks bowler 2 and bowls on
    random.then(0, wicketRange()).then(0, runsRange());
    random.then(3, 112).then(2, kDismissalRange); // the sixth wicket, lbw, on the second ball
    rules.quickPlay();
    EXPECT_EQ(m.wickets, 6);
    EXPECT_TRUE(m.fowShown(6));
    EXPECT_EQ(m.innball, 2);
    EXPECT_EQ(outcomeText(state), "LBW");
    EXPECT_FALSE(m.autoplay);
    EXPECT_EQ(dialogs.bowlerRequests, 1) << "no dialog during quick play";
}

TEST_F(CommandTest, QuickPlayStopsAfterTenOvers)
{
    m.innovrs = 12;
    score(0);
    // Over 12 has five balls left, overs 13 to 22 six each, all dots; each over closes with a
    // weather draw and a bowler draw.
    for (int over = 12; over <= 22; ++over) {
        for (int ball = over == 12 ? 2 : 1; ball <= kBallsPerOver; ++ball)
            random.then(0, 112).then(0, 50);
        if (over < 22)
            random.then(0, 600).then(7, 15);
    }
    rules.quickPlay();
    EXPECT_EQ(m.innovrs, 22);
    EXPECT_EQ(m.innball, 6);
}

TEST_F(CommandTest, QuickPlayDoesNothingOnceTheInningsIsOver)
{
    bowlOut();
    const int taken = random.drawsTaken();
    rules.quickPlay();
    EXPECT_EQ(random.drawsTaken(), taken);
}

} // namespace
} // namespace tavelorn::testing
