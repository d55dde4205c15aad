/*
 * Sets up two sides and plays a Test through MatchRules without a user. startingSides commits both
 * lineups to a fresh state; playAutomaticTest then presses on, bowling or closing an innings,
 * until the end of the Test shows. Questions from the rules go to AutomaticDialogs, which draws
 * from the same random source as the play.
 */
#include "match/automaticplay.h"

#include "match/matchdialogs.h"
#include "match/matchrules.h"
#include "match/randomsource.h"
#include "teams/lineup.h"
#include "teams/storedteams.h"

#include <array>

namespace tavelorn {

namespace {

// Answers the rules as nobody at the screen would: the opening bowler by the automatic choice,
// the weather acknowledged, no question ever answered yes.
class AutomaticDialogs final : public MatchDialogs {
public:
    explicit AutomaticDialogs(RandomSource& random) : m_random(random) {}

    int chooseBowler(const GameState& state) override
    {
        return automaticBowler(m_random, state.match.curbowler);
    }
    void announceWeather(WeatherCause) override {}
    bool confirm(const std::string&, const std::string&) override { return false; }

private:
    RandomSource& m_random;
};

} // namespace

GameState startingSides(const StoredTeam& first, const StoredTeam& second, int matchdays)
{
    GameState state;
    const std::array<const StoredTeam*, kSides> picks{&first, &second};
    // Sides count from 1 in the state, the picks from 0.
    for (int side = 1; side <= kSides; ++side) {
        const Lineup lineup = lineupOf(*picks[side - 1]);
        state.sides.sidename[side] = lineup.label;
        commitside(lineup, side, state.sides);
    }
    state.match.matchdays = matchdays;
    return state;
}

GameState storedSides(std::size_t first, std::size_t second, int matchdays)
{
    // The positions are not checked, so both must be below kStoredTeamCount.
    const auto teams = storedTeams();
    return startingSides(teams[first], teams[second], matchdays);
}

void playAutomaticTest(GameState& state, RandomSource& random, Tactic tactic,
    const std::function<void(const GameState&)>& afterPress)
{
    // Declared before the rules that refer to it, so it is destroyed after them.
    AutomaticDialogs dialogs(random);
    MatchRules rules(state, random, dialogs);
    MatchState& m = state.match;
    m.tactic = tactic;
    rules.beginTest();
    m.autoplay = true;
    while (!m.visible.endOfTest) {
        if (m.visible.endOfInnings) {
            rules.closeInnings();
            m.tactic = tactic;
        } else {
            rules.bowl();
        }
        // Calling an empty std::function would throw.
        if (afterPress)
            afterPress(state);
    }
    m.autoplay = false;
}

} // namespace tavelorn
