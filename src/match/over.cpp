#include "match/matchrules.h"

#include "match/matchdialogs.h"
#include "match/randomsource.h"

#include <cassert>

namespace tavelorn {

int pickedBowler(int d)
{
    if (d == 1)
        return 5;
    if (d == 2 || d == 3)
        return 4;
    if (d >= 4 && d <= 6)
        return 3;
    if (d >= 7 && d <= 10)
        return 2;
    return 1; // 0 and 11 to 14
}

void MatchRules::endOfOver()
{
    MatchState& m = m_match;
    m.innovrs += 1;
    m.bowlovrs[m.curbowler] += 1;
    if (m.overruns == 0)
        m.bowlmdns[m.curbowler] += 1;

    weatherTest();
    dayClock();

    // Stumps on the last day: nobody changes ends and nobody is asked to bowl.
    if (timeUp()) {
        m.visible.dayFields = false;
        return;
    }

    changeEnds();
    if (m.autoplay)
        pickBowler();
    else
        askForBowler();
}

// The player picks the bowler; the press that closed the over then bowls nothing.
void MatchRules::askForBowler()
{
    MatchState& m = m_match;
    m.bowlerchosen = true;
    m.innball = 0;
    clearCommentary();
    const int k = m_dialogs.chooseBowler(m_state);
    assert(k >= 1 && k <= kBowlers && k != m.curbowler);
    m.prevbowler = m.curbowler;
    m.curbowler = k;
}

// Quick play's choice: the earlier in the bowling order, the more overs; never the bowler of
// the over just closed.
void MatchRules::pickBowler()
{
    MatchState& m = m_match;
    m.prevbowler = m.curbowler;
    m.curbowler = pickedBowler(drawInt(m_random, 15));
    if (m.curbowler == m.prevbowler)
        m.curbowler = m.curbowler == kBowlers ? 1 : m.curbowler + 1;
}

// The next man in takes strike; the non-striker stays where he is.
void MatchRules::nextBatsman()
{
    MatchState& m = m_match;
    m.batstat[m.striker] = BatStat::Out;
    for (int p = 1; p <= kBatsmen; ++p) {
        if (m.batstat[p] == BatStat::None) {
            m.striker = p;
            m.batstat[p] = BatStat::Bat;
            return;
        }
    }
}

} // namespace tavelorn
