#pragma once

#include "app/gamestate.h"

#include <cstddef>

namespace tavelorn::testing {

// The stored teams at list positions first and second (from 0) committed as the two sides.
GameState storedSides(std::size_t first, std::size_t second, int matchdays);

// Plays Tests number firstTest .. firstTest + count - 1, each between two stored teams drawn at random,
// cycling through every tactic and match length, and fails on the first broken invariant.
void playCheckedTests(int firstTest, int count);

} // namespace tavelorn::testing
