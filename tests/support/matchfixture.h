#pragma once

#include "core/match/matchrules.h"
#include "scripteddialogs.h"
#include "scriptedrandom.h"
#include "testsides.h"

#include <gtest/gtest.h>

namespace tavelorn::testing {

// A Test begun between the two test sides, with bowler 1 opening, and helpers that script whole
// deliveries by the numbers the rules draw.
class MatchFixture : public ::testing::Test {
protected:
    explicit MatchFixture(int batavg = 40, int bowlavg = 30) : state(testSides(batavg, bowlavg)) {}

    void SetUp() override
    {
        dialogs.bowlers = {1};
        rules.beginTest();
    }

    void TearDown() override
    {
        EXPECT_TRUE(random.exhausted()) << "scripted draws left unused";
        EXPECT_EQ(random.faults, std::vector<std::string>{});
        EXPECT_EQ(dialogs.faults, std::vector<std::string>{});
    }

    double wicketRange() const;
    int runsRange() const;

    // One press of BOWL that scores r (the runs draw, before mapping); x is the extras draw.
    void score(int r, int x = -1);
    // One press of BOWL that takes a wicket: k the dismissal draw (1..7), c the catcher (1..11).
    void wicket(int k, int c = 0);
    // Presses that score nothing until the over's sixth ball has been bowled.
    void dotsToEndOfOver();
    // The press that closes the over: no weather, the bowler chosen by hand.
    void closeOver(int nextBowler, int weather = 0);
    // Closes the over once its sixth ball is bowled, bowlers 1 and 2 taking turns.
    void closeOverIfDone();
    // Ten wickets, each bowled first ball it can be, the overs closed by hand: all out.
    void bowlOut();

    GameState state;
    ScriptedRandom random;
    ScriptedDialogs dialogs;
    MatchRules rules{state, random, dialogs};
    MatchState& m = state.match;
};

} // namespace tavelorn::testing
