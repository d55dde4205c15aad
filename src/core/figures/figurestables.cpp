/*
 * Turns a Test's record into tables of finished strings, and such tables into aligned plain text.
 * figuresTables works out the figures once, folds each innings into the sums of the side that
 * batted and the side that bowled, and only then builds the player tables; the innings tables come
 * straight from the innings figures. Sides, innings, players and wickets are all counted from 1,
 * so slot 0 of their arrays is passed over. figuresText reads nothing but the tables it is given.
 */
#include "core/figures/figurestables.h"

#include "core/figures/figureratios.h"
#include "core/figures/figuresums.h"
#include "core/figures/testfigures.h"

#include <algorithm>
#include <cstdio>
#include <optional>

namespace tavelorn {

namespace {

std::string twoPlaces(std::optional<double> value)
{
    if (!value)
        return "-";
    // The largest ratio of 64-bit counts, scaled by 100, has 22 digits before the point, so it
    // fits with its two places.
    char text[32];
    std::snprintf(text, sizeof text, "%.2f", *value);
    return text;
}

std::string whole(std::uint64_t n)
{
    return std::to_string(n);
}

// Overs as the card counts them: whole overs, then the balls of one begun.
std::string oversShown(std::uint64_t balls)
{
    const std::uint64_t over = kBallsPerOver;
    // With six balls to the over, 20 balls give "3.2" and 18 give "3", with no ".0".
    return balls % over ? whole(balls / over) + "." + whole(balls % over) : whole(balls / over);
}

FiguresTable battingTable(const GameState& state, int side, const TeamPlayers& players)
{
    FiguresTable table{"Batting: " + state.sides.sidename[side],
        {"Batsman", "Inns", "NO", "Runs", "Balls", "4s", "6s", "HS", "SR", "Avg", "50s", "100s"}, {}};
    // Men yet to go in get a row too, so a batsman's row number is his batting position
    // throughout.
    for (int p = 1; p <= kBatsmen; ++p) {
        const BattingSums& b = players.bat[p];
        // The innings count tells a score of nought from no innings: 0 not out shows "0*", a man
        // who has not batted "-".
        const std::string highest = b.innings ? whole(b.highest) + (b.highestNotOut ? "*" : "") : "-";
        table.rows.push_back({state.sides.sidebat[side][p], whole(b.innings), whole(b.notOuts), whole(b.runs),
            whole(b.balls), whole(b.fours), whole(b.sixes), highest, twoPlaces(strikeRate(b)),
            twoPlaces(battingAverage(b)), whole(b.fifties), whole(b.hundreds)});
    }
    return table;
}

FiguresTable bowlingTable(const GameState& state, int side, const TeamPlayers& players)
{
    FiguresTable table{"Bowling: " + state.sides.sidename[side],
        {"Bowler", "Overs", "Mdns", "Runs", "Wkts", "Econ", "Avg", "Best"}, {}};
    for (int k = 1; k <= kBowlers; ++k) {
        const BowlingSums& w = players.bowl[k];
        const std::string best = w.innings ? whole(w.bestWickets) + "/" + whole(w.bestRuns) : "-";
        // Overs are worked out from the balls, because open overs of separate innings must be
        // joined: 3.4 and 2.4 are 22 + 16 = 38 balls, shown as "6.2".
        table.rows.push_back({state.sides.sidebowl[side][k], oversShown(w.balls), whole(w.maidens),
            whole(w.runs), whole(w.wickets), twoPlaces(economy(w)), twoPlaces(bowlingAverage(w)), best});
    }
    return table;
}

std::string inningsTitle(const GameState& state, const char* what, int inn, int side)
{
    return std::string(what) + ": innings " + std::to_string(inn) + ", " + state.sides.sidename[side];
}

FiguresTable partnershipsTable(const GameState& state, int inn, const InningsFigures& f)
{
    FiguresTable table{inningsTitle(state, "Partnerships", inn, f.side),
        {"Wicket", "Batsmen", "Runs", "Balls", "Ended"}, {}};
    const auto& names = state.sides.sidebat[f.side];
    // The count is one more than the wickets down, up to the last wicket, so the final row is the
    // unbroken stand unless the side is all out.
    for (int n = 1; n <= f.partnershipCount; ++n) {
        const Partnership& together = f.partnerships[n];
        table.rows.push_back({std::to_string(n), names[together.first] + " & " + names[together.second],
            std::to_string(together.runs), std::to_string(together.balls),
            together.wicket ? "out" : "unbroken"});
    }
    return table;
}

FiguresTable fallTable(const GameState& state, int inn, const InningsFigures& f)
{
    FiguresTable table{
        inningsTitle(state, "Fall of wickets", inn, f.side), {"Wicket", "Score", "Batsman", "Over"}, {}};
    for (int w = 1; w <= f.wickets; ++w) {
        const WicketFall& fall = f.falls[w];
        table.rows.push_back(
            {std::to_string(w), std::to_string(fall.score), state.sides.sidebat[f.side][fall.batsman],
                std::to_string(fall.over - 1) + "." + std::to_string(fall.ball)});
    }
    return table;
}

} // namespace

std::vector<FiguresTable> figuresTables(const GameState& state)
{
    const MatchState& m = state.match;
    std::vector<FiguresTable> tables;
    if (!m.innings[1].begun())
        return tables;
    const TestFigures figures = testFigures(m);
    std::array<TeamPlayers, kSides + 1> players{};
    // Every innings must be added before a player table is built, since a side's figures may come
    // from more than one innings.
    for (int inn = 1; inn <= kInnings; ++inn) {
        const InningsFigures& f = figures.innings[inn];
        if (f.side != 0)
            addInningsPlayers(f, players[f.side], players[otherSide(f.side)]);
    }
    for (int side = 1; side <= kSides; ++side) {
        tables.push_back(battingTable(state, side, players[side]));
        tables.push_back(bowlingTable(state, side, players[side]));
    }
    // These follow the player tables in innings order, so a new innings adds its tables at the end
    // and moves none already there.
    for (int inn = 1; inn <= kInnings; ++inn) {
        const InningsFigures& f = figures.innings[inn];
        if (f.side == 0)
            continue;
        tables.push_back(partnershipsTable(state, inn, f));
        tables.push_back(fallTable(state, inn, f));
    }
    return tables;
}

std::string figuresText(const std::vector<FiguresTable>& tables)
{
    std::string text;
    for (const FiguresTable& table : tables) {
        // The text is empty only before the first table, so blank lines fall between tables and
        // not at either end.
        if (!text.empty())
            text += "\n";
        text += table.title + "\n";
        std::vector<std::size_t> widths;
        for (const std::string& heading : table.headings)
            widths.push_back(heading.size());
        for (const auto& row : table.rows) {
            // There is one width for each heading, so a row must not have more cells than the
            // table has headings.
            for (std::size_t c = 0; c < row.size(); ++c)
                widths[c] = std::max(widths[c], row[c].size());
        }
        // The first column left, the figures right, two spaces between.
        const auto line = [&](const std::vector<std::string>& cells) {
            std::string out;
            for (std::size_t c = 0; c < cells.size(); ++c) {
                // The widths cover the headings and every row, so this unsigned subtraction cannot
                // wrap.
                const std::string pad(widths[c] - cells[c].size(), ' ');
                out += c == 0 ? cells[c] + pad : "  " + pad + cells[c];
            }
            // A one-column row or an empty last cell would otherwise end in blanks.
            while (!out.empty() && out.back() == ' ')
                out.pop_back();
            return out + "\n";
        };
        text += line(table.headings);
        for (const auto& row : table.rows)
            text += line(row);
    }
    return text;
}

} // namespace tavelorn
