#pragma once

#include <string>

namespace tavelorn {

struct GameState;

// The Test in the Cricsheet JSON layout that cricket-data tools read: `meta` with the data
// version; `info` with the teams (named by their stored list entries, which are unique where
// labels are not), their players, and the outcome once the Test is over; `innings` with the
// overs counted from 0 and every delivery's batter, bowler, non_striker, runs, extras and
// wickets. The game counts a no-ball as one of the over's six balls, so an over here always
// has six deliveries but for an unfinished last one; the no-ball's run is under "noballs".
// Written with two-space indentation and a final newline.
std::string cricsheetJson(const GameState& state);

} // namespace tavelorn
