#include "core/savedtest/storedside.h"

#include "core/teams/lineup.h"
#include "core/teams/storedteams.h"

#include <algorithm>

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
std::optional<StoredSide> arranged(const SideTables& sides, int side, const StoredTeam& team)
{
    SideTables scratch;
    commitside(loadteam(team, side, scratch), side, scratch);

    StoredSide stored;
    if (!findOrder<kBatsmen>(sides.sidebat[side], sides.sidebatavg[side], scratch.sidebat[side],
            scratch.sidebatavg[side], stored.batting)
        || !findOrder<kBowlers>(sides.sidebowl[side], sides.sidebowlavg[side], scratch.sidebowl[side],
            scratch.sidebowlavg[side], stored.bowling))
        return std::nullopt;
    return stored;
}

// The side as it stands in the tables, in its own order, each average the whole one it plays with.
std::optional<StoredSide> asItStands(const SideTables& sides, int side)
{
    CustomTeam team;
    team.listentry = sides.sideentry[side];
    team.label = sides.sidename[side];
    for (std::size_t p = 0; p < kBatsmen; ++p) {
        team.names[p] = sides.sidebat[side][p + 1];
        team.batting[p] = sides.sidebatavg[side][p + 1] * 100;
    }
    for (std::size_t k = 0; k < kBowlers; ++k) {
        const auto batsman = std::find(team.names.begin(), team.names.end(), sides.sidebowl[side][k + 1]);
        if (batsman == team.names.end())
            return std::nullopt;
        team.bowl[k]
            = {static_cast<int>(batsman - team.names.begin()) + 1, sides.sidebowlavg[side][k + 1] * 100};
    }
    std::optional<StoredSide> stored = arranged(sides, side, storedView(team));
    if (stored)
        stored->custom = std::move(team);
    return stored;
}

} // namespace

// Two stored teams share a label, so the players decide between them.
std::optional<StoredSide> storedSide(const SideTables& sides, int side, const std::vector<AddedTeam>& added)
{
    const auto teams = storedTeams();
    const std::string& entry = sides.sideentry[side];
    for (std::size_t team = 0; team < teams.size(); ++team) {
        if (teams[team].label != sides.sidename[side] || !(entry.empty() || entry == teams[team].listentry))
            continue;
        if (auto stored = arranged(sides, side, teams[team])) {
            stored->team = team;
            return stored;
        }
    }
    if (const CustomTeam* team = findAddedTeam(added, entry)) {
        if (auto stored = arranged(sides, side, storedView(*team))) {
            stored->custom = *team;
            return stored;
        }
    }
    if (entry.empty())
        return std::nullopt;
    return asItStands(sides, side);
}

void commitStoredSide(const StoredSide& stored, int side, SideTables& sides)
{
    const StoredTeam team = stored.custom ? storedView(*stored.custom) : storedTeams()[stored.team];
    const Lineup asStored = loadteam(team, side, sides);
    Lineup lineup = asStored;
    for (int p = 1; p <= kBatsmen; ++p)
        lineup.bat[p] = asStored.bat[stored.batting[static_cast<std::size_t>(p - 1)]];
    for (int k = 1; k <= kBowlers; ++k)
        lineup.bowl[k] = asStored.bowl[stored.bowling[static_cast<std::size_t>(k - 1)]];
    commitside(lineup, side, sides);
}

} // namespace tavelorn
