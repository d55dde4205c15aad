/*
 * Plays a Test in place and returns the result left in `state`.
 */
#include "running/testresult.h"

#include "core/match/automaticplay.h"

namespace tavelorn::sim {

MatchResult playTest(GameState& state, RandomSource& random, Tactic tactic)
{
    playAutomaticTest(state, random, tactic);
    return state.match.result;
}

} // namespace tavelorn::sim
