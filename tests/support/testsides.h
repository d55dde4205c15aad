#pragma once

#include "core/game/gamestate.h"

namespace tavelorn::testing {

// Two sides with plain names and even averages: side 1 is "North" (N1..N11), side 2 "South"
// (S1..S11); each side's bowlers are its batsmen 7 to 11, named after them.
GameState testSides(int batavg = 40, int bowlavg = 30, int matchdays = 5);

} // namespace tavelorn::testing
