#pragma once

#include "app/gamestate.h"

namespace tavelorn {
class RandomSource;
}

namespace tavelorn::sim {

enum class ResultKind { InningsWin, RunsWin, WicketsWin, Draw, Tie };

// How a finished Test ended; `winner` is the winning side (1 or 2), 0 for a draw or a tie.
struct TestResult {
    ResultKind kind = ResultKind::Draw;
    int winner = 0;
};

// Read from the result as the match screen shows it. The winner is found by side, not by name,
// because two stored teams share a label and a team may play itself.
TestResult resultOf(const MatchState& match);

// Plays one automatic Test on `state`, whose sides and match length are set.
TestResult playTest(GameState& state, RandomSource& random, Tactic tactic);

} // namespace tavelorn::sim
