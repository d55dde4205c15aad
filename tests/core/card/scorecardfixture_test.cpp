#include "core/card/scorecardtext.h"
#include "core/draws/randomsource.h"
#include "core/match/automaticplay.h"
#include "core/teams/lineup.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

namespace tavelorn::testing {
namespace {

std::string readFile(const char* path)
{
    std::ifstream file(path, std::ios::binary);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

// One whole Test played by the automatic rules from a fixed seed, printed, against the card a
// reader checked by hand: Australia 324 and 260, West Indies 256 and 331 for 9, won by one
// wicket. Any change to the rules' output or to the card's layout shows up here and has to be
// reviewed and the card file renewed on purpose.
TEST(ScorecardFixture, FixedSeedTestPrintsTheReviewedCard)
{
    GameState state;
    const char* teams[] = {"", "1948 Australia (in Eng)", "1984 West Indies (Aus)"};
    for (int side = 1; side <= kSides; ++side) {
        const auto lineup = loadteam(teams[side], side, state.sides);
        ASSERT_TRUE(lineup.has_value()) << teams[side];
        commitside(*lineup, side, state.sides);
    }
    state.match.matchdays = 5;
    SeededRandom random(16);
    playAutomaticTest(state, random);

    const std::string expected = readFile(TAVELORN_SCORECARD_FIXTURE);
    ASSERT_FALSE(expected.empty()) << "cannot read " << TAVELORN_SCORECARD_FIXTURE;
    EXPECT_EQ(printedScorecardText(state), expected);
}

} // namespace
} // namespace tavelorn::testing
