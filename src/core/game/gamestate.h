#pragma once

#include "core/match/matchstate.h"
#include "core/teams/addedteams.h"
#include "core/teams/sidetables.h"

#include <vector>

namespace tavelorn {

// Everything that more than one window uses, created once by main and handed to every window.
struct GameState {
    SideTables sides;
    MatchState match;
    // The teams opened this run, which the team list offers after the stored XIs.
    std::vector<AddedTeam> added;

    bool operator==(const GameState&) const = default;
};

} // namespace tavelorn
