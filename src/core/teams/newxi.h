#pragma once

#include "core/teams/addedteams.h"

#include <optional>
#include <string>
#include <vector>

namespace tavelorn {

// A player an XI may be built from: his name, the side he is stored with, and his averages in
// hundredths, the bowling one only when he bowls for that side.
struct PoolPlayer {
    std::string name;
    std::string side;
    int batting = 0;
    std::optional<int> bowling;

    bool operator==(const PoolPlayer&) const = default;
};

// The players of every stored XI, then of every added team, each side's in batting order.
std::vector<PoolPlayer> playerPool(const std::vector<AddedTeam>& added);

// An XI as picked: its list entry, its eleven in batting order, and which of them bowl, in that
// order.
struct XiChoice {
    std::string listentry;
    std::vector<PoolPlayer> players;
    std::vector<bool> bowls;
};

// The XI built from the choice, or why it cannot be: the reasons are those a team file gives,
// so that the XI written to one reads back.
struct BuiltXi {
    std::optional<CustomTeam> team;
    std::string fault;
};
BuiltXi buildXi(const XiChoice& choice, const std::vector<AddedTeam>& added);

// The team file that holds `teams`, numbered from 1, as the team file reader reads it.
std::string teamFileText(const std::vector<CustomTeam>& teams);

} // namespace tavelorn
