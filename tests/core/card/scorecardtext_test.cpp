/*
 * Checks the text of the score card, on screen and in print, and the layout that turns its lines
 * into placed pieces. The card tests build a game state, mostly from declaredInnings() with a
 * change or two, render it to plain text, split that into rows and compare them with rows written
 * out by hand or by columns(). The layout tests skip the game state and give layOut lines, text
 * widths and sometimes a right edge, then compare the position of every piece.
 */
#include "core/card/cardlayout.h"
#include "core/card/scorecardtext.h"
#include "core/game/gamestate.h"
#include "support/testsides.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace tavelorn::testing {
namespace {

// A line as the card should read it, built independently of the layout: each text padded out
// to its column.
std::string columns(const std::vector<std::pair<int, std::string>>& items)
{
    // Columns count from 1, so the line is filled to column - 1 before the text is added: N1 at 2
    // and "c S3" at 20 give one blank, N1, 16 blanks, "c S3". Items must go from left to right
    // without overlap, as resize would cut off a text that ran past the next column.
    std::string line;
    for (const auto& [column, text] : items) {
        line.resize(static_cast<std::size_t>(column - 1), ' ');
        line += text;
    }
    return line;
}

std::vector<std::string> rowsOf(const std::string& text)
{
    // Each newline closes a row, so "a\n\nb\n" gives "a", an empty row and "b". Text after the
    // last newline is dropped; a card whose last row lacked its newline would come out one row
    // short.
    std::vector<std::string> rows;
    std::size_t start = 0;
    for (std::size_t end = text.find('\n'); end != std::string::npos; end = text.find('\n', start)) {
        rows.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    return rows;
}

std::vector<std::string> screenRows(const GameState& state, int inn)
{
    return rowsOf(plainText(screenCard(state, inn)));
}

// North's first innings, declared at 250 for 2 with two batsmen in and seven who never batted.
GameState declaredInnings()
{
    // The figures agree with each other: the batsmen's 45, 3, 120 and 70 make 238, the bowlers'
    // 80, 71, 55 and 32 make 238 too, and 12 extras bring the total to 250. Keep them so when
    // changing one.
    GameState state = testSides();
    MatchState& m = state.match;
    m.stage = Stage::TestOver;
    m.result = {ResultKind::RunsWin, 1, 57};
    InningsRecord& r = m.innings[1];
    r.side = 1;
    r.filed = true;
    r.inningstotal = 250;
    r.inningsextras = 12;
    r.declared = true;
    r.fowcount = 2;
    r.fowruns[1] = 20;
    r.fowruns[2] = 31;
    // Batsman n is at entry n, with entry 0 left at nothing; the bowlers' arrays below are counted
    // the same way.
    r.cardbatruns = {0, 45, 3, 120, 70, 0, 0, 0, 0, 0, 0, 0};
    // The second number picks a name from the other side: catcher 3 is S3 among the batsmen, while
    // bowler 1 is S7, as the bowlers are counted separately from S7 to S11. For lbw and not out it
    // is 0, as there is no one to name.
    r.cardhowout[1] = {CardHowOut::Kind::Caught, 3};
    r.cardstatus[1] = {CardStatus::Kind::Bowled, 1};
    r.cardhowout[2] = {CardHowOut::Kind::Lbw, 0};
    r.cardstatus[2] = {CardStatus::Kind::Bowled, 2};
    // Batsmen 5 to 11 are given no status, and that is what keeps them off the card.
    r.cardstatus[3] = {CardStatus::Kind::NotOut, 0};
    r.cardstatus[4] = {CardStatus::Kind::NotOut, 0};
    r.cardovers = {0, 20, 18, 9, 3, 0};
    r.cardmaidens = {0, 4, 2, 0, 0, 0};
    r.cardbowlruns = {0, 80, 71, 55, 32, 0};
    r.cardwickets = {0, 1, 1, 0, 0, 0};
    return state;
}

TEST(ScreenCard, ShowsTheInningsTwoColumnsInUnderTheHeading)
{
    // Runs and extras begin in column 60 but the total in column 59. S11 has a row although he
    // bowled no over, unlike the batsmen who never came in.
    const std::vector<std::string> expected = {
        " North vs South",
        "",
        " North wins by  57 runs",
        "",
        " 1st Innings North",
        "",
        columns({{2, "N1"}, {20, "c S3"}, {40, "b S7"}, {60, "45"}}),
        columns({{2, "N2"}, {20, "lbw"}, {40, "b S8"}, {60, "3"}}),
        columns({{2, "N3"}, {40, "NOT OUT"}, {60, "120"}}),
        columns({{2, "N4"}, {40, "NOT OUT"}, {60, "70"}}),
        columns({{2, "Extras"}, {60, "12 "}}),
        columns({{2, "TOTAL"}, {59, "250  (DECLARED)"}}),
        "",
        " FOW: 1-20, 2-31, ",
        "",
        columns({{2, "Bowling"}, {20, "O"}, {28, "M"}, {36, "R"}, {44, "W"}}),
        columns({{2, "S7"}, {20, "20"}, {28, "4"}, {36, "80"}, {44, "1"}}),
        columns({{2, "S8"}, {20, "18"}, {28, "2"}, {36, "71"}, {44, "1"}}),
        columns({{2, "S9"}, {20, "9"}, {28, "0"}, {36, "55"}, {44, "0"}}),
        columns({{2, "S10"}, {20, "3"}, {28, "0"}, {36, "32"}, {44, "0"}}),
        columns({{2, "S11"}, {20, "0"}, {28, "0"}, {36, "0"}, {44, "0"}}),
    };
    EXPECT_EQ(screenRows(declaredInnings(), 1), expected);
}

// The awkward corners of the card, each a change to the declared innings and the rows that
// must then appear on the screen card, one after another.
TEST(ScreenCard, AwkwardCases)
{
    struct Case {
        const char* what;
        std::function<void(GameState&)> change;
        std::vector<std::string> rows;
    };
    // From column 2, 18 letters end at column 19, just short of the dismissal at 20; the 19th
    // letter takes column 20 itself and forces the break.
    const std::string name18 = "Abcdefghijklmnopqr";
    const std::string name19 = name18 + "s";
    const std::vector<Case> cases = {
        {"a name that ends at column 19 keeps the dismissal on its line",
            [&](GameState& g) { g.sides.sidebat[1][1] = name18; },
            {columns({{2, name18}, {20, "c S3"}, {40, "b S7"}, {60, "45"}})}},
        {"a name past column 19 sends the dismissal to column 20 of the next line",
            [&](GameState& g) { g.sides.sidebat[1][1] = name19; },
            {" " + name19, columns({{20, "c S3"}, {40, "b S7"}, {60, "45"}})}},
        {"a catcher's name past column 39 sends the status to column 40 of the next line",
            [](GameState& g) { g.sides.sidebat[2][3] = "S3 " + std::string(20, 'x'); },
            {columns({{2, "N1"}, {20, "c S3 " + std::string(20, 'x')}}),
                columns({{40, "b S7"}, {60, "45"}})}},
        {"negative extras carry their sign in column 59",
            [](GameState& g) { g.match.innings[1].inningsextras = -4; },
            {columns({{2, "Extras"}, {59, "-4 "}})}},
        {"a total without a declaration ends in its trailing blank",
            [](GameState& g) { g.match.innings[1].declared = false; },
            {columns({{2, "TOTAL"}, {59, "250 "}})}},
        {"a four-figure total still starts its digits in column 59",
            [](GameState& g) { g.match.innings[1].inningstotal = 1000; },
            {columns({{2, "TOTAL"}, {59, "1000  (DECLARED)"}})}},
        {"a batsman who never came in has no row, whatever his runs",
            [](GameState& g) { g.match.innings[1].cardbatruns[5] = 9; },
            {columns({{2, "N4"}, {40, "NOT OUT"}, {60, "70"}}), columns({{2, "Extras"}, {60, "12 "}})}},
        {"no wicket leaves the line at its opening words",
            [](GameState& g) { g.match.innings[1].fowcount = 0; }, {"", " FOW: ", ""}},
    };
    for (const Case& c : cases) {
        // Every case starts from a fresh innings, so the changes do not add up.
        GameState state = declaredInnings();
        c.change(state);
        const std::vector<std::string> rows = screenRows(state, 1);
        // The rows must follow each other directly. That is how N4 followed by Extras proves that
        // batsman 5, given 9 runs, has no row between them.
        const auto found = std::search(rows.begin(), rows.end(), c.rows.begin(), c.rows.end());
        EXPECT_NE(found, rows.end()) << c.what << "\n" << plainText(screenCard(state, 1));
    }
}

// A Test that ended before its fourth innings: the card still has the innings, empty.
TEST(ScreenCard, InningsNeverPlayedShowsItsEmptyFrame)
{
    // Only innings 1 is filled in, so innings 4 has no side and its title ends after the blank.
    // The empty rows keep the frame's height: one where the fall of wickets would be, five where
    // the bowlers would be.
    GameState state = declaredInnings();
    state.match.result = {ResultKind::Draw, 0, 0};
    const std::vector<std::string> expected = {
        " North vs South",
        "",
        " DRAW",
        "",
        " 2nd innings ",
        "",
        columns({{2, "Extras"}, {60, "0 "}}),
        columns({{2, "TOTAL"}, {59, "0 "}}),
        "",
        "",
        "",
        columns({{2, "Bowling"}, {20, "O"}, {28, "M"}, {36, "R"}, {44, "W"}}),
        "",
        "",
        "",
        "",
        "",
    };
    EXPECT_EQ(screenRows(state, 4), expected);
}

TEST(ScorecardText, InningsTitlesFollowTheInningsNumber)
{
    struct Case {
        int inn;
        const char* screen;
        const char* printed;
    };
    const Case cases[] = {
        {1, " 1st Innings East", "1ST INNINGS East"},
        {2, " 1st Innings East", "1ST INNINGS East"},
        {3, " 2nd innings East", "2ND INNINGS East"},
        {4, " 2nd innings East", "2ND INNINGS East"},
    };
    GameState state = testSides();
    state.sides.sidename[1] = "East";
    // All four innings go to the same side, so that the titles can differ only by the innings
    // number.
    for (int inn = 1; inn <= kInnings; ++inn) {
        state.match.innings[inn].side = 1;
        state.match.innings[inn].filed = true;
    }
    const std::vector<std::string> printed = rowsOf(printedScorecardText(state));
    for (const Case& c : cases) {
        // Row 4 is the title, after the heading, a blank row, the result and another blank row.
        EXPECT_EQ(screenRows(state, c.inn)[4], c.screen) << "innings " << c.inn;
        // Innings 1 and 2 share one title and 3 and 4 the other, so each is found twice in the
        // print.
        EXPECT_EQ(std::count(printed.begin(), printed.end(), c.printed), 2) << "innings " << c.inn;
    }
}

// The printed card starts at the edge: heading, innings 1 and 2, form feed; heading, innings
// 3 and 4, form feed. After an innings victory the second job holds innings 3 alone, and the
// screen's fourth card is the heading alone.
TEST(ScorecardText, PrintJobsAndTheInningsVictory)
{
    for (const bool inningsVictory : {false, true}) {
        GameState state = declaredInnings();
        MatchState& m = state.match;
        m.result = inningsVictory ? MatchResult{ResultKind::InningsWin, 1, 7}
                                  : MatchResult{ResultKind::WicketsWin, 2, 3};
        const std::string resultline
            = inningsVictory ? "North wins by innings and 7 runs" : "South wins by 3 Wickets";
        for (int inn = 2; inn <= kInnings; ++inn) {
            // Odd innings go to North and even ones to South. The fourth is marked as filed even
            // for the innings victory, so it is the result, not a missing record, that must keep
            // it off the card.
            m.innings[inn].side = inn % 2 == 1 ? 1 : 2;
            m.innings[inn].filed = true;
        }
        const std::string heading = "North vs South";

        const std::vector<CardLines> jobs = printedCard(state);
        ASSERT_EQ(jobs.size(), 2u);
        std::vector<std::string> titles;
        // Taken by reference, as the address of job tells below which of the two jobs a title came
        // from.
        for (const CardLines& job : jobs) {
            const std::vector<std::string> rows = rowsOf(plainText(job));
            EXPECT_EQ(rows[0], heading);
            EXPECT_EQ(rows[2], resultline);
            EXPECT_EQ(std::count(rows.begin(), rows.end(), heading), 1);
            EXPECT_EQ(rows.end()[-1], "");
            EXPECT_EQ(rows.end()[-2], "");
            for (const std::string& row : rows) {
                // The search minds capitals: "North wins by innings and 7 runs" is not taken for a
                // title.
                if (row.find("INNINGS") != std::string::npos)
                    titles.push_back(row + (&job == &jobs[0] ? " (job 1)" : " (job 2)"));
            }
        }
        std::vector<std::string> expectedTitles = {"1ST INNINGS North (job 1)", "1ST INNINGS South (job 1)",
            "2ND INNINGS North (job 2)", "2ND INNINGS South (job 2)"};
        if (inningsVictory)
            expectedTitles.pop_back();
        EXPECT_EQ(titles, expectedTitles) << "innings victory " << inningsVictory;

        const std::string text = printedScorecardText(state);
        // Each job, the last one included, is followed by a form feed on a row of its own.
        EXPECT_EQ(text, plainText(jobs[0]) + "\f\n" + plainText(jobs[1]) + "\f\n");

        const std::vector<std::string> fourth = screenRows(state, 4);
        if (inningsVictory)
            EXPECT_EQ(fourth, (std::vector<std::string>{" " + heading, "", " " + resultline, ""}));
        else
            EXPECT_EQ(fourth[4], " 2nd innings South");
    }
}

TEST(CardLayout, NumbersKeepASignPositionAndATrailingBlank)
{
    // A number of 0 or more has a blank where the minus would stand, so 7 and -3 both take three
    // characters and their digits line up.
    const std::pair<int, const char*> cases[]
        = {{0, " 0 "}, {7, " 7 "}, {57, " 57 "}, {-3, "-3 "}, {32767, " 32767 "}, {-32768, "-32768 "}};
    for (const auto& [value, text] : cases)
        EXPECT_EQ(numberText(value), text) << value;
}

// In a proportional font the columns stand the average width apart while each text takes its
// own width, so a wide text can pass a column that narrow letters would not reach.
TEST(CardLayout, ColumnsAreAverageWidthsApartAndTextsTakeTheirOwnWidth)
{
    // With an average width of 6, column c begins at (c - 1) * 6: column 2 at 6, column 4 at 18,
    // column 8 at 42. A W is 10 wide and any other letter 5.
    const TextMetrics metrics{6, [](std::string_view text) {
                                  double width = 0;
                                  for (const char c : text)
                                      width += c == 'W' ? 10 : 5;
                                  return width;
                              }};
    const CardLines lines = {
        {at(2, "WW"), at(4, "i"), at(8, "x"), then("yz")},
        {},
        {at(2, "ii"), at(4, "i")},
        {at(10, "a"), at(5, "b")},
    };
    const CardLayout layout = layOut(lines, metrics);
    // "WW" covers 6 to 26, so "i" drops to row 1 but keeps its place at 18. "yz" has no column and
    // follows "x" directly, at 42 + 5 = 47.
    const std::vector<PlacedText> expected = {
        {0, 6, "WW"}, // ends at 26, past column 4 at 18
        {1, 18, "i"},
        {1, 42, "x"},
        {1, 47, "yz"},
        {3, 6, "ii"}, // ends at 16, short of column 4
        {3, 18, "i"},
        {4, 54, "a"}, // a column to the left is on the next row
        {5, 24, "b"},
    };
    EXPECT_EQ(layout.pieces, expected);
    // The empty second line takes row 2 though it places no piece, so the rows run from 0 to 5.
    EXPECT_EQ(layout.rows, 6);
}

// The longest line a card holds is the fall of ten wickets at five-digit scores. Past the right
// edge a line goes on where it began, one row down, breaking after a blank.
TEST(CardLayout, TextPastTheRightEdgeGoesOnWhereItsLineBegan)
{
    std::string fow = "FOW: ";
    for (int w = 1; w <= kWickets; ++w)
        fow += std::to_string(w) + "-32767, ";
    // Here a character is 1 wide. In the first case "FOW: " and three wickets take 32 characters
    // from 1 to 33, and a fourth would reach 42, past the edge at 40. Text that ends exactly on
    // the edge stays whole. "runs" goes back to 0, where its line began, not to the 29 of its
    // column. A word wider than the line has no blank to break at, so it runs over the edge and
    // the next word starts a new row.
    const struct Case {
        const char* name;
        CardLine line;
        double rightEdge;
        std::vector<PlacedText> expected;
    } cases[] = {
        {"the longest fall of wickets", {at(2, fow)}, 40,
            {{0, 1, "FOW: 1-32767, 2-32767, 3-32767, "}, {1, 1, "4-32767, 5-32767, 6-32767, 7-32767, "},
                {2, 1, "8-32767, 9-32767, 10-32767, "}}},
        {"a line that ends at the edge", {then("ab cd")}, 5, {{0, 0, "ab cd"}}},
        {"the text after a column", {then("Extras"), at(30, "12 runs")}, 33,
            {{0, 0, "Extras"}, {0, 29, "12 "}, {1, 0, "runs"}}},
        {"a word wider than the line", {then("abcdefgh ij")}, 4, {{0, 0, "abcdefgh "}, {1, 0, "ij"}}},
    };
    for (const Case& c : cases) {
        const CardLayout layout = layOut({c.line}, characterMetrics(), c.rightEdge);
        EXPECT_EQ(layout.pieces, c.expected) << c.name;
        // Rows count from 0 and no case ends in an empty row, so the total is one more than the
        // row of the last piece.
        EXPECT_EQ(layout.rows, c.expected.back().row + 1) << c.name;
    }
}

} // namespace
} // namespace tavelorn::testing
