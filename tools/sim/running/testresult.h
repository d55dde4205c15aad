#pragma once

#include "core/game/gamestate.h"

namespace tavelorn {
class RandomSource;
}

namespace tavelorn::sim {

// Plays one automatic Test on `state`, whose sides and match length are set, and returns how it
// ended. The winner is a side, not a name: two stored teams share a label and a team may play
// itself.
MatchResult playTest(GameState& state, RandomSource& random, Tactic tactic);

} // namespace tavelorn::sim
