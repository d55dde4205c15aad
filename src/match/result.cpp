#include "match/matchrules.h"

#include <string>

namespace tavelorn {

// Decides the Test on match totals. It reads only the match state, so running it twice for one
// close shows the same result.
void MatchRules::showResult()
{
    MatchState& m = m_match;
    const int batting = m.sidetotal[m.batside];
    const int bowling = m.sidetotal[m.bowlside];
    if (batting > bowling) {
        m.WINQTY = std::to_string(kWickets - m.wickets);
        m.WINTYPE = "Wickets";
        m.WINTEAM = m_sides.sidename[m.batside];
    }
    if (bowling > batting) {
        // The margin keeps a blank for its sign, so a plain win by runs reads "wins by  57 runs".
        m.WINTYPE = "runs";
        m.WINQTY = m.inningswin + " " + std::to_string(bowling - batting);
        m.WINTEAM = m_sides.sidename[m.bowlside];
    }
    m.resultline = m.WINTEAM + " wins by " + m.WINQTY + " " + m.WINTYPE;
    if (batting == bowling) {
        m.WINQTY.clear();
        m.WINTYPE.clear();
        m.WINTEAM.clear();
        m.resultline = "TIE";
        m.WINSBY = "TIE";
    }
    // Running out of time draws the Test whatever the totals.
    if (m.daynbr == m.matchdays + 1) {
        m.WINQTY.clear();
        m.WINTYPE.clear();
        m.WINTEAM.clear();
        m.resultline = "DRAW";
        m.WINSBY = "DRAW";
    }
    m.visible.result = true;
    m.visible.playFields = false;
}

} // namespace tavelorn
