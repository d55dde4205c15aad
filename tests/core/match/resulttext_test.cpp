/*
 * Puts a finished or unfinished Test into words without playing a ball: each case writes a stage
 * and a result straight into a fresh state, then compares the four result fields and the whole
 * line with exact strings. On a finished Test the line is the fields that are not empty, joined by
 * single blanks. The side number in a result picks the name, 1 for North and 2 for South.
 */
#include "core/match/matchtext.h"
#include "support/testsides.h"

#include <gtest/gtest.h>

#include <ostream>

namespace tavelorn::testing {
namespace {

struct ResultTextCase {
    const char* name;
    Stage stage;
    MatchResult result;
    const char* winteam;
    const char* winsby;
    const char* winqty;
    const char* wintype;
    const char* resultline;

    friend void PrintTo(const ResultTextCase& c, std::ostream* os) { *os << c.name; }
};

class ResultTextTest : public ::testing::TestWithParam<ResultTextCase> {};

// The result fields and the card's result line for every way a Test ends. A margin in runs
// keeps a blank for its sign; before the end the fields keep the screen's first captions.
TEST_P(ResultTextTest, FieldsAndLine)
{
    const ResultTextCase c = GetParam();
    GameState state = testSides();
    state.match.stage = c.stage;
    state.match.result = c.result;
    EXPECT_EQ(winteamText(state), c.winteam);
    EXPECT_EQ(winsbyText(state.match), c.winsby);
    EXPECT_EQ(winqtyText(state.match), c.winqty);
    EXPECT_EQ(wintypeText(state.match), c.wintype);
    EXPECT_EQ(resultlineText(state), c.resultline);
}

// The runs case gives " 57" as its quantity, so joining it with a blank leaves two blanks in "wins
// by  57". The last two cases have "wins by" as a field but an empty line, so the line depends on
// the Test being over and not on the fields alone.
INSTANTIATE_TEST_SUITE_P(EveryKind, ResultTextTest,
    ::testing::Values(ResultTextCase{"innings", Stage::TestOver, {ResultKind::InningsWin, 1, 50}, "North",
                          "wins by", "innings and 50", "runs", "North wins by innings and 50 runs"},
        ResultTextCase{"runs", Stage::TestOver, {ResultKind::RunsWin, 2, 57}, "South", "wins by", " 57",
            "runs", "South wins by  57 runs"},
        ResultTextCase{"wickets", Stage::TestOver, {ResultKind::WicketsWin, 1, 7}, "North", "wins by", "7",
            "Wickets", "North wins by 7 Wickets"},
        ResultTextCase{"all ten wickets", Stage::TestOver, {ResultKind::WicketsWin, 2, 10}, "South",
            "wins by", "10", "Wickets", "South wins by 10 Wickets"},
        ResultTextCase{"tie", Stage::TestOver, {ResultKind::Tie, 0, 0}, "", "TIE", "", "", "TIE"},
        ResultTextCase{"draw", Stage::TestOver, {ResultKind::Draw, 0, 0}, "", "DRAW", "", "", "DRAW"},
        ResultTextCase{"in play", Stage::InPlay, {}, "", "wins by", "", "", ""},
        ResultTextCase{"innings over", Stage::InningsOver, {}, "", "wins by", "", "", ""}));

} // namespace
} // namespace tavelorn::testing
