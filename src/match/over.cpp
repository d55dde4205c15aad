#include "match/matchrules.h"

#include "match/matchdialogs.h"
#include "match/randomsource.h"

#include <array>
#include <cassert>

// The automatic choice of a bowler and the maiden count turn on random draws: they read a table
// or select a value instead of branching, as a branch on a draw is mispredicted only once the
// draw is known.

namespace tavelorn {

int pickedBowler(int d)
{
    static constexpr std::array<int, 15> kPicked{1, 5, 4, 4, 3, 3, 3, 2, 2, 2, 2, 1, 1, 1, 1};
    return kPicked[static_cast<std::size_t>(d)];
}

int automaticBowler(RandomSource& random, int last)
{
    const int k = pickedBowler(drawInt(random, 15));
    // Never the bowler of the over just closed: the next one in the order instead.
    const int next = k == kBowlers ? 1 : k + 1;
    return k == last ? next : k;
}

void MatchRules::endOfOver()
{
    MatchState& m = m_match;
    m.record.overs.push_back({static_cast<std::uint32_t>(m.record.deliveries.size()),
        static_cast<std::uint16_t>(m.innovrs), static_cast<std::uint8_t>(m.inningsno),
        static_cast<std::uint8_t>(m.curbowler), static_cast<std::uint8_t>(m.overruns),
        static_cast<std::uint8_t>(m.overwickets), static_cast<std::uint8_t>(m.daynbr), m.overruns == 0});
    m.innovrs += 1;
    m.bowlovrs[m.curbowler] += 1;
    m.bowlmdns[m.curbowler] += m.overruns == 0 ? 1 : 0;

    weatherTest();
    dayClock();

    // Stumps on the last day: nobody changes ends and nobody is asked to bowl.
    if (timeUp())
        return;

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
    m.curbowler = automaticBowler(m_random, m.prevbowler);
}

} // namespace tavelorn
