#pragma once

#include "options/simoptions.h"
#include "reports/summary.h"
#include "running/league.h"

#include <nlohmann/json.hpp>

#include <string>

namespace tavelorn::sim {

// The reports print the run as `options` describe it: its teams, length, tactic, and its seed
// (filled in when chosen at random) or draws file.

// One line of a text report, laid out by a printf format (at most 255 characters).
std::string line(const char* format, ...) __attribute__((format(printf, 1, 2)));

// The name of a side in the summary: its list entry, and its number when a team plays itself.
std::string sideName(const SimOptions& options, int side);

std::string seriesText(const SimOptions& options, const Summary& summary);
nlohmann::ordered_json seriesJson(const SimOptions& options, const Summary& summary);

std::string leagueText(const SimOptions& options, const LeagueTable& table);
nlohmann::ordered_json leagueJson(const SimOptions& options, const LeagueTable& table);

} // namespace tavelorn::sim
