/*
 * Plays a league by turning each Test's number into a pairing, so that threads and shards can take
 * Tests without a shared schedule. Each worker keeps its own states, standings and player sums;
 * playLeague adds these up once runTests has returned. The ranking is worked out on request from
 * the merged standings.
 */
#include "running/league.h"

#include "core/match/automaticplay.h"

#include <algorithm>
#include <limits>

namespace tavelorn::sim {

namespace {

// One thread's working data. The alignment keeps two workers out of the same 64-byte block, so
// threads do not contend for a cache line. `start` holds the current pairing's untouched starting
// state, and `state` the Test being played.
struct alignas(64) LeagueWorker {
    std::uint64_t pairing = std::numeric_limits<std::uint64_t>::max(); // none yet
    GameState start;
    GameState state;
    std::vector<Standing> standings;
    std::vector<TeamPlayers> players;
};

// The home team is side 1, so winner 1 credits `home`. The default case takes every kind of win.
void record(const MatchResult& result, std::size_t home, std::size_t away, std::vector<Standing>& table)
{
    Standing& first = table[home];
    Standing& second = table[away];
    first.played += 1;
    second.played += 1;
    switch (result.kind) {
    case ResultKind::Draw:
        first.drawn += 1;
        second.drawn += 1;
        break;
    case ResultKind::Tie:
        first.tied += 1;
        second.tied += 1;
        break;
    default:
        (result.winner == 1 ? first : second).won += 1;
        (result.winner == 1 ? second : first).lost += 1;
        break;
    }
}

} // namespace

// 4 teams and 2 rounds give 4 * 3 * 2 = 24 Tests.
std::uint64_t leagueTests(std::size_t teams, std::uint64_t rounds)
{
    return static_cast<std::uint64_t>(teams) * (teams - 1) * rounds;
}

std::vector<Standing> LeagueTable::ranking() const
{
    // Sorts a copy, because `standings` is indexed by list position.
    std::vector<Standing> ranked(standings.begin(), standings.end());
    // Every team plays as many Tests, so the win % orders as the wins do, exactly.
    std::stable_sort(ranked.begin(), ranked.end(), [](const Standing& a, const Standing& b) {
        if (a.won != b.won)
            return a.won > b.won;
        return a.lost < b.lost;
    });
    return ranked;
}

LeagueTable playLeague(std::uint64_t rounds, const RunSettings& run, std::vector<TeamPlayers>* players)
{
    const std::size_t teams = run.teams.size();
    LeagueTable table;
    table.rounds = rounds;
    table.standings.resize(teams);
    for (std::size_t t = 0; t < teams; ++t)
        table.standings[t].team = t;
    const TestRange share = shareOf(leagueTests(teams, rounds), run.shard);
    table.tests = share.size();

    const int threads = runThreads(run, share.size());
    std::vector<LeagueWorker> workers(static_cast<std::size_t>(threads));
    for (LeagueWorker& worker : workers) {
        worker.standings.resize(teams);
        worker.players.resize(players ? teams : 0);
    }
    runTests(
        share.size(), threads,
        [&](int w, std::uint64_t played) {
            LeagueWorker& worker = workers[static_cast<std::size_t>(w)];
            // Numbered within the whole league, not the shard, so the pairing and the draws go by
            // the same number however the Tests are shared out.
            const std::uint64_t test = share.first + played;
            // Pairing p: team p / (n - 1) at home to each of the other n - 1 in list order.
            const std::uint64_t pairing = test / rounds;
            // With 4 teams and 2 rounds, Test 9 is pairing 4: home is 4 / 3 = 1 and other is 4 % 3
            // = 1. As other is not below home, away becomes 2, which steps over the home team
            // itself.
            const auto home = static_cast<std::size_t>(pairing / (teams - 1));
            const auto other = static_cast<std::size_t>(pairing % (teams - 1));
            const std::size_t away = other < home ? other : other + 1;
            // A pairing's rounds have successive numbers, so the sides are built again only when
            // the pairing changes.
            if (pairing != worker.pairing) {
                worker.pairing = pairing;
                worker.start = startingSides(run.teams[home], run.teams[away], run.matchdays);
            }
            // Play alters the state, so each Test begins from a fresh copy.
            worker.state = worker.start;
            withDraws(run, test, [&](RandomSource& random) {
                record(playTest(worker.state, random, run.tactic), home, away, worker.standings);
            });
            if (players)
                addTestPlayers(worker.state.match, worker.players[home], worker.players[away]);
        },
        run.progress);

    // Clears what the caller's vector held and gives it one entry a team before the merge.
    if (players)
        players->assign(teams, TeamPlayers{});
    for (const LeagueWorker& worker : workers) {
        for (std::size_t t = 0; t < teams; ++t)
            table.standings[t].add(worker.standings[t]);
        // Without `players` the workers' lists are empty, so the null pointer is never followed.
        for (std::size_t t = 0; t < worker.players.size(); ++t)
            (*players)[t].add(worker.players[t]);
    }
    return table;
}

} // namespace tavelorn::sim
