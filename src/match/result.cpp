#include "match/matchrules.h"

#include <string>

namespace tavelorn {

// Decides the Test on match totals.
void MatchRules::showResult()
{
    MatchState& m = m_match;
    const int batting = m.sidetotal[m.batside];
    const int bowling = m.sidetotal[m.bowlside];
    // Running out of time draws the Test whatever the totals.
    if (timeUp() || batting == bowling) {
        m.WINQTY.clear();
        m.WINTYPE.clear();
        m.WINTEAM.clear();
        m.WINSBY = timeUp() ? "DRAW" : "TIE";
        m.resultline = m.WINSBY;
    } else {
        if (batting > bowling) {
            m.WINQTY = std::to_string(kWickets - m.wickets);
            m.WINTYPE = "Wickets";
            m.WINTEAM = m_sides.sidename[m.batside];
        } else {
            // The margin keeps a blank for its sign, so a plain win by runs reads "wins by  57 runs".
            m.WINTYPE = "runs";
            m.WINQTY = m.inningswin + " " + std::to_string(bowling - batting);
            m.WINTEAM = m_sides.sidename[m.bowlside];
        }
        m.resultline = m.WINTEAM + " wins by " + m.WINQTY + " " + m.WINTYPE;
    }
    m.visible.result = true;
    m.visible.playFields = false;
}

} // namespace tavelorn
