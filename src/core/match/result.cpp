#include "core/match/matchrules.h"

namespace tavelorn {

// Decides the Test on match totals.
void MatchRules::showResult()
{
    MatchState& m = m_match;
    const int batting = m.sidetotal[m.batside];
    const int bowling = m.sidetotal[m.bowlside];
    MatchResult& result = m.result;
    // Running out of time draws the Test whatever the totals.
    if (m.timeUp()) {
        result = {ResultKind::Draw, 0, 0};
    } else if (batting == bowling) {
        result = {ResultKind::Tie, 0, 0};
    } else if (batting > bowling) {
        result = {ResultKind::WicketsWin, m.batside, kWickets - m.wickets};
    } else {
        // Decided after three innings: the side that batted twice is still behind.
        const bool byAnInnings = m.inningsno == kInnings;
        result = {byAnInnings ? ResultKind::InningsWin : ResultKind::RunsWin, m.bowlside, bowling - batting};
    }
    MatchEvent& decided = recordEvent(EventKind::Result);
    decided.innings = static_cast<std::uint8_t>(m.inningsno - 1);
}

} // namespace tavelorn
