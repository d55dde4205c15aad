#pragma once

#include "core/game/gamestate.h"
#include "options/simoptions.h"

#include <string>

namespace tavelorn::sim {

// The story of the Test in `state` as the game's exports write it: the commentary, the
// deliveries as CSV, or the match as JSON, started and dated on `date`.
std::string storyLog(const GameState& state, LogFormat format, std::chrono::year_month_day date);

} // namespace tavelorn::sim
