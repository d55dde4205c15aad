#pragma once

#include "app/gamestate.h"

#include <cstddef>

namespace tavelorn::testing {

// Two sides with plain names and even averages: side 1 is "North" (N1..N11), side 2 "South"
// (S1..S11); each side's bowlers are its batsmen 7 to 11, named after them.
GameState testSides(int batavg = 40, int bowlavg = 30, int matchdays = 5);

// The stored teams at list positions first and second (from 0) committed as the two sides.
GameState storedSides(std::size_t first, std::size_t second, int matchdays);

} // namespace tavelorn::testing
