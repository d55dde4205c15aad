#pragma once

#include "core/match/matchstate.h"
#include "core/teams/sidetables.h"

namespace tavelorn {

enum class PopMode { Bat, Bowl };

// Everything that more than one window uses, created once by main and handed to every window.
struct GameState {
    SideTables sides;
    MatchState match;

    // The player popup's request, set by the match screen just before it opens the popup.
    PopMode popmode = PopMode::Bat;
    int popindex = 0;

    bool operator==(const GameState&) const = default;
};

} // namespace tavelorn
