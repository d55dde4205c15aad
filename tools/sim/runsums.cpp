/*
 * Plays and reports a run as a league or a series, as options.mode says. playRun fills only the
 * part of RunSums for that mode and reportText reads only that part, so both need the same mode.
 */
#include "runsums.h"

#include "jsontext.h"
#include "report.h"

namespace tavelorn::sim {

void RunSums::add(const RunSums& other)
{
    summary.add(other.summary);
    table.tests += other.table.tests;
    // Standings are added by position, so `other` needs at least as many, with the teams in the
    // same order.
    for (std::size_t t = 0; t < table.standings.size(); ++t)
        table.standings[t].add(other.table.standings[t]);
}

RunSums playRun(const SimOptions& options, const RunSettings& run)
{
    RunSums sums;
    if (options.mode == Mode::League)
        sums.table = playLeague(options.rounds, run);
    else
        sums.summary = playSeries(options.team1, options.team2, options.tests, run);
    return sums;
}

std::string reportText(const SimOptions& options, const RunSums& sums)
{
    if (options.mode == Mode::League)
        return options.json ? jsonText(leagueJson(options, sums.table), 2) + "\n"
                            : leagueText(options, sums.table);
    return options.json ? jsonText(seriesJson(options, sums.summary), 2) + "\n"
                        : seriesText(options, sums.summary);
}

} // namespace tavelorn::sim
