#pragma once

#include "core/draws/randomsource.h"
#include "core/game/gamestate.h"

namespace tavelorn {

class MatchDialogs;
struct Crease;

// Bowled, lbw and caught come in 2, 1 and 4 of every 7 dismissals, close to the historical Test
// mix once run-outs and stumpings are counted as bowled.
inline constexpr int kDismissalRange = 7;

// A side this many runs or more behind on match totals after the second innings follows on.
inline constexpr int kFollowOnMargin = 200;

// The weather draw at the close of an over: one in kWeatherRange, kWeatherStops, ends the day.
inline constexpr int kWeatherRange = 600;
inline constexpr int kWeatherStops = 1;
// The cause of a stoppage: a draw in kCauseRange up to kLastBadLight is bad light, above it rain.
inline constexpr int kCauseRange = 100;
inline constexpr int kLastBadLight = 40;

// An extra's kind: a draw in kExtraRange up to kLastLegBye (51 in 100) is a leg bye, above it a
// no-ball.
inline constexpr int kExtraRange = 100;
inline constexpr int kLastLegBye = 50;

// The automatic choice of a bowler turns on a draw in kBowlerRange.
inline constexpr int kBowlerRange = 15;

// Quick play stops at the latest after the sixth ball of the kQuickPlayOvers-th over after the
// one in progress.
inline constexpr int kQuickPlayOvers = 10;

// The rules of a Test, played on the program-wide state. Each public operation is one command of
// the match screen, or for automatic play a run of them; a command whose control is hidden does
// nothing, as a hidden control cannot be clicked.
class MatchRules {
public:
    MatchRules(GameState& state, RandomSource& random, MatchDialogs& dialogs);

    void beginTest();    // START
    void bowl();         // BOWL
    void bowlOn();       // BOWL again and again until play in the innings stops
    void closeInnings(); // a click on "END OF INNINGS"
    void declare();      // menu Declare, once confirmed
    void quickPlay();    // a click on "Fall of Wickets"
    bool newTest();      // menu New Test: true when confirmed and the state is reset
    bool exitGame();     // menu Exit: true when confirmed
    void resetForNewTest();

private:
    void bowlPresses(bool onePress);
    bool closeOver(MatchState& m, Crease& c, RandomSource::Reader& random);
    void askForBowler();
    void batsmenNotOut();
    void endInningsWithBatsmenIn(InningsEnd end);
    void finishInnings(InningsEnd end);
    void closeInningsNow();
    void changeInnings();
    void setUpInnings(int side);

    bool weatherTest(RandomSource::Reader& random);
    bool stopForWeather();
    bool dayClock(MatchState& m);
    bool endOfDay();
    void showResult();

    void clearCommentary();
    InningsRecord& currentInnings() { return m_match.innings[m_match.inningsno]; }
    MatchEvent& recordEvent(EventKind kind);

    GameState& m_state;
    MatchState& m_match;
    const SideTables& m_sides;
    RandomSource& m_random;
    MatchDialogs& m_dialogs;
};

// The bowling position that the automatic choice gives after `last` (0 for none) for a draw d in
// 0..14: positions 1 to 5 get 5, 4, 3, 2 and 1 chances in 15, and `last` is never picked again.
int bowlerAfter(int last, int d);

// Quick play's choice of the next bowler after `last`, from a source or a reader.
template<class Draws> int automaticBowler(Draws& draws, int last)
{
    return bowlerAfter(last, drawInt(draws, kBowlerRange));
}

} // namespace tavelorn
