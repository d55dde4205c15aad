#include "simrun.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

namespace tavelorn::sim::testing {
namespace {

std::string contents(const std::string& path)
{
    std::ifstream file(path, std::ios::binary);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

// A short Test replayed from its draws: 1948 Australia 13 and 7, 1984 West Indies 18 and 6 for
// none, with fours, sixes, a leg bye, a no-ball, a maiden, every kind of dismissal, batsmen who
// never came in, and both print jobs. The expected card was checked column by column.
TEST(SimCard, ReplayedTestPrintsTheReviewedCard)
{
    const SimRun run = simulate({"1948 aus", "1984 west", "--card", "--draws", fixture("short-test.draws")});
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.err, "");
    EXPECT_EQ(run.out, contents(fixture("short-test.card")));
}

} // namespace
} // namespace tavelorn::sim::testing
