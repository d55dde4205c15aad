#include "core/card/scorecardtext.h"
#include "core/savedtest/recordedmatch.h"
#include "core/savedtest/testreplay.h"
#include "core/story/deliveriescsv.h"
#include "simrun.h"
#include "support/randomplayer.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cstdio>
#include <fstream>
#include <sstream>
#include <unistd.h>

namespace tavelorn::sim::testing {
namespace {

std::string contents(const std::string& path)
{
    std::ifstream file(path, std::ios::binary);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

// A short Test replayed from its draws: 1948 Australia 13 and 7, 1984 West Indies 18 and 6 for
// none, with fours, sixes, a leg bye, a no-ball, a maiden, every kind of dismissal, batsmen who
// never came in, and both print jobs. The expected card was checked column by column.
TEST(SimCard, ReplayedTestPrintsTheReviewedCard)
{
    const SimRun run = simulate({"1948 aus", "1984 west", "--card", "--draws", fixture("short-test.draws")});
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.err, "");
    EXPECT_EQ(run.out, contents(fixture("short-test.card")));
}

// A Test saved mid-way and one saved at its end print the cards they had when saved, and their
// stage, innings and result as JSON.
TEST(SimCard, ReplayedSavedTestPrintsItsCardAndFigures)
{
    GameState state = tavelorn::testing::shuffledStoredSides(3, 15, 5, 16);
    SeededRandom random(16);
    tavelorn::testing::RandomPlayer player(17);
    RecordedMatch match(state, random, player, &random);
    const std::string path = ::testing::TempDir() + "sim-card-" + std::to_string(getpid()) + ".tavelorn";
    for (const int acts : {900, 1 << 30}) {
        for (int played = 0; played < acts && player.act(match, state.match); ++played) {}
        std::ofstream(path) << savedTestText(*savedTest(state, match.log(), match.generatorNow()));
        const SimRun card = simulate({"--replay", path, "--card"});
        ASSERT_EQ(card.status, 0) << card.err;
        EXPECT_EQ(card.out, printedScorecardText(state));

        const SimRun story = simulate({"--replay", path, "--log", "csv"});
        ASSERT_EQ(story.status, 0) << story.err;
        EXPECT_EQ(story.out, deliveriesCsv(state));

        const SimRun figures = simulate({"--replay", path, "--json"});
        ASSERT_EQ(figures.status, 0) << figures.err;
        const nlohmann::json json = nlohmann::json::parse(figures.out);
        const MatchState& m = state.match;
        EXPECT_EQ(json["stage"], m.stage == Stage::TestOver ? "over" : "in play");
        EXPECT_EQ(json["commands"], match.log().commands.size());
        EXPECT_EQ(json["sides"][1]["team"], "1984 West Indies (Aus)");
        const nlohmann::json& first = json["innings"][0];
        EXPECT_EQ(first["runs"], m.innings[1].filed ? m.innings[1].inningstotal : m.innruns);
        EXPECT_EQ(first["wickets"], m.innings[1].fowcount);
        if (m.stage == Stage::TestOver)
            EXPECT_EQ(json["result"]["margin"], m.result.margin);
        else
            EXPECT_TRUE(json["result"].is_null());
    }
    EXPECT_EQ(state.match.stage, Stage::TestOver);
    std::remove(path.c_str());
}

// The same Test's story as the game saves it: the commentary, the deliveries as CSV and the
// Cricsheet JSON, each checked against the card above ball by ball.
TEST(SimLog, ReplayedTestPrintsTheReviewedStory)
{
    for (const char* format : {"text", "csv", "json"}) {
        SCOPED_TRACE(format);
        const SimRun run
            = simulate({"1948 aus", "1984 west", "--log", format, "--draws", fixture("short-test.draws")});
        ASSERT_EQ(run.status, 0) << run.err;
        EXPECT_EQ(run.err, "");
        EXPECT_EQ(run.out, contents(fixture(std::string("short-test.") + format)));
    }
}

} // namespace
} // namespace tavelorn::sim::testing
