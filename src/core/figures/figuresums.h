#pragma once

#include "core/figures/testfigures.h"
#include "core/game/gamestate.h"

#include <array>
#include <cstdint>

namespace tavelorn {

// A batsman's figures over many Tests, as whole-number sums. His highest score is kept with whether
// he was out in that innings.
struct BattingSums {
    std::uint64_t innings = 0;
    std::uint64_t notOuts = 0;
    std::uint64_t runs = 0;
    std::uint64_t balls = 0;
    std::uint64_t fours = 0;
    std::uint64_t sixes = 0;
    std::uint64_t fifties = 0; // innings of 50 to 99
    std::uint64_t hundreds = 0;
    std::uint64_t highest = 0;
    bool highestNotOut = false;

    void addInnings(const BattingLine& line);
    void add(const BattingSums& other);
    bool operator==(const BattingSums&) const = default;
};

// A bowler's figures over many Tests, as whole-number sums, with his best figures in an innings:
// the most wickets, then the fewest runs.
struct BowlingSums {
    std::uint64_t innings = 0; // innings he bowled in
    std::uint64_t overs = 0;   // closed
    std::uint64_t balls = 0;   // every ball, those of overs left open included
    std::uint64_t maidens = 0;
    std::uint64_t runs = 0;
    std::uint64_t wickets = 0;
    std::uint64_t fiveWickets = 0; // innings of five wickets or more
    std::uint64_t bestWickets = 0;
    std::uint64_t bestRuns = 0;

    void addInnings(const BowlingLine& line);
    void add(const BowlingSums& other);
    bool operator==(const BowlingSums&) const = default;
};

// The figures of one side's players: by batting position and by bowling position, from 1.
struct TeamPlayers {
    std::array<BattingSums, kBatsmen + 1> bat{};
    std::array<BowlingSums, kBowlers + 1> bowl{};

    void add(const TeamPlayers& other);
    bool operator==(const TeamPlayers&) const = default;
};

// Adds an innings to the figures of the side that batted and the side that bowled.
void addInningsPlayers(const InningsFigures& innings, TeamPlayers& batting, TeamPlayers& fielding);

// Adds the figures of every filed innings of a Test to `first` (side 1's players) and
// `second` (side 2's).
void addTestPlayers(const MatchState& match, TeamPlayers& first, TeamPlayers& second);

} // namespace tavelorn
