#include "match/randomsource.h"

#include <gtest/gtest.h>

#include <vector>

namespace tavelorn::testing {
namespace {

// xoshiro256** one draw at a time, seeded by splitmix64: the sequence the game has always drawn.
class OneAtATime {
public:
    explicit OneAtATime(std::uint64_t seed)
    {
        for (auto& word : m_s)
            word = splitMix64(seed);
    }

    double uniform()
    {
        const auto rotl = [](std::uint64_t x, int k) { return (x << k) | (x >> (64 - k)); };
        const std::uint64_t result = rotl(m_s[1] * 5, 7) * 9;
        const std::uint64_t t = m_s[1] << 17;
        m_s[2] ^= m_s[0];
        m_s[3] ^= m_s[1];
        m_s[1] ^= m_s[2];
        m_s[0] ^= m_s[3];
        m_s[2] ^= t;
        m_s[3] = rotl(m_s[3], 45);
        return static_cast<double>(result >> 11) * 0x1p-53;
    }

private:
    std::uint64_t m_s[4];
};

std::vector<double> draws(RandomSource& random, int count)
{
    std::vector<double> u;
    for (int i = 0; i < count; ++i)
        u.push_back(random.uniform());
    return u;
}

// Drawn in blocks, every seed gives the sequence drawn one at a time, across many blocks.
TEST(SeededRandom, BlocksGiveTheSequenceOfSingleDraws)
{
    for (std::uint64_t seed = 0; seed < 200; ++seed) {
        SeededRandom blocks(seed * 7919 + 1);
        OneAtATime single(seed * 7919 + 1);
        for (int i = 0; i < 1000; ++i)
            ASSERT_EQ(blocks.uniform(), single.uniform()) << "seed " << seed << " draw " << i;
    }
}

// The state read at any point, a block's first and last draws included, rebuilds a generator
// that goes on with the same draws; so does a copy.
TEST(SeededRandom, StateAndCopyGoOnWithTheSameDraws)
{
    for (const int taken : {0, 1, 63, 64, 65, 200}) {
        SeededRandom random(16);
        draws(random, taken);
        SeededRandom rebuilt(random.state());
        SeededRandom copy(random);
        SeededRandom assigned(1);
        assigned = random;
        const std::vector<double> next = draws(random, 150);
        EXPECT_EQ(draws(rebuilt, 150), next) << "after " << taken << " draws";
        EXPECT_EQ(draws(copy, 150), next) << "after " << taken << " draws";
        EXPECT_EQ(draws(assigned, 150), next) << "after " << taken << " draws";
    }
}

} // namespace
} // namespace tavelorn::testing
