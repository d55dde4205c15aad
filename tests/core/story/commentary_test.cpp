#include "core/story/commentarylog.h"
#include "support/matchfixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

namespace tavelorn::testing {
namespace {

struct LineKind {
    const char* kind;
    const char* line;
};

std::vector<std::string> linesOf(const std::string& text)
{
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}

// Each expected line appears, in this order, among the commentary's lines.
void expectInOrder(const GameState& state, const std::vector<LineKind>& expected)
{
    const std::vector<std::string> lines = linesOf(commentaryText(state));
    std::size_t at = 0;
    for (const LineKind& want : expected) {
        while (at < lines.size() && lines[at] != want.line)
            ++at;
        EXPECT_LT(at, lines.size()) << want.kind << ": no line \"" << want.line << "\" where it belongs";
        if (at == lines.size())
            return;
        ++at;
    }
}

using CommentaryTest = MatchFixture;

// North v South, the test sides: every kind of delivery, an over with rain and the close of the
// day, a caught and bowled, a maiden, a declaration, an all out, the follow-on, a target passed
// and the result.
TEST_F(CommentaryTest, WritesALineForEveryKindOfBallAndEvent)
{
    score(4);
    score(11, 10);
    score(11, 60);
    wicket(1);
    wicket(3);
    wicket(4, 3);
    random.then(1, 600).then(41, 100);
    dialogs.bowlers.push_back(2);
    rules.bowl();
    wicket(4, 8);
    dotsToEndOfOver();
    while (m.innruns < 210) {
        closeOverIfDone();
        score(6);
    }
    dialogs.answers.push_back(true);
    rules.declare();
    bowlOut();
    rules.closeInnings();
    while (m.innruns < 216) {
        closeOverIfDone();
        score(6);
    }
    bowlOut();
    rules.closeInnings();
    score(6);
    score(6);
    rules.closeInnings();

    expectInOrder(state,
        {
            {"the Test", "North vs South"},
            {"innings heading", "1st innings: North"},
            {"runs", "0.1  S7 to N1  four"},
            {"leg bye", "0.2  S7 to N1  leg bye"},
            {"no-ball", "0.3  S7 to N2  no ball"},
            {"bowled", "0.4  S7 to N1  BOWLED"},
            {"bowled, his runs and the balls he faced, extras among them", "N1 b S7 4 (3)"},
            {"lbw", "0.5  S7 to N3  LBW"},
            {"lbw, the bowler named", "N3 lbw b S7 0 (1)"},
            {"caught", "0.6  S7 to N4  c S3"},
            {"caught, catcher and bowler named", "N4 c S3 b S7 0 (1)"},
            {"over", "End of over 1: 6 runs, North 6 for 3; S7 1-0-6-3"},
            {"weather", "Rain stops play: no more cricket today"},
            {"stumps", "Stumps, day 1: North 6 for 3"},
            {"caught and bowled", "1.1  S8 to N2  c S8"},
            {"caught and bowled, the bowler named twice", "N2 c S8 b S8 0 (2)"},
            {"maiden", "End of over 2: maiden, North 6 for 4; S8 1-1-0-1"},
            {"declaration", "North declares"},
            {"declared", "End of innings: North 210 for 4 declared (7.4 overs)"},
            {"second innings", "1st innings: South"},
            {"all out", "End of innings: South 0 all out (1.4 overs)"},
            {"third innings", "2nd innings: South"},
            {"follow-on", "South follow on"},
            {"fourth innings", "2nd innings: North"},
            {"runs needed as it begins", "7 needed to win"},
            {"target passed", "End of innings: North 12 for 0, target passed (0.2 overs)"},
            {"result", "Result: North wins by 10 Wickets"},
        });
}

// One team chosen for both sides: every line that names a side says which it is.
TEST_F(CommentaryTest, TellsApartTheSidesOfATeamChosenTwice)
{
    state.sides.sidename[2] = "North";
    score(4);
    bowlOut();
    rules.closeInnings();
    score(6);
    dialogs.answers.push_back(true);
    rules.declare();
    bowlOut();
    rules.closeInnings();

    expectInOrder(state,
        {
            {"the Test", "North (side 1) vs North (side 2)"},
            {"innings heading", "1st innings: North (side 1)"},
            {"over", "End of over 1: 4 runs, North (side 1) 4 for 5; S7 1-0-4-5"},
            {"all out", "End of innings: North (side 1) 4 all out (1.5 overs)"},
            {"second innings", "1st innings: North (side 2)"},
            {"declaration", "North (side 2) declares"},
            {"declared", "End of innings: North (side 2) 6 for 0 declared (0.1 overs)"},
            {"third innings", "2nd innings: North (side 1)"},
            {"result", "Result: North (side 2) wins by innings and 2 runs"},
        });
}

// A one-day Test that bad light ends at the close of its first over.
TEST_F(CommentaryTest, SaysWhenTimeIsUp)
{
    m.matchdays = 1;
    dotsToEndOfOver();
    random.then(1, 600).then(40, 100);
    rules.bowl();
    rules.closeInnings();

    expectInOrder(state,
        {
            {"over", "End of over 1: maiden, North 0 for 0; S7 1-1-0-0"},
            {"weather", "Bad light stops play: no more cricket today"},
            {"stumps", "Stumps, day 1: North 0 for 0"},
            {"time up", "End of innings: North 0 for 0, time up (1 over)"},
            {"result", "Result: DRAW"},
        });
}

// All out with the sixth ball of the over: the innings stood at two whole overs, though the
// rules never close the second.
TEST_F(CommentaryTest, CountsAnUnclosedOverOfSixBallsWhole)
{
    score(0);
    score(0);
    bowlOut();
    expectInOrder(state,
        {
            {"last ball", "1.6  S8 to N11  BOWLED"},
            {"last man out", "N11 b S8 0 (1)"},
            {"all out", "End of innings: North 0 all out (2 overs)"},
        });
}

// N1 out after a four; then N3 takes a single and N2 and N3 hit sixes, changing ends with
// every over: each batsman's fifty and hundred with his balls faced, and the partnership's,
// counted from the wicket, the pair named in the order they came in.
TEST_F(CommentaryTest, MarksTheFiftiesAndHundredsOfBatsmenAndPartnerships)
{
    score(4);
    wicket(1);
    score(1);
    while (m.innruns < 197) {
        closeOverIfDone();
        score(6);
    }

    expectInOrder(state,
        {
            {"out after a four", "N1 b S7 4 (2)"},
            {"a single", "0.3  S7 to N3  single"},
            {"partnership's fifty", "1.6  S8 to N3  six"},
            {"partnership's fifty", "Fifty partnership (N2 and N3)"},
            {"batsman's fifty", "2.6  S7 to N2  six"},
            {"batsman's fifty", "Fifty for N2 (9 balls)"},
            {"partnership's hundred", "3.2  S8 to N3  six"},
            {"partnership's hundred", "Hundred partnership (N2 and N3)"},
            {"other batsman's fifty", "3.3  S8 to N3  six"},
            {"other batsman's fifty", "Fifty for N3 (10 balls)"},
            {"batsman's hundred", "5.5  S8 to N3  six"},
            {"batsman's hundred", "Hundred for N3 (18 balls)"},
        });
    const std::string text = commentaryText(state);
    for (const char* once : {"Fifty for N2", "Fifty for N3", "Fifty partnership", "Hundred partnership"})
        EXPECT_EQ(text.find(once), text.rfind(once)) << once << " said more than once";
}

// North 4 and 0, South 0: South wants 5 in the fourth innings, said as it begins and at the
// close of every over while runs are still wanted.
TEST_F(CommentaryTest, CountsDownTheRunsNeededInTheFourthInnings)
{
    score(4);
    bowlOut();
    rules.closeInnings();
    bowlOut();
    rules.closeInnings();
    bowlOut();
    rules.closeInnings();
    dotsToEndOfOver();
    closeOver(2);
    score(4);
    dotsToEndOfOver();
    closeOver(1);
    score(6);

    expectInOrder(state,
        {
            {"fourth innings", "2nd innings: South"},
            {"as it begins", "5 needed to win"},
            {"a maiden", "End of over 1: maiden, South 0 for 0; N7 1-1-0-0"},
            {"after a maiden", "5 needed to win"},
            {"a four", "End of over 2: 4 runs, South 4 for 0; N8 1-0-4-0"},
            {"after a four", "1 needed to win"},
            {"target passed", "End of innings: South 10 for 0, target passed (2.1 overs)"},
        });
    const std::vector<std::string> lines = linesOf(commentaryText(state));
    EXPECT_EQ(std::count_if(lines.begin(), lines.end(),
                  [](const std::string& line) { return line.ends_with("needed to win"); }),
        3)
        << "runs needed said only in the fourth innings";
}

// Read a piece at a time, as the window reads it between presses, the commentary is the same.
TEST_F(CommentaryTest, WrittenAsPlayGoesIsTheWholeTestsText)
{
    CommentaryLog log;
    std::vector<std::string> lines;
    const auto readNew = [&] { log.appendNew(state, lines); };
    readNew();
    score(4);
    readNew();
    wicket(4, 3);
    readNew();
    while (m.innruns < 60) {
        closeOverIfDone();
        score(6);
        readNew();
    }
    dotsToEndOfOver();
    closeOverIfDone();
    readNew();
    dialogs.answers.push_back(true);
    rules.declare();
    readNew();
    EXPECT_EQ(lines, linesOf(commentaryText(state)));
}

} // namespace
} // namespace tavelorn::testing
