/*
 * Plays Tests and reduces each finished match to whole-number counts. playCountedTest plays on the
 * caller's state, then addFinishedTest reads the result, the innings cards and the delivery record
 * into the Summary. Summaries filled apart are joined by Summary::add, which only sums, so their
 * order does not matter.
 */
#include "reports/summary.h"

#include "core/match/automaticplay.h"

#include <array>
#include <cstdint>
#include <vector>

namespace tavelorn::sim {

namespace {

// The deliveries by outcome, four to a turn of the loop: this is the one pass of a run over every
// delivery, and with link-time optimisation GCC drops an unroll pragma.
void countOutcomes(
    const RecordList<DeliveryRecord>& deliveries, std::array<std::uint64_t, kOutcomes>& outcomes)
{
    // The outcome's value is the index, so Caught must stay the last enumerator: kOutcomes is
    // sized from it.
    const auto count
        = [&outcomes](const DeliveryRecord& d) { ++outcomes[static_cast<std::size_t>(d.outcome)]; };
    std::size_t i = 0;
    // With 10 deliveries this loop takes 0 to 7 in two turns and the next loop takes 8 and 9.
    for (; i + 4 <= deliveries.size(); i += 4) {
        count(deliveries[i]);
        count(deliveries[i + 1]);
        count(deliveries[i + 2]);
        count(deliveries[i + 3]);
    }
    for (; i < deliveries.size(); ++i)
        count(deliveries[i]);
}

void addFinishedTest(const MatchState& m, Summary& summary)
{
    summary.tests += 1;
    const MatchResult& result = m.result;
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
    // The innings are walked in order, so the first one begun by a side is its first innings. If
    // side 2 bats second and third, only the second innings enters its first-innings sums. An
    // innings begun but not completed counts as well.
    std::array<bool, kSides + 1> batted{};
    for (int inn = 1; inn <= kInnings; ++inn) {
        const InningsRecord& record = m.innings[inn];
        if (!record.begun())
            continue;
        summary.wickets += static_cast<std::uint64_t>(record.fowcount);
        summary.extras += static_cast<std::uint64_t>(record.inningsextras);
        if (!batted[record.side]) {
            batted[record.side] = true;
            summary.side[record.side].firstInnings += 1;
            summary.side[record.side].firstInningsRuns += static_cast<std::uint64_t>(record.inningstotal);
        }
    }
    for (int s = 1; s <= kSides; ++s)
        summary.side[s].matchRuns += static_cast<std::uint64_t>(m.sidetotal[s]);

    summary.deliveries += m.record.deliveries.size();
    countOutcomes(m.record.deliveries, summary.outcomes);
    for (const MatchEvent& event : m.record.events)
        summary.weatherInterruptions += event.kind == EventKind::Weather ? 1 : 0;
}

} // namespace

// Each field of Summary must be added here, or its figures from `other` are lost.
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

// The finished Test stays in `state`, so a caller can still read its cards and record before the
// next Test is set up.
MatchResult playCountedTest(GameState& state, RandomSource& random, Tactic tactic, Summary& summary)
{
    playAutomaticTest(state, random, tactic);
    addFinishedTest(state.match, summary);
    return state.match.result;
}

} // namespace tavelorn::sim
