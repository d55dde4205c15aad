#pragma once

#include "core/draws/randomsource.h"
#include "core/game/gamestate.h"

#include <string>

namespace tavelorn {

// A digest of every fact of the Test: the side tables, the match state with the record of every
// delivery, and the state of the generator, as sixteen hexadecimal digits. Two Tests that differ
// in any figure differ in it. `version` is the saved Test file's version, whose rule it follows:
// files of version 1 were checked without the stored teams' list entries.
std::string stateDigest(const GameState& state, const SeededRandom::State& generator, int version);

} // namespace tavelorn
