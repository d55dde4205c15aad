/*
 * Sets up two sides and plays a Test between them by giving the match rules the commands a player
 * would. The setup functions build a state; the test object then works on it by reference, so the
 * state must outlive it. Each step either closes a finished innings or bowls.
 */
#include "core/match/automaticplay.h"

#include "core/draws/randomsource.h"
#include "core/match/commands.h"
#include "core/teams/lineup.h"
#include "core/teams/storedteams.h"

#include <array>

namespace tavelorn {

GameState startingSides(const StoredTeam& first, const StoredTeam& second, int matchdays)
{
    GameState state;
    const std::array<const StoredTeam*, kSides> picks{&first, &second};
    // Sides count from 1 but the picks from 0, so side 2 reads picks[1].
    for (int side = 1; side <= kSides; ++side) {
        const Lineup lineup = lineupOf(*picks[side - 1]);
        state.sides.sidename[side] = lineup.label;
        state.sides.sideentry[side] = std::string(picks[side - 1]->listentry);
        commitside(lineup, side, state.sides);
    }
    state.match.matchdays = matchdays;
    return state;
}

GameState storedSides(std::size_t first, std::size_t second, int matchdays)
{
    const auto teams = storedTeams();
    return startingSides(teams[first], teams[second], matchdays);
}

int AutomaticDialogs::chooseBowler(const GameState& state)
{
    return automaticBowler(m_random, state.match.curbowler);
}

AutomaticTest::AutomaticTest(GameState& state, RandomSource& random, Tactic tactic)
    : m_match(state.match), m_tactic(tactic), m_dialogs(random), m_rules(state, random, m_dialogs)
{
    m_match.tactic = tactic;
    m_rules.beginTest();
    m_match.autoplay = true;
}

AutomaticTest::~AutomaticTest()
{
    m_match.autoplay = false;
}

void AutomaticTest::press()
{
    if (!closedInnings())
        m_rules.bowl();
}

void AutomaticTest::playOn()
{
    if (!closedInnings())
        m_rules.bowlOn();
}

bool AutomaticTest::closedInnings()
{
    if (!mayGive(m_match, CommandKind::CloseInnings))
        return false;
    m_rules.closeInnings();
    // Setting up another innings resets the tactic to Normal, so this must follow the close.
    m_match.tactic = m_tactic;
    return true;
}

void playAutomaticTest(GameState& state, RandomSource& random, Tactic tactic)
{
    AutomaticTest test(state, random, tactic);
    // The last innings stops at InningsOver; one more pass closes it and brings TestOver.
    while (!test.over())
        test.playOn();
}

} // namespace tavelorn
