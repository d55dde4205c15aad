/*
 * Checks mayGive against a table of match situations in both directions: a command the row lists
 * must be allowed, and one it leaves out must be refused. Each row runs as its own test on a fresh
 * match.
 */
#include "core/match/commands.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <vector>

namespace tavelorn {
namespace {

// Kept by hand: a kind missing here is never asked about, even if a row lists it.
constexpr CommandKind kEveryCommand[] = {CommandKind::Start, CommandKind::Bowl, CommandKind::CloseInnings,
    CommandKind::Declare, CommandKind::QuickPlay, CommandKind::Tactic, CommandKind::Scorecard};

struct SituationCase {
    const char* situation;
    Stage stage;
    int wickets;
    std::vector<CommandKind> mayGive; // every other command does nothing

    // GoogleTest finds this by argument-dependent lookup and names the row in failure messages.
    friend void PrintTo(const SituationCase& c, std::ostream* os) { *os << c.situation; }
};

class CommandsTest : public ::testing::TestWithParam<SituationCase> {};

TEST_P(CommandsTest, OnlyTheCommandsOfTheMomentMayBeGiven)
{
    const SituationCase& c = GetParam();
    MatchState match;
    // Only stage and wickets are set; other fields keep their defaults in every row.
    match.stage = c.stage;
    match.wickets = c.wickets;
    for (const CommandKind kind : kEveryCommand) {
        // With InningsOver, QuickPlay is found at 4 wickets but not at 10, so there false is
        // expected.
        const bool expected = std::find(c.mayGive.begin(), c.mayGive.end(), kind) != c.mayGive.end();
        EXPECT_EQ(mayGive(match, kind), expected) << commandName(kind);
    }
}

using enum CommandKind;

// clang-format off
INSTANTIATE_TEST_SUITE_P(Stages, CommandsTest, ::testing::Values(
    SituationCase{"screen opened", Stage::BeforeStart, 0, {Start, Tactic}},
    SituationCase{"first ball to come", Stage::InPlay, 0, {Bowl, Declare, QuickPlay, Tactic}},
    SituationCase{"nine down", Stage::InPlay, 9, {Bowl, Declare, QuickPlay, Tactic}},
    SituationCase{"target passed or stumps, wickets in hand", Stage::InningsOver, 4,
        {CloseInnings, QuickPlay, Tactic}},
    SituationCase{"after the tenth wicket", Stage::InningsOver, 10, {CloseInnings, Tactic}},
    SituationCase{"Test over, the last side all out", Stage::TestOver, 10, {Scorecard, Tactic}},
    SituationCase{"Test over, declared or drawn", Stage::TestOver, 3, {Scorecard, Tactic}}));
// clang-format on

} // namespace
} // namespace tavelorn
