#pragma once

#include "core/game/gamestate.h"

#include <cstddef>

namespace tavelorn::testing {

// Plays Tests number firstTest .. firstTest + count - 1, each between two stored teams drawn at random,
// cycling through every tactic and match length, and fails on the first broken invariant.
void playCheckedTests(int firstTest, int count);

} // namespace tavelorn::testing
