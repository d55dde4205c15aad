#pragma once

#include <string>

namespace tavelorn {

struct GameState;

// Every delivery of the Test as one CSV row under a header line, quoted as RFC 4180 asks, each
// line ended by a line feed. The columns: innings, over (completed overs before the ball, from
// 0), ball (1 to 6; a no-ball is one of the six), bowler, striker, non_striker, batter_runs,
// extra_runs, extra_kind ("leg bye", "no ball" or empty), wicket_kind ("bowled", "lbw",
// "caught", "caught and bowled" or empty), catcher, score and wickets (the innings' after the
// ball).
std::string deliveriesCsv(const GameState& state);

} // namespace tavelorn
