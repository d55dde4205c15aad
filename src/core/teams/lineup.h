#pragma once

#include "core/teams/sidetables.h"
#include "core/teams/storedteams.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace tavelorn {

// One row of the line-up area: a name and the average beside it, as shown.
struct LineupRow {
    std::string name;
    std::string avg;
};

// The working line-up on the team-selection screen, rows indexed from 1. Nothing of it reaches
// the side tables before commitside().
struct Lineup {
    std::string label;
    std::array<LineupRow, kBatsmen + 1> bat{};
    std::array<LineupRow, kBowlers + 1> bowl{};
};

enum class LineupColumn { Batting, Bowling };

// A stored average as decimal text without trailing zeros: 8700 "87", 8225 "82.25", 1020 "10.2".
std::string formatAverage(int hundredths);

// A shown average read back and rounded to a whole number, exact halves to the even one.
int wholeAverage(std::string_view shown);

// A team as the line-up area first shows it: its label, and its rows in stored order.
Lineup lineupOf(const StoredTeam& team);

// Puts the stored team with exactly this list entry on the line-up area and names side `side`
// after it; an unknown entry finds nothing and changes nothing.
std::optional<Lineup> loadteam(std::string_view listentry, int side, SideTables& sides);

// Puts `team` on the line-up area and names side `side` after it.
Lineup loadteam(const StoredTeam& team, int side, SideTables& sides);

// Exchanges rows t and u of one column, names and averages together.
void swapRows(Lineup& lineup, LineupColumn column, int t, int u);

// Writes all sixteen rows, in the arranged order, into row `side` of the side tables.
void commitside(const Lineup& lineup, int side, SideTables& sides);

} // namespace tavelorn
