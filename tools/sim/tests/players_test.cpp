#include "core/figures/figuresums.h"
#include "running/series.h"
#include "simrun.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <fstream>
#include <sstream>
#include <unistd.h>

namespace tavelorn::sim::testing {
namespace {

using nlohmann::json;

// The short fixture Test (its card is short-test.card): the figures as that card has them.
TEST(SimPlayers, FiguresOfAKnownTestAreThoseOfItsCard)
{
    const std::vector<std::string> run{"4", "16", "--draws", fixture("short-test.draws"), "--json"};
    const SimRun plain = simulate(run);
    std::vector<std::string> withPlayers = run;
    withPlayers.push_back("--players");
    const SimRun players = simulate(withPlayers);
    ASSERT_EQ(players.status, 0) << players.err;
    json report = json::parse(players.out);
    const json tables = report["players"];
    report.erase("players");
    EXPECT_EQ(report, json::parse(plain.out)) << "the summary beside the players is unchanged";

    struct Row {
        int side;
        const char* list;
        int position;
        const char* figures;
    };
    const Row rows[] = {
        // Not out 6 in the first innings, bowled for 0 in the second.
        {1, "batting", 5,
            R"({"name": "RN Harvey", "storedAverage": "66.5", "innings": 2, "notOuts": 1, "runs": 6,
            "average": 6.0, "highest": 6, "highestNotOut": true, "balls": 3, "strikeRate": 200.0})"},
        // Out for 7, then 6 not out: the highest is the 7.
        {2, "batting", 1, R"({"name": "CG Greenidge", "innings": 2, "notOuts": 1, "runs": 13, "highest": 7,
            "highestNotOut": false, "balls": 7})"},
        // Not out without a ball faced, as the card has him: no average and no strike rate.
        {2, "batting", 8, R"({"name": "RA Harper", "innings": 1, "notOuts": 1, "runs": 0, "average": null,
            "balls": 0, "strikeRate": null, "highestNotOut": true})"},
        {2, "batting", 3, R"({"innings": 1, "runs": 11, "fifties": 0, "hundreds": 0})"},
        // 1-0-6-5 and 0-0-6-0: the extras are the bowler's, and five wickets make a 5wI.
        {1, "bowling", 1, R"({"name": "WA Johnston", "storedAverage": "23.33", "innings": 2, "overs": 1,
            "maidens": 0, "runs": 12, "wickets": 5, "average": 2.4, "bestWickets": 5, "bestRuns": 6,
            "fiveWickets": 1})"},
        // 1-0-6-3 and 0-0-0-4: the more wickets are the better figures.
        {2, "bowling", 1,
            R"({"name": "J Garner", "innings": 2, "wickets": 7, "bestWickets": 4, "bestRuns": 0})"},
        {2, "bowling", 2,
            R"({"overs": 1, "maidens": 1, "runs": 0, "wickets": 6, "average": 0.0, "fiveWickets": 1})"},
        // A bowler who never bowled has no best figures.
        {2, "bowling", 5,
            R"({"name": "HA Gomes", "innings": 0, "overs": 0, "average": null, "bestWickets": null})"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(std::string(row.list) + " " + std::to_string(row.position) + " of side "
            + std::to_string(row.side));
        const json& table = tables.at(static_cast<std::size_t>(row.side - 1));
        EXPECT_EQ(table["side"], row.side);
        const json& player = table[row.list].at(static_cast<std::size_t>(row.position - 1));
        const json figures = json::parse(row.figures);
        for (const auto& [key, value] : figures.items())
            EXPECT_EQ(player[key], value) << key;
    }
    EXPECT_EQ(tables[0]["team"], "1948 Australia (in Eng)");
    EXPECT_EQ(tables[1]["team"], "1984 West Indies (Aus)");
}

// Every run scored is a batsman's or an extra, every wicket a bowler's (there are no run outs),
// every ball is faced by somebody and charged to a bowler, in every kind of Test.
TEST(SimPlayers, PlayerTotalsAgreeWithTheTeamTotals)
{
    for (const TestKind& c : kTestKinds) {
        SCOPED_TRACE(std::to_string(c.team1) + " v " + std::to_string(c.team2));
        RunSettings run;
        run.matchdays = c.matchdays;
        run.tactic = c.tactic;
        run.seed = 77;
        run.threads = 3;
        std::vector<TeamPlayers> players;
        const Summary s = playSeries(c.team1, c.team2, 300, run, &players);
        ASSERT_EQ(players.size(), 2u);
        std::uint64_t batRuns = 0, dismissed = 0, balls = 0, bowlRuns = 0, wickets = 0;
        for (const TeamPlayers& side : players) {
            for (int p = 1; p <= kBatsmen; ++p) {
                batRuns += side.bat[p].runs;
                dismissed += side.bat[p].innings - side.bat[p].notOuts;
                balls += side.bat[p].balls;
                EXPECT_LE(side.bat[p].fifties + side.bat[p].hundreds, side.bat[p].innings);
            }
            for (int k = 1; k <= kBowlers; ++k) {
                bowlRuns += side.bowl[k].runs;
                wickets += side.bowl[k].wickets;
            }
        }
        EXPECT_EQ(batRuns + s.extras, s.runs());
        EXPECT_EQ(bowlRuns, s.runs());
        EXPECT_EQ(wickets, s.wickets);
        EXPECT_EQ(dismissed, s.wickets);
        EXPECT_EQ(balls, s.deliveries);
        // Side 1 opens the batting in every Test.
        EXPECT_GE(players[0].bat[1].innings, s.tests);
    }
}

