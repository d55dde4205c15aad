#pragma once

#include "core/teams/sidetables.h"

#include <array>
#include <cstddef>
#include <optional>

namespace tavelorn {

// A side as team selection made it: a stored team and the orders its players were arranged in.
// batting[p - 1] is the stored batting position of the batsman at position p, and bowling[k - 1]
// that of the bowler at position k.
struct StoredSide {
    std::size_t team = 0; // list position, from 0
    std::array<int, kBatsmen> batting{};
    std::array<int, kBowlers> bowling{};

    bool operator==(const StoredSide&) const = default;
};

// The stored team and orders that give row `side` of the side tables, or none when no stored
// team does.
std::optional<StoredSide> storedSide(const SideTables& sides, int side);

// Puts the stored team on the line-up area, arranges it and sets it as side `side`, as team
// selection does. The orders must each hold every position once.
void commitStoredSide(const StoredSide& stored, int side, SideTables& sides);

} // namespace tavelorn
