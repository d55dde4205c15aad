#pragma once

#include "core/teams/addedteams.h"
#include "core/teams/sidetables.h"

#include <array>
#include <cstddef>
#include <optional>

namespace tavelorn {

// A side as team selection made it: a stored team, or a custom one held whole, and the orders
// its players were arranged in. batting[p - 1] is the team's own batting position of the batsman
// at position p, and bowling[k - 1] that of the bowler at position k.
struct StoredSide {
    std::size_t team = 0; // list position of a stored team, from 0
    std::optional<CustomTeam> custom;
    std::array<int, kBatsmen> batting{};
    std::array<int, kBowlers> bowling{};

    bool operator==(const StoredSide&) const = default;
};

// The team and orders that give row `side` of the side tables: a stored team, else the added team
// of the side's list entry, else a custom team of the side's names and whole averages as they
// stand (a side that came from a saved Test); none when the tables hold no side.
std::optional<StoredSide> storedSide(const SideTables& sides, int side, const std::vector<AddedTeam>& added);

// Puts the team on the line-up area, arranges it and sets it as side `side`, as team selection
// does. The orders must each hold every position once.
void commitStoredSide(const StoredSide& stored, int side, SideTables& sides);

} // namespace tavelorn
