#include "running/league.h"
#include "running/series.h"
#include "simrun.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <numeric>
#include <set>

namespace tavelorn::sim::testing {
namespace {

using nlohmann::json;

std::vector<std::string> plus(std::vector<std::string> args, const std::vector<std::string>& more)
{
    args.insert(args.end(), more.begin(), more.end());
    return args;
}

// Test i always has the same draws, whichever thread plays it: the figures cannot tell how many
// threads there were, for a summary, its JSON or a league.
TEST(SimRuns, SameSeedSameFiguresOnAnyNumberOfThreads)
{
    const std::vector<std::vector<std::string>> runs{
        {"4", "16", "--tests", "300", "--seed", "99"},
        {"4", "16", "--tests", "300", "--seed", "99", "--json", "--days", "3", "--tactic", "attacking"},
        {"--league", "1", "--seed", "5", "--days", "4"},
    };
    for (const auto& args : runs) {
        const SimRun one = simulate(plus(args, {"--threads", "1"}));
        ASSERT_EQ(one.status, 0) << one.err;
        for (const char* threads : {"2", "5", "15"}) {
            const SimRun many = simulate(plus(args, {"--threads", threads}));
            EXPECT_EQ(many.out, one.out) << args[0] << " on " << threads << " threads";
        }
    }
    // The seed does reach the draws.
    EXPECT_NE(simulate({"4", "16", "--tests", "300", "--seed", "100"}).out, simulate(runs[0]).out);
}

TEST(SimRuns, ChosenSeedIsPrintedAndReplaysTheRun)
{
    const SimRun first = simulate({"4", "16", "--tests", "40", "--json"});
    ASSERT_EQ(first.status, 0) << first.err;
    const auto seed = json::parse(first.out)["seed"].get<std::uint64_t>();
    EXPECT_EQ(
        simulate({"4", "16", "--tests", "40", "--json", "--seed", std::to_string(seed)}).out, first.out);
    EXPECT_NE(first.out, simulate({"4", "16", "--tests", "40", "--json"}).out);

    const SimRun card = simulate({"4", "16", "--card"});
    ASSERT_EQ(card.status, 0) << card.err;
    ASSERT_TRUE(card.err.starts_with("seed ")) << card.err;
    const std::string cardSeed = card.err.substr(5, card.err.size() - 6);
    EXPECT_EQ(simulate({"4", "16", "--card", "--seed", cardSeed}).out, card.out);
}

// Every Test counted once for each of its two teams; each team's results add up to its games.
TEST(SimRuns, LeagueTotalsAddUp)
{
    const SimRun run = simulate({"--league", "2", "--seed", "11", "--json", "--days", "3"});
    ASSERT_EQ(run.status, 0) << run.err;
    const json league = json::parse(run.out);
    EXPECT_EQ(league["tests"], 26 * 25 * 2);
    const json& ranking = league["ranking"];
    ASSERT_EQ(ranking.size(), 26u);
    std::set<std::string> teams;
    std::uint64_t played = 0, won = 0, lost = 0, drawn = 0, tied = 0;
    double lastPercent = 100.0;
    for (const json& row : ranking) {
        teams.insert(row["team"].get<std::string>());
        const auto p = row["played"].get<std::uint64_t>();
        EXPECT_EQ(p, 2u * 25u * 2u) << row["team"];
        EXPECT_EQ(row["won"].get<std::uint64_t>() + row["drawn"].get<std::uint64_t>()
                + row["lost"].get<std::uint64_t>() + row["tied"].get<std::uint64_t>(),
            p)
            << row["team"];
        EXPECT_LE(row["winPercent"].get<double>(), lastPercent) << row["team"];
        lastPercent = row["winPercent"].get<double>();
        played += p;
        won += row["won"].get<std::uint64_t>();
        lost += row["lost"].get<std::uint64_t>();
        drawn += row["drawn"].get<std::uint64_t>();
        tied += row["tied"].get<std::uint64_t>();
    }
    EXPECT_EQ(teams.size(), 26u);
    EXPECT_EQ(played, 2 * league["tests"].get<std::uint64_t>());
    EXPECT_EQ(won, lost);
    EXPECT_EQ(drawn % 2, 0u);
    EXPECT_EQ(tied % 2, 0u);
    EXPECT_EQ(won + drawn / 2 + tied / 2, league["tests"].get<std::uint64_t>());
}

// The deliveries are counted from the commentary as they are bowled; the runs, wickets and extras
// come from the finished records and the balls faced. The two must agree in every kind of Test.
TEST(SimRuns, SummaryCountsAgreeWithTheRecords)
{
    for (const TestKind& c : kTestKinds) {
        SCOPED_TRACE(std::to_string(c.team1) + " v " + std::to_string(c.team2));
        RunSettings run;
        run.matchdays = c.matchdays;
        run.tactic = c.tactic;
        run.seed = 2024;
        run.threads = 4;
        const Summary s = playSeries(c.team1, c.team2, 400, run);
        EXPECT_EQ(s.tests, 400u);
        EXPECT_EQ(s.side[1].wins() + s.side[2].wins() + s.draws + s.ties, s.tests);
        EXPECT_EQ(s.side[1].firstInnings, s.tests);

        EXPECT_EQ(s.outcome(Outcome::None), 0u);
        EXPECT_EQ(std::accumulate(s.outcomes.begin(), s.outcomes.end(), std::uint64_t{0}), s.deliveries);
        EXPECT_EQ(
            s.outcome(Outcome::Bowled) + s.outcome(Outcome::Lbw) + s.outcome(Outcome::Caught), s.wickets);
        EXPECT_EQ(s.outcome(Outcome::LegBye) + s.outcome(Outcome::NoBall), s.extras);
        const std::uint64_t strokes = s.outcome(Outcome::Single) + 2 * s.outcome(Outcome::Double)
            + 3 * s.outcome(Outcome::Three) + 4 * s.outcome(Outcome::Four) + 6 * s.outcome(Outcome::Six);
        EXPECT_EQ(strokes + s.extras, s.runs());
        EXPECT_EQ(s.side[1].matchRuns + s.side[2].matchRuns, s.runs());

        // One over in 600 is interrupted: counting every press of the over after one, or none,
        // would be far outside these bounds.
        const double expected = static_cast<double>(s.deliveries) / kBallsPerOver / 600.0;
        EXPECT_GT(static_cast<double>(s.weatherInterruptions), 0.8 * expected);
        EXPECT_LT(static_cast<double>(s.weatherInterruptions), 1.2 * expected);
    }
}

// The short fixture Test, every delivery of it known: 51 deliveries, 44 runs, 30 wickets, one
// interruption for rain, won by the side batting fourth without losing a wicket.
TEST(SimRuns, CountsEveryDeliveryOfAKnownTest)
{
    const SimRun run = simulate({"4", "16", "--draws", fixture("short-test.draws"), "--json"});
    ASSERT_EQ(run.status, 0) << run.err;
    const json s = json::parse(run.out);
    EXPECT_EQ(s["tests"], 1);
    EXPECT_EQ(s["draws"], fixture("short-test.draws"));
    EXPECT_EQ(s["sides"][1]["wonByWickets"], 1);
    EXPECT_EQ(s["sides"][0]["won"], 0);
    EXPECT_EQ(s["sides"][0]["meanFirstInnings"], 13.0);
    EXPECT_EQ(s["sides"][1]["meanFirstInnings"], 18.0);
    EXPECT_EQ(s["sides"][0]["meanMatchScore"], 20.0);
    EXPECT_EQ(s["sides"][1]["meanMatchScore"], 24.0);
    EXPECT_EQ(s["runs"], 44);
    EXPECT_EQ(s["wickets"], 30);
    EXPECT_EQ(s["deliveries"], 51);
    EXPECT_EQ(s["weatherInterruptionsPerTest"], 1.0);
    EXPECT_EQ(s["dismissals"], json::parse(R"({"bowled": 14, "lbw": 6, "caught": 10})"));
    EXPECT_EQ(s["outcomes"], json::parse(R"({"noRuns": 6, "single": 2, "double": 3, "three": 2, "four": 4,
        "six": 2, "legBye": 1, "noBall": 1, "wicket": 30})"));
}

} // namespace
} // namespace tavelorn::sim::testing
