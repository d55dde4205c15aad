#pragma once

#include "core/figures/figuresums.h"
#include "options/simoptions.h"

#include <nlohmann/json.hpp>

#include <string>
#include <vector>

namespace tavelorn::sim {

// The player tables of a run: `players` holds sides 1 and 2 of a series, or every team of a
// league in list order. Each table is headed by its team's list entry, because a few players
// are in two stored XIs, and gives each player's stored average beside his figures.

std::string playersText(const SimOptions& options, const std::vector<TeamPlayers>& players);
nlohmann::ordered_json playersJson(const SimOptions& options, const std::vector<TeamPlayers>& players);

// One line a player: `list` bat or bowl, the batting columns empty on a bowling line and the
// bowling columns on a batting line.
std::string playersCsv(const SimOptions& options, const std::vector<TeamPlayers>& players);

} // namespace tavelorn::sim
