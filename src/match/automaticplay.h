#pragma once

#include "app/gamestate.h"

#include <functional>

namespace tavelorn {

class RandomSource;

// Plays a whole Test with nobody at the screen: the sides and the match length must be set in
// `state`. Every bowler, openers included, is picked by quick play's automatic choice, every
// innings is closed as soon as it ends, nobody declares, and `tactic` is taken up at the start
// of every innings. `afterPress`, when given, sees the state after every press of BOWL and
// every close of an innings. Returns when "End of Test" shows.
void playAutomaticTest(GameState& state, RandomSource& random, Tactic tactic = Tactic::Normal,
    const std::function<void(const GameState&)>& afterPress = {});

} // namespace tavelorn
