#pragma once

#include "core/game/gamestate.h"

#include <string>

namespace tavelorn::testing {

// Where the record of a finished Test disagrees with its innings cards and its result; empty
// when the deliveries, overs and events add up to every figure.
std::string recordDisagreement(const MatchState& match);

} // namespace tavelorn::testing
