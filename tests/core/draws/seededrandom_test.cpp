#include "core/draws/randomsource.h"

#include <gtest/gtest.h>

#include <bit>
#include <vector>

namespace tavelorn {

// A block filled straight from a state.
struct SeededRandomFill {
    using Block = std::array<double, SeededRandom::kBlock>;

    static void fill(SeededRandom::State& state, Block& block) { SeededRandom::fill(state, block); }
};

namespace testing {
namespace {

using Block = SeededRandomFill::Block;
constexpr std::size_t kBlockSize = std::tuple_size_v<Block>;

// xoshiro256** one draw at a time, seeded by splitmix64: the sequence the game has always drawn.
class OneAtATime {
public:
    explicit OneAtATime(std::uint64_t seed)
    {
        for (auto& word : m_s)
            word = splitMix64(seed);
    }

    SeededRandom::State state() const { return m_s; }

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
    SeededRandom::State m_s;
};

std::vector<double> draws(RandomSource& random, std::size_t count)
{
    std::vector<double> u;
    for (std::size_t i = 0; i < count; ++i)
        u.push_back(random.uniform());
    return u;
}

// Drawn in blocks, every seed gives the sequence drawn one at a time, across many blocks.
TEST(SeededRandom, BlocksGiveTheSequenceOfSingleDraws)
{
    for (std::uint64_t seed = 0; seed < 200; ++seed) {
        SeededRandom blocks(seed * 7919 + 1);
        OneAtATime single(seed * 7919 + 1);
        for (std::size_t i = 0; i < 4 * kBlockSize + 10; ++i)
            ASSERT_EQ(blocks.uniform(), single.uniform()) << "seed " << seed << " draw " << i;
    }
}

// The state read at any point, a block's first and last draws included, rebuilds a generator
// that goes on with the same draws; so does a copy.
TEST(SeededRandom, StateAndCopyGoOnWithTheSameDraws)
{
    for (const std::size_t taken :
        {std::size_t{0}, std::size_t{1}, kBlockSize - 1, kBlockSize, kBlockSize + 1, 3 * kBlockSize + 7}) {
        SeededRandom random(16);
        draws(random, taken);
        SeededRandom rebuilt(random.state());
        SeededRandom copy(random);
        SeededRandom assigned(1);
        assigned = random;
        const std::vector<double> next = draws(random, kBlockSize + 10);
        EXPECT_EQ(draws(rebuilt, kBlockSize + 10), next) << "after " << taken << " draws";
        EXPECT_EQ(draws(copy, kBlockSize + 10), next) << "after " << taken << " draws";
        EXPECT_EQ(draws(assigned, kBlockSize + 10), next) << "after " << taken << " draws";
    }
}

// A filled block holds, bit for bit, the draws of single steps, and leaves their state.
TEST(SeededRandom, FillGivesTheDrawsAndStateOfSingleSteps)
{
    for (std::uint64_t seed = 0; seed < 100; ++seed) {
        OneAtATime single(seed * 104729 + 3);
        SeededRandom::State state = single.state();
        for (int block = 0; block < 8; ++block) {
            Block u;
            SeededRandomFill::fill(state, u);
            for (std::size_t i = 0; i < u.size(); ++i)
                ASSERT_EQ(std::bit_cast<std::uint64_t>(u[i]), std::bit_cast<std::uint64_t>(single.uniform()))
                    << "seed " << seed << " block " << block << " draw " << i;
            ASSERT_EQ(state, single.state()) << "seed " << seed << " block " << block;
        }
    }
}

// The outputs at the edges of the conversion to u, each made the block's first by a state
// whose s1 gives it, come out exactly: zero, the low bits dropped, either side of the top bit.
TEST(SeededRandom, FillTurnsEdgeOutputsIntoExactDraws)
{
    struct Case {
        std::uint64_t output;
        double u;
    };
    const Case cases[] = {
        {0, 0.0},
        {0x7FF, 0.0},
        {0x800, 0x1p-53},
        {0x7FFFFFFFFFFFFFFF, 0.5 - 0x1p-53},
        {0x8000000000000000, 0.5},
        {0x80000000000007FF, 0.5},
        {0x8000000000000800, 0.5 + 0x1p-53},
        {0xFFFFFFFFFFFFFFFF, 1.0 - 0x1p-53},
    };
    // output = rotl(s1 * 5, 7) * 9, undone with the inverses of 5 and 9 modulo 2^64.
    const auto s1Giving = [](std::uint64_t output) {
        const std::uint64_t rotated = output * 0x8E38E38E38E38E39;
        return ((rotated >> 7) | (rotated << 57)) * 0xCCCCCCCCCCCCCCCD;
    };
    for (const Case& c : cases) {
        SeededRandom::State state{1, s1Giving(c.output), 2, 3};
        Block u;
        SeededRandomFill::fill(state, u);
        EXPECT_EQ(std::bit_cast<std::uint64_t>(u[0]), std::bit_cast<std::uint64_t>(c.u))
            << "output " << std::hex << c.output;
    }
}

} // namespace
} // namespace testing
} // namespace tavelorn
