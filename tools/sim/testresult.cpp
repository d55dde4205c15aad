#include "testresult.h"

#include "match/automaticplay.h"
#include "teams/lineup.h"
#include "teams/storedteams.h"

namespace tavelorn::sim {

TestResult resultOf(const MatchState& match)
{
    if (match.resultline == "DRAW")
        return {ResultKind::Draw, 0};
    if (match.resultline == "TIE")
        return {ResultKind::Tie, 0};
    // The side batting last wins by wickets when it passes the other's total; otherwise the
    // bowling side wins by runs, or by an innings when the fourth innings was never needed.
    if (match.WINTYPE == "Wickets")
        return {ResultKind::WicketsWin, match.batside};
    return {match.inningswin.empty() ? ResultKind::RunsWin : ResultKind::InningsWin, match.bowlside};
}

TestResult playTest(GameState& state, RandomSource& random, Tactic tactic)
{
    playAutomaticTest(state, random, tactic);
    return resultOf(state.match);
}

} // namespace tavelorn::sim
