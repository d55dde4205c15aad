#pragma once

#include "core/game/gamestate.h"

#include <string>

namespace tavelorn::testing {

// What must hold of the match state at any moment of a Test in play; empty when all holds,
// otherwise the first broken rule in words.
std::string brokenInvariant(const GameState& state);

} // namespace tavelorn::testing
