/*
 * Renders the same player figures three ways: as aligned text, as JSON and as CSV rows. Each of
 * the three first calls tablesOf, which pairs a team with its figures, then walks the batsmen and
 * the bowlers of each table, setting the stored averages from the team list beside the figures
 * played. Ratios come back as optionals, and small helpers decide how a missing one looks in each
 * form.
 */
#include "reports/playersreport.h"

#include "core/figures/figureratios.h"
#include "core/story/csvfield.h"
#include "core/teams/lineup.h"
#include "reports/report.h"

#include <cstdio>
#include <optional>

namespace tavelorn::sim {

namespace {

using Json = nlohmann::ordered_json;
using ull = unsigned long long;

// One player table: whose it is and where its players come from.
struct Table {
    std::string heading;
    int side = 0; // 0 in a league
    std::size_t team = 0;
    // Points into the caller's vector, so a Table must not outlive it or be kept across a change
    // to its size.
    const TeamPlayers* players = nullptr;
};

// players must match the mode: in a league one entry for each team in list order, since t indexes
// both lists; otherwise entry 0 is side 1 and entry 1 is side 2. A side's team position comes from
// options and need not equal its place in players.
std::vector<Table> tablesOf(const SimOptions& options, const std::vector<TeamPlayers>& players)
{
    std::vector<Table> tables;
    if (options.mode == Mode::League) {
        for (std::size_t t = 0; t < players.size(); ++t)
            tables.push_back({std::string(options.teams[t].listentry), 0, t, &players[t]});
    } else {
        for (int side = 1; side <= kSides; ++side)
            tables.push_back({sideName(options, side), side, side == 1 ? options.team1 : options.team2,
                &players[static_cast<std::size_t>(side - 1)]});
    }
    return tables;
}

// A ratio that does not exist gives none: a dash in the text tables, and empty text from
// playersCsv, which keeps the column numeric. 200 / 3 shows as 66.67.
std::string shown(std::optional<double> value, const char* none = "-")
{
    if (!value)
        return none;
    char text[32];
    std::snprintf(text, sizeof text, "%.2f", *value);
    return text;
}

// Not rounded, unlike shown; a missing value is null and not 0, which would read as a real
// average.
Json jsonValue(std::optional<double> value)
{
    return value ? Json(*value) : Json(nullptr);
}

// With no innings there is no highest score, and 0 would look like a duck. 120 not out shows as
// 120*.
std::string highestShown(const BattingSums& b)
{
    if (b.innings == 0)
        return "-";
    return std::to_string(b.highest) + (b.highestNotOut ? "*" : "");
}

// Wickets come first, so five for 32 shows as 5/32. The dash keeps a bowler who never bowled apart
// from one whose best is without a wicket.
std::string bestShown(const BowlingSums& w)
{
    if (w.innings == 0)
        return "-";
    return std::to_string(w.bestWickets) + "/" + std::to_string(w.bestRuns);
}

// p counts from 1, as the arrays of figures are indexed, while the stored team's array starts at
// 0.
std::string storedBatting(const StoredTeam& team, int p)
{
    return formatAverage(team.bat[static_cast<std::size_t>(p - 1)].average);
}

std::string storedBowling(const StoredTeam& team, int k)
{
    return formatAverage(team.bowl[static_cast<std::size_t>(k - 1)].average);
}

} // namespace

std::string playersText(const SimOptions& options, const std::vector<TeamPlayers>& players)
{
    std::string text;
    for (const Table& table : tablesOf(options, players)) {
        const StoredTeam& team = options.teams[table.team];
        text += "\nPlayers of " + table.heading + "\n";
        // The widths here and in the rows below must change together, or the headings leave their
        // columns.
        text += line("%-16s%8s%8s%7s%10s%9s%8s%6s%6s%11s%8s", "Batting", "stored", "inns", "NO", "runs",
            "average", "HS", "50s", "100s", "balls", "SR");
        for (int p = 1; p <= kBatsmen; ++p) {
            const BattingSums& b = table.players->bat[p];
            // The casts match %llu, which takes unsigned long long and not every 64-bit type. The
            // strings whose c_str is passed live until the end of the statement, after line has
            // returned.
            text += line("%-16s%8s%8llu%7llu%10llu%9s%8s%6llu%6llu%11llu%8s",
                std::string(team.bat[static_cast<std::size_t>(p - 1)].name).c_str(),
                storedBatting(team, p).c_str(), ull(b.innings), ull(b.notOuts), ull(b.runs),
                shown(battingAverage(b)).c_str(), highestShown(b).c_str(), ull(b.fifties), ull(b.hundreds),
                ull(b.balls), shown(strikeRate(b)).c_str());
        }
        text += line("%-16s%8s%10s%9s%10s%9s%9s%8s%6s", "Bowling", "stored", "overs", "maidens", "runs",
            "wickets", "average", "best", "5wI");
        for (int k = 1; k <= kBowlers; ++k) {
            const BowlingSums& w = table.players->bowl[k];
            text += line("%-16s%8s%10llu%9llu%10llu%9llu%9s%8s%6llu", std::string(team.bowlerName(k)).c_str(),
                storedBowling(team, k).c_str(), ull(w.overs), ull(w.maidens), ull(w.runs), ull(w.wickets),
                shown(bowlingAverage(w)).c_str(), bestShown(w).c_str(), ull(w.fiveWickets));
        }
    }
    return text;
}

Json playersJson(const SimOptions& options, const std::vector<TeamPlayers>& players)
{
    Json tables = Json::array();
    for (const Table& table : tablesOf(options, players)) {
        const StoredTeam& team = options.teams[table.team];
        Json batting = Json::array();
        for (int p = 1; p <= kBatsmen; ++p) {
            const BattingSums& b = table.players->bat[p];
            // Each element is a pair that starts with a string, which is what makes the library
            // build an object from the braces and not an array. storedAverage is text, while the
            // figures played are numbers.
            batting.push_back({
                {"position", p},
                {"name", std::string(team.bat[static_cast<std::size_t>(p - 1)].name)},
                {"storedAverage", storedBatting(team, p)},
                {"innings", b.innings},
                {"notOuts", b.notOuts},
                {"runs", b.runs},
                {"average", jsonValue(battingAverage(b))},
                {"highest", b.innings ? Json(b.highest) : Json(nullptr)},
                {"highestNotOut", b.highestNotOut},
                {"fifties", b.fifties},
                {"hundreds", b.hundreds},
                {"balls", b.balls},
                {"strikeRate", jsonValue(strikeRate(b))},
            });
        }
        Json bowling = Json::array();
        for (int k = 1; k <= kBowlers; ++k) {
            const BowlingSums& w = table.players->bowl[k];
            bowling.push_back({
                {"position", k},
                {"name", std::string(team.bowlerName(k))},
                {"storedAverage", storedBowling(team, k)},
                {"innings", w.innings},
                {"overs", w.overs},
                {"maidens", w.maidens},
                {"runs", w.runs},
                {"wickets", w.wickets},
                {"average", jsonValue(bowlingAverage(w))},
                {"bestWickets", w.innings ? Json(w.bestWickets) : Json(nullptr)},
                {"bestRuns", w.innings ? Json(w.bestRuns) : Json(nullptr)},
                {"fiveWickets", w.fiveWickets},
            });
        }
        // Starts as null and turns into an object at the first key. Keys keep the order they are
        // set in, and side is left out in a league.
        Json entry;
        if (table.side != 0)
            entry["side"] = table.side;
        entry["team"] = std::string(team.listentry);
        entry["batting"] = batting;
        entry["bowling"] = bowling;
        tables.push_back(entry);
    }
    return tables;
}

std::string playersCsv(const SimOptions& options, const std::vector<TeamPlayers>& players)
{
    std::string text = "team,side,list_entry,list,position,name,stored_average,innings,not_outs,runs,average,"
                       "highest,highest_not_out,fifties,hundreds,balls,strike_rate,overs,maidens,wickets,"
                       "best_wickets,best_runs,five_wickets\n";
    for (const Table& table : tablesOf(options, players)) {
        const StoredTeam& team = options.teams[table.team];
        // The columns shared by a team's rows. List numbers start at 1, so position 0 is written
        // as 1, and side is empty in a league.
        const std::string start = std::to_string(table.team + 1) + ","
            + (table.side ? std::to_string(table.side) : std::string()) + "," + csvField(team.listentry)
            + ",";
        for (int p = 1; p <= kBatsmen; ++p) {
            const BattingSums& b = table.players->bat[p];
            // The six commas after the strike rate leave overs to five_wickets empty, apart from
            // their order in the header. Each row must have the header's 23 fields, so a new
            // column means changing the header and both kinds of row.
            text += start + "bat," + std::to_string(p) + ","
                + csvField(team.bat[static_cast<std::size_t>(p - 1)].name) + "," + storedBatting(team, p)
                + "," + std::to_string(b.innings) + "," + std::to_string(b.notOuts) + ","
                + std::to_string(b.runs) + "," + shown(battingAverage(b), "") + ","
                + (b.innings ? std::to_string(b.highest) : "") + "," + (b.highestNotOut ? "1" : "0") + ","
                + std::to_string(b.fifties) + "," + std::to_string(b.hundreds) + "," + std::to_string(b.balls)
                + "," + shown(strikeRate(b), "") + ",,,,,,\n";
        }
        for (int k = 1; k <= kBowlers; ++k) {
            const BowlingSums& w = table.players->bowl[k];
            // Bowling rows share the innings, runs and average columns with batting. not_outs is
            // empty, and the seven commas after the average pass over the six columns highest to
            // strike_rate.
            text += start + "bowl," + std::to_string(k) + "," + csvField(team.bowlerName(k)) + ","
                + storedBowling(team, k) + "," + std::to_string(w.innings) + ",," + std::to_string(w.runs)
                + "," + shown(bowlingAverage(w), "") + ",,,,,,," + std::to_string(w.overs) + ","
                + std::to_string(w.maidens) + "," + std::to_string(w.wickets) + ","
                + (w.innings ? std::to_string(w.bestWickets) : "") + ","
                + (w.innings ? std::to_string(w.bestRuns) : "") + "," + std::to_string(w.fiveWickets) + "\n";
        }
    }
    return text;
}

} // namespace tavelorn::sim
