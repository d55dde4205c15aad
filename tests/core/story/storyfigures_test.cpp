/*
 * Plays automatic Tests from fixed seeds and checks what the story writers make of them. The CSV
 * and the commentary are parsed back into figures and compared with the innings cards, and the
 * Cricsheet JSON is read by a separate parser and checked for layout, names, dates and
 * identifiers. Most tests get their state from automaticTest and hand it to a writer, so a failure
 * can be repeated from its seed. The last two tests need no match: they check CSV quoting and
 * chart axes against tables of cases.
 */
#include "core/draws/randomsource.h"
#include "core/match/automaticplay.h"
#include "core/story/chartdata.h"
#include "core/story/commentarylog.h"
#include "core/story/cricsheetjson.h"
#include "core/story/csvfield.h"
#include "core/story/deliveriescsv.h"
#include "core/teams/storedteams.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <array>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace tavelorn::testing {
namespace {

using Row = std::map<std::string, std::string>;
using namespace std::chrono_literals;

// The first date comes back as the file's created date, the second as the first day played.
// Starting on 30 December takes a Test into January on its third day, while the season stays 2030.
constexpr CricsheetDates kDates{2031y / 2 / 27, 2030y / 12 / 30};

// The CSV read back as RFC 4180 has it, each row keyed by the header's names.
std::vector<Row> readCsv(const std::string& text)
{
    // Starts with one empty record, so that back() has a row to fill from the first character on.
    std::vector<std::vector<std::string>> records(1);
    std::string field;
    bool quoted = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (quoted) {
            // Inside quotes a doubled quote stands for one: "a""b" with its outer quotes reads as
            // a"b. The index moves past the second quote, which would otherwise be taken as the
            // closing one.
            if (c == '"' && i + 1 < text.size() && text[i + 1] == '"')
                field += text[++i];
            else if (c == '"')
                quoted = false;
            else
                field += c;
        } else if (c == '"') {
            quoted = true;
        } else if (c == ',') {
            records.back().push_back(field);
            field.clear();
        } else if (c == '\n') {
            // A newline outside quotes ends both the field and the row and opens the next record,
            // so text that ends with a newline leaves one empty record behind.
            records.back().push_back(field);
            field.clear();
            records.emplace_back();
        } else {
            field += c;
        }
    }
    EXPECT_TRUE(records.back().empty()) << "the last line is not ended";
    // Drops the record opened by the final newline, which would otherwise be read as a row with no
    // columns.
    records.pop_back();
    std::vector<Row> rows;
    // Record 0 is the header, whose fields become the keys, so the rows start at 1.
    for (std::size_t r = 1; r < records.size(); ++r) {
        EXPECT_EQ(records[r].size(), records[0].size()) << "row " << r;
        Row row;
        // Bounded by both lengths, so a short row lacks its last columns instead of reading past
        // its end.
        for (std::size_t f = 0; f < records[0].size() && f < records[r].size(); ++f)
            row[records[0][f]] = records[r][f];
        rows.push_back(row);
    }
    return rows;
}

// Throws if the column is absent or its text does not start with a number, so a damaged row fails
// the test instead of counting as 0.
int number(const Row& row, const std::string& column)
{
    return std::stoi(row.at(column));
}

// The two positions pick stored teams by their order in the list. The seed fixes the generator's
// draws.
GameState automaticTest(std::size_t first, std::size_t second, int matchdays, std::uint64_t seed)
{
    GameState state = storedSides(first, second, matchdays);
    SeededRandom random(seed);
    playAutomaticTest(state, random);
    return state;
}

