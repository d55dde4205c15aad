#include "match/automaticplay.h"
#include "match/randomsource.h"
#include "support/checkedtests.h"
#include "support/testsides.h"

#include <gtest/gtest.h>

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

} // namespace
} // namespace tavelorn::testing
