#pragma once

#include "core/draws/randomsource.h"
#include "core/match/commands.h"
#include "core/match/matchstate.h"

#include <chrono>
#include <optional>
#include <vector>

namespace tavelorn {

// The player's answer to one question of the rules: the bowling position picked in the
// choose-bowler dialog, or OK or Cancel to a question in a message box.
struct Answer {
    int bowler = 0; // 1..5; 0 for an OK/Cancel answer
    bool ok = false;

    bool operator==(const Answer&) const = default;
};

// One command that makes the Test what it is, with the answers to the questions it asked in the
// order they were asked. The scorecard, like the player popup and the about box, only looks at
// the Test and is never kept; New Test and Exit end it.
struct Command {
    CommandKind kind = CommandKind::Bowl;
    int presses = 1;                // Bowl: presses of BOWL in a row
    Tactic tactic = Tactic::Normal; // Tactic: the tactic set
    std::vector<Answer> answers;

    bool operator==(const Command&) const = default;
};

// A Test as the player made it: the generator's state at START and every command since the
// match screen opened. From these and the sides the rules play the Test again, draw for draw.
struct TestLog {
    std::optional<SeededRandom::State> generator;       // none before START, or when the draws are scripted
    std::optional<std::chrono::year_month_day> started; // the day START was pressed, where known
    std::vector<Command> commands;

    bool operator==(const TestLog&) const = default;
};

} // namespace tavelorn
