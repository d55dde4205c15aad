#pragma once

#include "app/gamestate.h"

#include <cstddef>
#include <functional>

namespace tavelorn {

class RandomSource;
struct StoredTeam;

// The state a Test starts from: `first` and `second` committed as sides 1 and 2, in the order
// they are held, for a Test of `matchdays` days.
GameState startingSides(const StoredTeam& first, const StoredTeam& second, int matchdays);

// The same for the stored teams at list positions `first` and `second` (from 0).
GameState storedSides(std::size_t first, std::size_t second, int matchdays);

// Plays a whole Test with nobody at the screen: the sides and the match length must be set in
// `state`. Every bowler, openers included, is picked by quick play's automatic choice, every
// innings is closed as soon as it ends, nobody declares, and `tactic` is taken up at the start
// of every innings. `afterPress`, when given, sees the state after every press of BOWL and
// every close of an innings. Returns when "End of Test" shows.
void playAutomaticTest(GameState& state, RandomSource& random, Tactic tactic = Tactic::Normal,
    const std::function<void(const GameState&)>& afterPress = {});

} // namespace tavelorn