// Every figure of the CSV, added up again, against the card of each innings: the runs, the
// extras, each batsman's runs and each bowler's runs and wickets; the worm ends on the total.
void expectCsvAddsUpToTheCard(const GameState& state)
{
    const MatchState& m = state.match;
    // Totals for one innings, keyed by player name because the CSV carries names where the card
    // uses numbers.
    struct Sums {
        int runs = 0;
        int extras = 0;
        int last = 0;
        std::map<std::string, int> batter;
        std::map<std::string, int> bowlerRuns;
        std::map<std::string, int> bowlerWickets;
    };
    // Innings are numbered from 1, so slot 0 stays unused.
    std::array<Sums, kInnings + 1> sums{};
    for (const Row& row : readCsv(deliveriesCsv(state))) {
        Sums& s = sums[static_cast<std::size_t>(number(row, "innings"))];
        const int runs = number(row, "batter_runs") + number(row, "extra_runs");
        s.runs += runs;
        s.extras += number(row, "extra_runs");
        // Overwritten by each row, so it ends as the score after the innings' last ball.
        s.last = number(row, "score");
        s.batter[row.at("striker")] += number(row, "batter_runs");
        // The bowler is charged with the extras as well as the batter's runs, which is how the
        // card's bowling figures are matched below.
        s.bowlerRuns[row.at("bowler")] += runs;
        // A wicket of any kind goes to the bowler; an empty wicket_kind means that none fell.
        s.bowlerWickets[row.at("bowler")] += row.at("wicket_kind").empty() ? 0 : 1;
    }
    const std::vector<WormLine> worm = wormLines(m);
    for (const WormLine& line : worm) {
        const int inn = line.innings;
        const InningsRecord& card = m.innings[inn];
        const Sums& s = sums[static_cast<std::size_t>(inn)];
        SCOPED_TRACE("innings " + std::to_string(inn));
        EXPECT_EQ(s.runs, card.inningstotal);
        EXPECT_EQ(s.last, card.inningstotal);
        EXPECT_EQ(s.extras, card.inningsextras);
        EXPECT_EQ(line.points.back().runs, card.inningstotal);
        for (int p = 1; p <= kBatsmen; ++p) {
            // A batsman who faced no ball appears in no row as striker, so his card has to show 0.
            const auto found = s.batter.find(state.sides.sidebat[card.side][p]);
            EXPECT_EQ(found == s.batter.end() ? 0 : found->second, card.cardbatruns[p]) << "batsman " << p;
        }
        for (int k = 1; k <= kBowlers; ++k) {
            // The card's side is the one batting, so its bowlers are looked up in the other side's
            // list.
            const std::string& name = state.sides.sidebowl[otherSide(card.side)][k];
            EXPECT_EQ(s.bowlerRuns.count(name) ? s.bowlerRuns.at(name) : 0, card.cardbowlruns[k]) << name;
            EXPECT_EQ(s.bowlerWickets.count(name) ? s.bowlerWickets.at(name) : 0, card.cardwickets[k])
                << name;
        }
    }
}

// The bowler's figures on the last over line of each innings against his card: overs and
// maidens always, runs and wickets unless he bowled an unfinished last over after it.
void expectOverLinesAgreeWithTheBowling(const GameState& state)
{
    const MatchState& m = state.match;
    // For "End of over 1: 6 runs, North 6 for 3; S7 1-0-6-3" the groups are 1, S7, 1, 0, 6 and 3:
    // the over's number, the bowler, then his overs, maidens, runs and wickets.
    const std::regex overLine(R"(^End of over (\d+): .*; (.+) (\d+)-(\d+)-(\d+)-(\d+)$)");
    // Each innings opens with its heading, in playing order.
    const std::regex heading(R"(^(1st|2nd) innings: )");
    std::istringstream text(commentaryText(state));
    // Later lines overwrite earlier ones, leaving each bowler's latest figures in each innings.
    std::array<std::map<std::string, std::array<int, 4>>, kInnings + 1> last{};
    std::array<int, kInnings + 1> closedOvers{};
    // Stays 0 until the first heading, which raises it to 1 to match the card's numbering.
    int inn = 0;
    std::string line;
    std::smatch match;
    while (std::getline(text, line)) {
        if (std::regex_search(line, match, heading))
            ++inn;
        else if (std::regex_match(line, match, overLine)) {
            closedOvers[inn] = std::stoi(match[1]);
            last[inn][match[2]]
                = {std::stoi(match[3]), std::stoi(match[4]), std::stoi(match[5]), std::stoi(match[6])};
        }
    }
    for (int i = 1; i <= kInnings; ++i) {
        const InningsRecord& card = m.innings[i];
        if (!card.filed)
            continue;
        // Who bowled the balls after the last over closed, if any were bowled.
        std::set<int> unfinished;
        // After 7 closed overs, a ball with overs at 7 belongs to the unfinished eighth. If no
        // over was closed, the count is 0 and every ball of the innings qualifies.
        for (const DeliveryRecord& ball : m.record.deliveries)
            if (ball.innings == i && ball.overs >= closedOvers[i])
                unfinished.insert(ball.bowler);
        for (int k = 1; k <= kBowlers; ++k) {
            const std::string& name = state.sides.sidebowl[otherSide(card.side)][k];
            const auto found = last[i].find(name);
            // A bowler with no over line is held to four zeros, so his card may show no completed
            // over.
            const std::array<int, 4> figures = found == last[i].end() ? std::array<int, 4>{} : found->second;
            SCOPED_TRACE("innings " + std::to_string(i) + ", " + name);
            EXPECT_EQ(figures[0], card.cardovers[k]);
            EXPECT_EQ(figures[1], card.cardmaidens[k]);
            // With a last line of 3-1-8-1 and then two more balls costing 4, the card still has 3
            // overs and 1 maiden but 12 runs, so only the first two figures can be compared.
            if (!unfinished.count(k)) {
                EXPECT_EQ(figures[2], card.cardbowlruns[k]);
                EXPECT_EQ(figures[3], card.cardwickets[k]);
            }
        }
    }
}

