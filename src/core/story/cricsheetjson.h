#pragma once

#include <chrono>
#include <string>

namespace tavelorn {

struct GameState;

// The Test in the Cricsheet JSON layout that cricket-data tools read: `meta` with the data
// version; `info` with the teams (named by their stored list entries, which are unique where
// labels are not), their players, and the outcome once the Test is over; `innings` with the
// overs counted from 0 and every delivery's batter, bowler, non_striker, runs, extras and
// wickets. The game counts a no-ball as one of the over's six balls, so an over here always
// has six deliveries but for an unfinished last one; the no-ball's run is under "noballs".
// `meta.created` is `dates.written`; `info.dates` are `dates.started` and one a day after it for
// each further day of play; `info.season` is the year of the start. The game has no ground and no
// toss: `info.venue` says so and `info.toss` is left out. `info.registry.people` gives each player
// the first 8 hex digits of the 64-bit FNV-1a hash of his name, so a name is one person in every
// file and every stored XI. Written with two-space indentation and a final newline.
struct CricsheetDates {
    std::chrono::year_month_day written;
    std::chrono::year_month_day started;
};
std::string cricsheetJson(const GameState& state, const CricsheetDates& dates);

} // namespace tavelorn
