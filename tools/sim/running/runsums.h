#pragma once

#include "options/simoptions.h"
#include "reports/summary.h"
#include "running/league.h"
#include "running/series.h"

#include <string>
#include <vector>

namespace tavelorn::sim {

// What a run adds up, all of it whole-number sums, so that the sums of a run's shards add up to
// the run's: a series' summary or a league's table.
struct RunSums {
    Summary summary;
    LeagueTable table;
    std::vector<TeamPlayers> players; // with --players: sides 1 and 2, or the league's teams

    void add(const RunSums& other);
};

// Plays the run that `options` describe (a series or a league), or the shard's share of it.
RunSums playRun(const SimOptions& options, const RunSettings& run);

// The report of a run, as text or as JSON.
std::string reportText(const SimOptions& options, const RunSums& sums);

} // namespace tavelorn::sim
