#include "core/draws/randomsource.h"
#include "core/match/automaticplay.h"
#include "support/checkedtests.h"
#include "support/testsides.h"

#include "core/teams/storedteams.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>

namespace tavelorn::testing {
namespace {

// Thousands of whole Tests between random stored teams, every tactic and match length: the
// match record holds together after every press, and every Test ends with a result.
TEST(AutomaticPlay, InvariantsHoldAfterEveryPress)
{
    playCheckedTests(0, 3000);
}

// The same seed plays the same Test.
TEST(AutomaticPlay, SameSeedSameTest)
{
    GameState a = storedSides(3, 15, 5);
    GameState b = a;
    SeededRandom ra(42);
    SeededRandom rb(42);
    playAutomaticTest(a, ra);
    playAutomaticTest(b, rb);
    EXPECT_TRUE(a == b);
}

// A copied record has room only for what it holds, so the Test played on in it must find more
// room as it goes, in the middle of an over and at its close. It plays the same Test as one
// with the room of the longest Test taken at the start.
TEST(AutomaticPlay, RecordTakesMoreRoomAsNeeded)
{
    for (const std::uint64_t seed : {3, 8, 21}) {
        GameState roomy = storedSides(2, 9, 5);
        GameState tight = roomy;
        SeededRandom roomyRandom(seed);
        SeededRandom tightRandom(seed);
        playAutomaticTest(roomy, roomyRandom);
        {
            AutomaticTest test(tight, tightRandom, Tactic::Normal);
            for (int press = 1; !test.over(); ++press) {
                if (press % 97 == 0)
                    tight.match.record = MatchRecord(tight.match.record);
                test.press();
            }
        }
        EXPECT_TRUE(tight == roomy) << "seed " << seed;
    }
}

// Playing on through a run of presses gives the same Test, press for press, as pressing one at a
// time: the same state at every close of an innings and at the end, and the generator at the
// same draw. Every tactic and match length, the unlimited one included.
TEST(AutomaticPlay, RunOfPressesPlaysAsPressesOneAtATime)
{
    for (std::uint64_t seed = 1; seed <= 200; ++seed) {
        const auto first = static_cast<std::size_t>(seed % kStoredTeamCount);
        const auto second = static_cast<std::size_t>((seed * 7 + 3) % kStoredTeamCount);
        const int days = std::array{3, 4, 5, kNoLimitDays}[seed % 4];
        const auto tactic = static_cast<Tactic>(seed % 3 + 1);
        GameState pressed = storedSides(first, second, days);
        GameState played = pressed;
        SeededRandom pressedRandom(seed);
        SeededRandom playedRandom(seed);
        AutomaticTest onePress(pressed, pressedRandom, tactic);
        AutomaticTest run(played, playedRandom, tactic);
        while (!run.over()) {
            run.playOn();
            while (pressed.match.stage != played.match.stage && !onePress.over())
                onePress.press();
            ASSERT_TRUE(pressed == played) << "seed " << seed;
            ASSERT_EQ(pressedRandom.state(), playedRandom.state()) << "seed " << seed;
        }
        EXPECT_TRUE(onePress.over());
    }
}

} // namespace
} // namespace tavelorn::testing
