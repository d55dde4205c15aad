#include "core/match/matchrules.h"

#include "core/draws/randomsource.h"
#include "core/match/commands.h"
#include "core/match/matchdialogs.h"

namespace tavelorn {

MatchRules::MatchRules(GameState& state, RandomSource& random, MatchDialogs& dialogs)
    : m_state(state), m_match(state.match), m_sides(state.sides), m_random(random), m_dialogs(dialogs)
{
}

void MatchRules::beginTest()
{
    if (!mayGive(m_match, CommandKind::Start))
        return;
    m_match.record.reserveFor(m_match.matchdays);
    // Side 1 always bats first: there is no toss.
    m_match.inningsno = 1;
    m_match.inningsdone = 0;
    m_match.daynbr = 1;
    m_match.dayover = 1;
    setUpInnings(1);
    m_match.stage = Stage::InPlay;
}

// Empties the Test whatever its stage; only the tactic and the match length stay, as team
// selection sets both again before the next Test.
void MatchRules::resetForNewTest()
{
    const Tactic tactic = m_match.tactic;
    const int matchdays = m_match.matchdays;
    m_state.sides = SideTables{};
    m_match = MatchState{};
    m_match.tactic = tactic;
    m_match.matchdays = matchdays;
}

bool MatchRules::newTest()
{
    if (!m_dialogs.confirm("Start a new Test?", "New Test"))
        return false;
    resetForNewTest();
    return true;
}

bool MatchRules::exitGame()
{
    return confirmExit(m_dialogs);
}

void MatchRules::clearCommentary()
{
    m_match.commentary = Commentary{};
}

MatchEvent& MatchRules::recordEvent(EventKind kind)
{
    MatchEvent& event = m_match.record.events.emplace_back();
    event.deliveries = static_cast<std::uint32_t>(m_match.record.deliveries.size());
    event.kind = kind;
    event.innings = static_cast<std::uint8_t>(m_match.inningsno);
    event.day = static_cast<std::uint8_t>(m_match.daynbr);
    return event;
}

} // namespace tavelorn
