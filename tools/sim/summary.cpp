#include "summary.h"

#include "match/automaticplay.h"

namespace tavelorn::sim {

namespace {

// Watches the state after every press and every close of an innings. A press bowls a delivery
// unless stumps on the last day have been drawn; the commentary then says what it was. The
// balls faced, summed when an innings stops, count the deliveries a second way.
class DeliveryTally {
public:
    explicit DeliveryTally(Summary& summary) : m_summary(summary) {}

    void afterPress(const MatchState& m)
    {
        if (m_inningsStopped) {
            // This was the close of the innings: the next one starts in its first over.
            m_inningsStopped = false;
            m_overs = m.innovrs;
            return;
        }
        if (m.daynbr <= m.matchdays)
            ++m_summary.outcomes[static_cast<std::size_t>(m.commentary.outcome)];
        if (m.innovrs != m_overs) {
            // The press closed an over, and with it ran the weather test.
            m_overs = m.innovrs;
            if (m.weatherdraw == 1)
                ++m_summary.weatherInterruptions;
        }
        if (m.visible.endOfInnings) {
            m_inningsStopped = true;
            for (int p = 1; p <= kBatsmen; ++p)
                m_summary.deliveries += static_cast<std::uint64_t>(m.batballs[p]);
        }
    }

private:
    Summary& m_summary;
    bool m_inningsStopped = false;
    int m_overs = 1;
};

void addFinishedTest(const MatchState& m, const TestResult& result, Summary& summary)
{
    summary.tests += 1;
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
}

} // namespace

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

TestResult playCountedTest(GameState& state, RandomSource& random, Tactic tactic, Summary& summary)
{
    DeliveryTally tally(summary);
    playAutomaticTest(state, random, tactic, [&tally](const GameState& now) { tally.afterPress(now.match); });
    const TestResult result = resultOf(state.match);
    addFinishedTest(state.match, result, summary);
    return result;
}

} // namespace tavelorn::sim
