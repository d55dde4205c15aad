#pragma once

#include "running/series.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace tavelorn::sim {

// A team's record in the league.
struct Standing {
    std::size_t team = 0; // list position, from 0
    std::uint64_t played = 0;
    std::uint64_t won = 0;
    std::uint64_t drawn = 0;
    std::uint64_t lost = 0;
    std::uint64_t tied = 0;

    void add(const Standing& other)
    {
        played += other.played;
        won += other.won;
        drawn += other.drawn;
        lost += other.lost;
        tied += other.tied;
    }
    double winPercent() const
    {
        return played ? 100.0 * static_cast<double>(won) / static_cast<double>(played) : 0.0;
    }
};

struct LeagueTable {
    std::uint64_t rounds = 0;
    std::uint64_t tests = 0;
    std::vector<Standing> standings; // in list order

    // Best first: by win %, then fewer losses, then list order.
    std::vector<Standing> ranking() const;
};

// The Tests of a league of `teams` teams and `rounds` rounds: every ordered pair of different
// teams, each `rounds` times.
std::uint64_t leagueTests(std::size_t teams, std::uint64_t rounds);

// Every team of the run plays every other `rounds` times as side 1 and `rounds` times as side 2
// (the shard's share of those Tests, in their fixed order). With `players`, their figures too,
// a team's in its list position.
LeagueTable playLeague(
    std::uint64_t rounds, const RunSettings& run, std::vector<TeamPlayers>* players = nullptr);

} // namespace tavelorn::sim
