#pragma once

#include "core/game/gamestate.h"

#include <string>

namespace tavelorn::testing {

// Where the players' figures of the record disagree with the innings cards of a finished Test:
// each batsman's runs and innings, each bowler's figures, the fall of wickets, and the
// partnerships, which sum to the innings' total and balls. Empty when they agree.
std::string figuresDisagreement(const MatchState& match);

// Where the figures of the innings in play disagree with the match screen's batting and bowling
// cards: runs and balls of every batsman, every bowler's figures. Empty when they agree.
std::string liveFiguresDisagreement(const MatchState& match);

} // namespace tavelorn::testing