TEST(StoryFigures, AgreeWithTheCardOverManyAutomaticTests)
{
    const std::size_t teams = storedTeams().size();
    for (std::uint64_t seed = 0; seed < 150; ++seed) {
        // Different steps through the list vary the pairing: seed 0 plays teams 0 and 3, seed 1
        // plays 1 and 10.
        const std::size_t first = seed % teams;
        const std::size_t second = (seed * 7 + 3) % teams;
        // Every fifth seed plays without a limit of days, the others over 3 to 5: seed 7 gives 4
        // days, seed 10 no limit.
        const int matchdays = seed % 5 == 0 ? kNoLimitDays : 3 + static_cast<int>(seed % 3);
        const GameState state = automaticTest(first, second, matchdays, seed);
        SCOPED_TRACE("seed " + std::to_string(seed));
        expectCsvAddsUpToTheCard(state);
        expectOverLinesAgreeWithTheBowling(state);
    }
}

// The Cricsheet file read back by a JSON parser, with the keys its readers need, every over of
// six balls but an unfinished last one, and the names those of the teams' players.
TEST(CricsheetJson, ReadsBackWithTheLayoutsKeys)
{
    for (const std::uint64_t seed : {16u, 30u, 41u}) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        const GameState state = automaticTest(3, 15, 5, seed);
        // The lookups with at() throw on a missing key, so an absent key fails the test even where
        // no expectation names it.
        const nlohmann::json json = nlohmann::json::parse(cricsheetJson(state, kDates));
        EXPECT_TRUE(json.at("meta").at("data_version").is_string());
        const nlohmann::json& info = json.at("info");
        EXPECT_EQ(info.at("match_type"), "Test");
        EXPECT_EQ(info.at("balls_per_over"), 6);
        // Positions 3 and 15 in the stored teams must keep giving these two names, in this order.
        EXPECT_EQ(info.at("teams"), nlohmann::json({"1948 Australia (in Eng)", "1984 West Indies (Aus)"}));
        EXPECT_TRUE(info.at("outcome").contains("winner") || info.at("outcome").contains("result"));

        std::size_t deliveries = 0;
        for (const nlohmann::json& innings : json.at("innings")) {
            const std::string team = innings.at("team");
            const nlohmann::json& players = info.at("players").at(team);
            // The bowler is looked for among the players of the team that is not batting, found by
            // comparing names, which therefore have to differ.
            const nlohmann::json& other
                = info.at("players").at(team == info["teams"][0] ? info["teams"][1] : info["teams"][0]);
            const auto isPlayer = [](const nlohmann::json& list, const nlohmann::json& name) {
                return std::find(list.begin(), list.end(), name) != list.end();
            };
            const nlohmann::json& overs = innings.at("overs");
            for (std::size_t o = 0; o < overs.size(); ++o) {
                // Overs are numbered from 0 in this layout, so the number equals the place in the
                // list.
                EXPECT_EQ(overs[o].at("over"), o);
                const nlohmann::json& balls = overs[o].at("deliveries");
                if (o + 1 < overs.size()) {
                    EXPECT_EQ(balls.size(), 6u) << team << " over " << o;
                }
                for (const nlohmann::json& ball : balls) {
                    ++deliveries;
                    EXPECT_TRUE(isPlayer(players, ball.at("batter")));
                    EXPECT_TRUE(isPlayer(players, ball.at("non_striker")));
                    EXPECT_TRUE(isPlayer(other, ball.at("bowler")));
                    const nlohmann::json& runs = ball.at("runs");
                    EXPECT_EQ(runs.at("total"), runs.at("batter").get<int>() + runs.at("extras").get<int>());
                    // The key may be absent when no wicket fell; the default empty array then
                    // makes the loop do nothing.
                    for (const nlohmann::json& wicket : ball.value("wickets", nlohmann::json::array())) {
                        // The man out is the one facing, in line with the four kinds accepted
                        // below, none of which can dismiss the non-striker.
                        EXPECT_EQ(wicket.at("player_out"), ball.at("batter"));
                        const std::string kind = wicket.at("kind");
                        EXPECT_TRUE(kind == "bowled" || kind == "lbw" || kind == "caught"
                            || kind == "caught and bowled")
                            << kind;
                        // Fielders are listed for a plain catch only; in a caught and bowled the
                        // bowler is himself the catcher.
                        EXPECT_EQ(wicket.contains("fielders"), kind == "caught");
                    }
                }
            }
        }
        EXPECT_EQ(deliveries, state.match.record.deliveries.size());
    }
}