// The highest score and the best figures come out the same whichever order the innings come
// in and however they are split between threads or shards.
TEST(SimPlayers, HighestScoreAndBestFiguresDoNotDependOnTheOrder)
{
    struct Innings {
        std::uint64_t runs;
        bool notOut;
    };
    struct BattingCase {
        std::vector<Innings> innings;
        std::uint64_t highest;
        bool notOut;
    };
    const BattingCase batting[] = {
        {{{50, false}, {50, true}, {12, false}}, 50, true},
        {{{49, true}, {50, false}}, 50, false},
        {{{0, true}}, 0, true},
        {{{0, false}, {0, false}}, 0, false},
    };
    struct Figures {
        std::uint64_t runs, wickets;
    };
    struct BowlingCase {
        std::vector<Figures> innings;
        std::uint64_t bestWickets, bestRuns;
    };
    const BowlingCase bowling[] = {
        {{{40, 5}, {30, 5}, {80, 2}}, 5, 30},
        {{{0, 4}, {100, 5}}, 5, 100},
        {{{12, 0}, {31, 0}}, 0, 12},
    };
    const auto orders = [](auto innings) {
        std::vector<decltype(innings)> all{innings};
        std::reverse(innings.begin(), innings.end());
        all.push_back(innings);
        return all;
    };
    for (const BattingCase& c : batting) {
        for (const auto& order : orders(c.innings)) {
            BattingSums whole, first, second;
            for (std::size_t i = 0; i < order.size(); ++i) {
                const BattingLine line{true, static_cast<int>(order[i].runs), 1, 0, 0,
                    order[i].notOut ? Outcome::None : Outcome::Bowled, 1, 0};
                whole.addInnings(line);
                (i % 2 ? second : first).addInnings(line);
            }
            EXPECT_EQ(whole.highest, c.highest);
            EXPECT_EQ(whole.highestNotOut, c.notOut) << c.highest;
            BattingSums split;
            split.add(second);
            split.add(first);
            EXPECT_EQ(split, whole) << c.highest;
        }
    }
    for (const BowlingCase& c : bowling) {
        for (const auto& order : orders(c.innings)) {
            BowlingSums whole, first, second;
            for (std::size_t i = 0; i < order.size(); ++i) {
                const BowlingLine line{
                    1, 0, 0, static_cast<int>(order[i].runs), static_cast<int>(order[i].wickets)};
                whole.addInnings(line);
                (i % 2 ? second : first).addInnings(line);
            }
            EXPECT_EQ(whole.bestWickets, c.bestWickets);
            EXPECT_EQ(whole.bestRuns, c.bestRuns);
            BowlingSums split;
            split.add(second);
            split.add(first);
            EXPECT_EQ(split, whole) << c.bestWickets << "/" << c.bestRuns;
        }
    }
}

TEST(SimPlayers, CsvHoldsALineAPlayer)
{
    const std::string path = ::testing::TempDir() + "sim-players-" + std::to_string(getpid()) + ".csv";
    const SimRun run
        = simulate({"4", "16", "--draws", fixture("short-test.draws"), "--players", "--csv", path});
    ASSERT_EQ(run.status, 0) << run.err;
    std::ifstream file(path);
    std::vector<std::string> lines;
    for (std::string line; std::getline(file, line);)
        lines.push_back(line);
    ASSERT_EQ(lines.size(), 1u + 2 * (kBatsmen + kBowlers));
    EXPECT_EQ(lines[0],
        "team,side,list_entry,list,position,name,stored_average,innings,not_outs,runs,average,"
        "highest,highest_not_out,fifties,hundreds,balls,strike_rate,overs,maidens,wickets,"
        "best_wickets,best_runs,five_wickets");
    EXPECT_EQ(lines[5], "4,1,1948 Australia (in Eng),bat,5,RN Harvey,66.5,2,1,6,6.00,6,1,0,0,3,200.00,,,,,,");
    EXPECT_EQ(lines[12], "4,1,1948 Australia (in Eng),bowl,1,WA Johnston,23.33,2,,12,2.40,,,,,,,1,0,5,5,6,1");
    EXPECT_EQ(lines[32], "16,2,1984 West Indies (Aus),bowl,5,HA Gomes,25.83,0,,0,,,,,,,,0,0,0,,,0");
    // The report on stdout is the text one, the player tables included.
    EXPECT_NE(run.out.find("\nPlayers of 1984 West Indies (Aus)\n"), std::string::npos);
    std::remove(path.c_str());
}

} // namespace
} // namespace tavelorn::sim::testing
