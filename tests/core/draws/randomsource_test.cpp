#include "core/draws/randomsource.h"

#include <gtest/gtest.h>

#include <vector>

namespace tavelorn {
namespace {

// A reader hands out the source's draws in the source's order, across a hand-back to the
// source and across the ends of blocks.
TEST(ReaderTest, DrawsInTheSourcesOrder)
{
    SeededRandom one(7);
    std::vector<double> expected(600);
    for (double& u : expected)
        u = one.uniform();

    SeededRandom source(7);
    std::vector<double> drawn;
    {
        RandomSource::Reader reader(source);
        while (drawn.size() < expected.size()) {
            const auto [a, b] = reader.twoDraws();
            drawn.insert(drawn.end(), {a, b, reader.uniform()});
            reader.handBack();
            drawn.push_back(source.uniform());
            reader.takeUp();
        }
    }
    drawn.push_back(source.uniform());
    expected.push_back(one.uniform());
    EXPECT_EQ(drawn, expected);
}

#ifndef NDEBUG
// Debug builds stop a draw from the source while a reader holds its place, and a draw from a
// reader that has handed its place back.
TEST(ReaderDeathTest, DrawOutOfTurnFails)
{
    SeededRandom source(7);
    RandomSource::Reader reader(source);
    EXPECT_DEATH(static_cast<void>(source.uniform()), "a reader holds the place");
    reader.handBack();
    EXPECT_DEATH(static_cast<void>(reader.uniform()), "handed back");
    EXPECT_DEATH(static_cast<void>(reader.twoDraws()), "handed back");
    reader.takeUp();
}
#endif

} // namespace
} // namespace tavelorn