// The keys the layout requires and its readers rely on: the file's date, the days played from
// the start across a year's end, the season, the ground, a registry that names every player once
// with an identifier that is the same in another Test; no toss, as the game has none.
TEST(CricsheetJson, CarriesTheDatesGroundAndRegistry)
{
    // Both cases use the same two teams, so that the second meets names whose identifiers the
    // first has recorded.
    const struct {
        int days;
        std::uint64_t seed;
    } cases[] = {{3, 16}, {5, 41}};
    // Declared outside the loop so that identifiers carry over from one Test to the next.
    std::map<std::string, std::string> idOf;
    for (const auto& c : cases) {
        SCOPED_TRACE("seed " + std::to_string(c.seed));
        const GameState state = automaticTest(3, 15, c.days, c.seed);
        const nlohmann::json json = nlohmann::json::parse(cricsheetJson(state, kDates));
        const nlohmann::json& meta = json.at("meta");
        for (const char* key : {"data_version", "created", "revision"})
            EXPECT_TRUE(meta.contains(key)) << key;
        EXPECT_EQ(meta.at("created"), "2031-02-27");
        const nlohmann::json& info = json.at("info");
        for (const char* key : {"balls_per_over", "dates", "gender", "match_type", "outcome", "players",
                 "registry", "season", "team_type", "teams", "venue"})
            EXPECT_TRUE(info.contains(key)) << key;
        EXPECT_FALSE(info.contains("toss"));
        EXPECT_EQ(info.at("season"), "2030");
        EXPECT_TRUE(info.at("venue").is_string());

        const std::vector<std::string> all
            = {"2030-12-30", "2030-12-31", "2031-01-01", "2031-01-02", "2031-01-03"};
        // The day number is capped at the match's length, so the three-day case lists dates no
        // later than 2031-01-01. The list above holds five dates, so a longer case would need more
        // of them.
        const int played = std::min(state.match.daynbr, state.match.matchdays);
        EXPECT_EQ(
            info.at("dates"), nlohmann::json(std::vector<std::string>(all.begin(), all.begin() + played)));

        const nlohmann::json& people = info.at("registry").at("people");
        std::set<std::string> names;
        std::set<std::string> ids;
        for (const auto& [team, players] : info.at("players").items()) {
            for (const std::string name : players) {
                names.insert(name);
                const std::string id = people.at(name);
                EXPECT_TRUE(std::regex_match(id, std::regex("[0-9a-f]{8}"))) << id;
                ids.insert(id);
                // emplace leaves an existing entry alone and reports it as not fresh, so the
                // identifier first seen is the one compared with.
                if (const auto [known, fresh] = idOf.emplace(name, id); !fresh) {
                    EXPECT_EQ(known->second, id) << name;
                }
            }
        }
        // Each name was found in the registry above, so equal sizes mean that it holds no one
        // else.
        EXPECT_EQ(people.size(), names.size());
        // As many identifiers as names means that no two names share one.
        EXPECT_EQ(ids.size(), names.size());
    }
}

