#include "core/match/matchrules.h"

#include "core/draws/randomsource.h"
#include "core/match/crease.h"
#include "core/match/matchdialogs.h"

#include <array>
#include <cassert>

// The automatic choice of a bowler and the maiden count turn on random draws: they read a table
// or select a value instead of branching, as a branch on a draw is mispredicted only once the
// draw is known. The close of an over works on the crease of the run of presses and on the state
// as the run holds it, so that their figures and its place stay in registers; the rules that
// stop play or ask the player run aside from it.

namespace tavelorn {

namespace {

// The bowler each draw picks.
constexpr std::array<int, kBowlerRange> kPicked{1, 5, 4, 4, 3, 3, 3, 2, 2, 2, 2, 1, 1, 1, 1};

// The choice after every bowler of the over just closed, for every draw. A row holds 16 entries,
// one past the draws, so that it is found with a shift.
constexpr auto kBowlerAfter = [] {
    std::array<std::array<int, 16>, kBowlers + 1> table{};
    for (std::size_t last = 0; last < table.size(); ++last) {
        for (std::size_t d = 0; d < kPicked.size(); ++d) {
            const int k = kPicked[d];
            // Never the bowler of the over just closed: the next one in the order instead.
            const int next = k == kBowlers ? 1 : k + 1;
            table[last][d] = k == static_cast<int>(last) ? next : k;
        }
    }
    return table;
}();

} // namespace

int bowlerAfter(int last, int d)
{
    return kBowlerAfter[static_cast<std::size_t>(last)][static_cast<std::size_t>(d)];
}

// The close of an over, by the press after its sixth ball: its figures, the weather and the
// day's clock, then the batsmen change ends and the next bowler is chosen. Returns false when
// stumps on the last day end the innings instead.
bool MatchRules::closeOver(MatchState& m, Crease& c, RandomSource::Reader& random)
{
    c.settleOver(m);
    c.handBackRecord(m);
    OverRecord& over = m.record.overs.emplace_back();
    over.deliveries = static_cast<std::uint32_t>(m.record.deliveries.size());
    over.number = static_cast<std::uint16_t>(m.innovrs);
    over.innings = static_cast<std::uint8_t>(m.inningsno);
    over.bowler = static_cast<std::uint8_t>(m.curbowler);
    over.runs = static_cast<std::uint8_t>(m.overruns);
    over.wickets = static_cast<std::uint8_t>(m.overwickets);
    over.day = static_cast<std::uint8_t>(m.daynbr);
    over.maiden = over.runs == 0;
    m.innovrs += 1;
    c.ball.nextOver();
    m.bowlovrs[m.curbowler] += 1;
    m.bowlmdns[m.curbowler] += over.maiden ? 1 : 0;

    // Stumps on the last day, at the close of play or when the weather ends it early: nobody
    // changes ends and nobody is asked to bowl.
    bool stumps = false;
    if (weatherTest(random)) [[unlikely]]
        c.aside(m, random, [&] { stumps = stopForWeather(); });
    else
        stumps = dayClock(m);
    c.ball.setBall(1);
    if (!stumps) {
        c.changeEnds();
        // Quick play's choice: the earlier in the bowling order, the more overs; never the
        // bowler of the over just closed.
        if (m.autoplay) [[likely]] {
            m.prevbowler = m.curbowler;
            m.curbowler = automaticBowler(random, m.prevbowler);
            c.ball.setBowler(m.curbowler);
        } else {
            c.aside(m, random, [this] { askForBowler(); });
        }
    }
    m.overruns = 0;
    m.overwickets = 0;
    c.startOver(m);
    return !stumps;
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

} // namespace tavelorn
