#pragma once

#include "core/match/matchstate.h"
#include "core/teams/sidetables.h"

namespace tavelorn {

// Everything that more than one window uses, created once by main and handed to every window.
struct GameState {
    SideTables sides;
    MatchState match;

    bool operator==(const GameState&) const = default;
};

} // namespace tavelorn