// A team chosen for both sides, and two stored teams of one label: the commentary tells the sides
// apart by number where their labels are equal, and the JSON where its list entries are.
TEST(StoryWords, TellSidesApartOnlyWhereTheirNamesAreEqual)
{
    const struct {
        const char* pairing;
        std::size_t first;
        std::size_t second;
        // The sides as the commentary names them.
        const char* label1;
        const char* label2;
        // The sides as the JSON names them, with the list entry in brackets. Teams 20 and 25 share
        // a label but differ there, so they need side numbers only in the commentary.
        const char* team1;
        const char* team2;
    } cases[] = {
        {"two teams", 3, 15, "1948 Australia", "1984 West Indies", "1948 Australia (in Eng)",
            "1984 West Indies (Aus)"},
        {"one team twice", 12, 12, "1979 England (side 1)", "1979 England (side 2)",
            "1979 England (Ind) (side 1)", "1979 England (Ind) (side 2)"},
        {"two teams of one label", 20, 25, "1994 West Indies (side 1)", "1994 West Indies (side 2)",
            "1994 West Indies (Eng)", "1994 West Indies (in Ind)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.pairing);
        const GameState state = automaticTest(c.first, c.second, 5, 16);
        const std::string text = commentaryText(state);
        EXPECT_EQ(text.substr(0, text.find('\n')), std::string(c.label1) + " vs " + c.label2);
        // The newlines on both ends make this match a whole line, so a side number added where
        // none belongs is caught too.
        const std::size_t heading1 = text.find(std::string("\n1st innings: ") + c.label1 + "\n");
        const std::size_t heading2 = text.find(std::string("\n1st innings: ") + c.label2 + "\n");
        EXPECT_NE(heading1, std::string::npos);
        EXPECT_NE(heading2, std::string::npos);
        // npos is the largest value, so a missing second heading would pass this comparison; the
        // checks above rule that out.
        EXPECT_LT(heading1, heading2);
        EXPECT_EQ(nlohmann::json::parse(cricsheetJson(state, kDates)).at("info").at("teams"),
            nlohmann::json({c.team1, c.team2}));
    }
}

// A comma, a quote, a newline or a carriage return brings quotes round the field, and inner quotes
// are doubled. An apostrophe or an empty field is written as it stands.
TEST(CsvField, QuotesOnlyTheFieldsThatNeedIt)
{
    const struct {
        const char* field;
        const char* written;
    } cases[] = {
        {"AK Davidson", "AK Davidson"},
        {"", ""},
        {"O'Reilly", "O'Reilly"},
        {"Smith, J", "\"Smith, J\""},
        {"J \"Jack\" Hobbs", "\"J \"\"Jack\"\" Hobbs\""},
        {"two\nlines", "\"two\nlines\""},
        {"carriage\rreturn", "\"carriage\rreturn\""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(csvField(c.field), c.written) << c.field;
}

// An axis is given as its end and its step. For 57 in at most 8 ticks, steps of 5 would need 12,
// so the step is 10 and the end 60. For 101.5 in 10, steps of 10 would need 11, so it becomes 20
// and the end 120. A most of 0 still gives an axis of length 1.
TEST(ChartAxis, TicksAreRoundNumbersThatReachTheMost)
{
    const struct {
        double most;
        int maxTicks;
        Axis axis;
    } cases[] = {
        {0, 8, {1, 1}},
        {1, 8, {1, 1}},
        {7, 10, {7, 1}},
        {6, 5, {6, 2}},
        {57, 8, {60, 10}},
        {101.5, 10, {120, 20}},
        {324, 8, {350, 50}},
        {2345, 8, {2500, 500}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(roundAxis(c.most, c.maxTicks), c.axis) << c.most << " in " << c.maxTicks;
}

} // namespace
} // namespace tavelorn::testing
