/*
 * Counts finished Tests into whole-number sums. playCountedTest plays a Test and adds its figures
 * to the caller's Summary, and Summary::add joins two such sums, so Tests can be counted in
 * separate parts and put together in any order.
 */
#include "summary.h"

#include "match/automaticplay.h"

namespace tavelorn::sim {

namespace {

void addFinishedTest(const MatchState& m, Summary& summary)
{
    summary.tests += 1;
    const MatchResult& result = m.result;
    // The winner is used as an index only for the three kinds of win; a draw or a tie counts for
    // neither side.
    switch (result.kind) {
    case ResultKind::InningsWin:
        summary.side[result.winner].inningsWins += 1;
        break;
    case ResultKind::RunsWin:
        summary.side[result.winner].runsWins += 1;
        break;
    case ResultKind::WicketsWin:
        summary.side[result.winner].wicketsWins += 1;
        break;
    case ResultKind::Draw:
        summary.draws += 1;
        break;
    case ResultKind::Tie:
        summary.ties += 1;
        break;
    }
    // Sides are numbered from 1, so the array has one entry more than there are sides and entry 0
    // stays unused.
    std::array<bool, kSides + 1> batted{};
    for (int inn = 1; inn <= kInnings; ++inn) {
        const InningsRecord& record = m.innings[inn];
        // A Test can end before all its innings are played, and those not begun add nothing.
        if (!record.begun())
            continue;
        summary.wickets += static_cast<std::uint64_t>(record.fowcount);
        summary.extras += static_cast<std::uint64_t>(record.inningsextras);
        // Only the first innings of each side counts here. When the sides bat in the order 1, 2,
        // 2, 1, innings 1 and 2 are counted and innings 3 and 4 are not.
        if (!batted[record.side]) {
            batted[record.side] = true;
            summary.side[record.side].firstInnings += 1;
            summary.side[record.side].firstInningsRuns += static_cast<std::uint64_t>(record.inningstotal);
        }
    }
    for (int s = 1; s <= kSides; ++s)
        summary.side[s].matchRuns += static_cast<std::uint64_t>(m.sidetotal[s]);

    summary.deliveries += m.record.deliveries.size();
    // The outcome's value is the index, so each one must be below kOutcomes.
    for (const DeliveryRecord& d : m.record.deliveries)
        ++summary.outcomes[static_cast<std::size_t>(d.outcome)];
    for (const MatchEvent& event : m.record.events)
        summary.weatherInterruptions += event.kind == EventKind::Weather ? 1 : 0;
}

} // namespace

// A figure added to Summary needs its line here too, or it is lost when sums are joined.
void Summary::add(const Summary& other)
{
    tests += other.tests;
    for (int s = 1; s <= kSides; ++s) {
        SideFigures& mine = side[s];
        const SideFigures& theirs = other.side[s];
        mine.inningsWins += theirs.inningsWins;
        mine.runsWins += theirs.runsWins;
        mine.wicketsWins += theirs.wicketsWins;
        mine.firstInningsRuns += theirs.firstInningsRuns;
        mine.firstInnings += theirs.firstInnings;
        mine.matchRuns += theirs.matchRuns;
    }
    draws += other.draws;
    ties += other.ties;
    wickets += other.wickets;
    extras += other.extras;
    deliveries += other.deliveries;
    weatherInterruptions += other.weatherInterruptions;
    for (std::size_t o = 0; o < kOutcomes; ++o)
        outcomes[o] += other.outcomes[o];
}

MatchResult playCountedTest(GameState& state, RandomSource& random, Tactic tactic, Summary& summary)
{
    // Play must come first, as the count reads the result and records it leaves in `state`.
    playAutomaticTest(state, random, tactic);
    addFinishedTest(state.match, summary);
    return state.match.result;
}

} // namespace tavelorn::sim
