#pragma once

#include "core/game/gamestate.h"
#include "core/match/matchdialogs.h"
#include "core/match/matchrules.h"

#include <cstddef>

namespace tavelorn {

class RandomSource;
struct StoredTeam;

// The state a Test starts from: `first` and `second` committed as sides 1 and 2, in the order
// they are held, for a Test of `matchdays` days.
GameState startingSides(const StoredTeam& first, const StoredTeam& second, int matchdays);

// The same for the stored teams at list positions `first` and `second` (from 0).
GameState storedSides(std::size_t first, std::size_t second, int matchdays);

// Answers the rules as nobody at the screen would: the opening bowler by the automatic choice,
// the weather acknowledged, no question ever answered yes.
class AutomaticDialogs final : public MatchDialogs {
public:
    explicit AutomaticDialogs(RandomSource& random) : m_random(random) {}

    int chooseBowler(const GameState& state) override;
    void announceWeather(WeatherCause) override {}
    bool confirm(const std::string&, const std::string&) override { return false; }

private:
    RandomSource& m_random;
};

// A Test played with nobody at the screen, one press at a time: the sides and the match length
// must be set in `state`. Every bowler, openers included, is picked by quick play's automatic
// choice, every innings is closed as soon as it ends, nobody declares, and `tactic` is taken up
// at the start of every innings. START is pressed on construction.
class AutomaticTest {
public:
    AutomaticTest(GameState& state, RandomSource& random, Tactic tactic);
    ~AutomaticTest();

    bool over() const { return m_match.stage == Stage::TestOver; }
    // One press of BOWL, or the close of an innings that has ended.
    void press();
    // The presses of BOWL until play in the innings stops, or the close of an innings that has
    // ended.
    void playOn();

private:
    // Closes an innings that has ended and takes the tactic up for the next; false when play is
    // on.
    bool closedInnings();

    MatchState& m_match;
    Tactic m_tactic;
    AutomaticDialogs m_dialogs;
    MatchRules m_rules;
};

// Plays a whole automatic Test; returns when "End of Test" shows.
void playAutomaticTest(GameState& state, RandomSource& random, Tactic tactic = Tactic::Normal);

} // namespace tavelorn
