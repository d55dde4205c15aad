#include "core/savedtest/storedside.h"

#include "core/teams/lineup.h"
#include "core/teams/storedteams.h"

namespace tavelorn {

namespace {

// The stored position of each of the N players of a list, matched by name and whole average
// against the stored team's list, each stored row used once: order[p - 1] for position p. False
// when a player has no row left.
template<std::size_t N>
bool findOrder(const std::array<std::string, N + 1>& names, const std::array<int, N + 1>& averages,
    const std::array<std::string, N + 1>& storedNames, const std::array<int, N + 1>& storedAverages,
    std::array<int, N>& order)
{
    std::array<bool, N + 1> used{};
    for (std::size_t p = 1; p <= N; ++p) {
        std::size_t j = 1;
        while (j <= N && (used[j] || storedNames[j] != names[p] || storedAverages[j] != averages[p]))
            ++j;
        if (j > N)
            return false;
        used[j] = true;
        order[p - 1] = static_cast<int>(j);
    }
    return true;
}

// The orders that arrange `team` into row `side`.
std::optional<StoredSide> arranged(const SideTables& sides, int side, std::size_t team)
{
    SideTables scratch;
    const std::optional<Lineup> lineup = loadteam(storedTeams()[team].listentry, side, scratch);
    commitside(*lineup, side, scratch);

    StoredSide stored{team, {}, {}};
    if (!findOrder<kBatsmen>(sides.sidebat[side], sides.sidebatavg[side], scratch.sidebat[side],
            scratch.sidebatavg[side], stored.batting)
        || !findOrder<kBowlers>(sides.sidebowl[side], sides.sidebowlavg[side], scratch.sidebowl[side],
            scratch.sidebowlavg[side], stored.bowling))
        return std::nullopt;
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
