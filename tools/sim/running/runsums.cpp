/*
 * Runs a league or a series as the options ask and turns its sums into one report. playRun fills
 * only the part of RunSums that the mode uses, so reportText must be given the same mode and
 * players setting.
 */
#include "running/runsums.h"

#include "reports/jsontext.h"
#include "reports/playersreport.h"
#include "reports/report.h"

namespace tavelorn::sim {

// The loops follow this object's own lists: `other` must hold lists at least as long, and an empty
// list here takes nothing in. The rounds are left as they are.
void RunSums::add(const RunSums& other)
{
    summary.add(other.summary);
    table.tests += other.table.tests;
    for (std::size_t t = 0; t < table.standings.size(); ++t)
        table.standings[t].add(other.table.standings[t]);
    for (std::size_t t = 0; t < players.size(); ++t)
        players[t].add(other.players[t]);
}

RunSums playRun(const SimOptions& options, const RunSettings& run)
{
    RunSums sums;
    // A null pointer tells the run to gather no player figures.
    std::vector<TeamPlayers>* players = options.players ? &sums.players : nullptr;
    if (options.mode == Mode::League)
        sums.table = playLeague(options.rounds, run, players);
    else
        sums.summary = playSeries(options.team1, options.team2, options.tests, run, players);
    return sums;
}

std::string reportText(const SimOptions& options, const RunSums& sums)
{
    const bool league = options.mode == Mode::League;
    if (options.json) {
        auto json = league ? leagueJson(options, sums.table) : seriesJson(options, sums.summary);
        if (options.players)
            json["players"] = playersJson(options, sums.players);
        return jsonText(json, 2) + "\n";
    }
    // Only the text report uses the printable team names; the JSON above has already returned with
    // the names as given.
    SimOptions shown = options;
    shown.teams = options.teams.printable();
    const std::string text = league ? leagueText(shown, sums.table) : seriesText(shown, sums.summary);
    return options.players ? text + playersText(shown, sums.players) : text;
}

} // namespace tavelorn::sim
