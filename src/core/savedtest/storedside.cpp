#include "core/savedtest/storedside.h"

#include "core/teams/lineup.h"
#include "core/teams/storedteams.h"

namespace tavelorn {

namespace {

// The stored position (1..N) of the first unused row of `rows` that matches, or 0.
template<std::size_t N, class Matches> int findRow(std::array<bool, N + 1>& used, Matches&& matches)
{
    for (int j = 1; j <= static_cast<int>(N); ++j) {
        if (!used[static_cast<std::size_t>(j)] && matches(j)) {
            used[static_cast<std::size_t>(j)] = true;
            return j;
        }
    }
    return 0;
}

// The orders that arrange `team` into row `side`, matching names and whole averages.
std::optional<StoredSide> arranged(const SideTables& sides, int side, std::size_t team)
{
    SideTables scratch;
    const std::optional<Lineup> lineup = loadteam(storedTeams()[team].listentry, side, scratch);
    commitside(*lineup, side, scratch);

    StoredSide stored{team, {}, {}};
    std::array<bool, kBatsmen + 1> batUsed{};
    for (int p = 1; p <= kBatsmen; ++p) {
        stored.batting[static_cast<std::size_t>(p - 1)] = findRow<kBatsmen>(batUsed, [&](int j) {
            return scratch.sidebat[side][j] == sides.sidebat[side][p]
                && scratch.sidebatavg[side][j] == sides.sidebatavg[side][p];
        });
        if (stored.batting[static_cast<std::size_t>(p - 1)] == 0)
            return std::nullopt;
    }
    std::array<bool, kBowlers + 1> bowlUsed{};
    for (int k = 1; k <= kBowlers; ++k) {
        stored.bowling[static_cast<std::size_t>(k - 1)] = findRow<kBowlers>(bowlUsed, [&](int j) {
            return scratch.sidebowl[side][j] == sides.sidebowl[side][k]
                && scratch.sidebowlavg[side][j] == sides.sidebowlavg[side][k];
        });
        if (stored.bowling[static_cast<std::size_t>(k - 1)] == 0)
            return std::nullopt;
    }
    return stored;
}

} // namespace

// Two stored teams share a label, so the players decide between them.
std::optional<StoredSide> storedSide(const SideTables& sides, int side)
{
    const auto teams = storedTeams();
    for (std::size_t team = 0; team < teams.size(); ++team) {
        if (teams[team].label != sides.sidename[side])
            continue;
        if (auto stored = arranged(sides, side, team))
            return stored;
    }
    return std::nullopt;
}

void commitStoredSide(const StoredSide& stored, int side, SideTables& sides)
{
    const std::optional<Lineup> asStored = loadteam(storedTeams()[stored.team].listentry, side, sides);
    Lineup lineup = *asStored;
    for (int p = 1; p <= kBatsmen; ++p)
        lineup.bat[p] = asStored->bat[stored.batting[static_cast<std::size_t>(p - 1)]];
    for (int k = 1; k <= kBowlers; ++k)
        lineup.bowl[k] = asStored->bowl[stored.bowling[static_cast<std::size_t>(k - 1)]];
    commitside(lineup, side, sides);
}

} // namespace tavelorn
