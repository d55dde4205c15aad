#include "core/draws/randomsource.h"

namespace tavelorn {

namespace {

std::uint64_t rotl(std::uint64_t x, int k)
{
    return (x << k) | (x >> (64 - k));
}

// One step of xoshiro256**'s state.
void step(SeededRandom::State& s)
{
    const std::uint64_t t = s[1] << 17;
    s[2] ^= s[0];
    s[3] ^= s[1];
    s[1] ^= s[2];
    s[0] ^= s[3];
    s[2] ^= t;
    s[3] = rotl(s[3], 45);
}

// xoshiro256**'s output from the state's s1 before the step.
std::uint64_t output(std::uint64_t s1)
{
    return rotl(s1 * 5, 7) * 9;
}

// The top 53 bits as a double: always strictly below 1. They fit a signed word, whose
// conversion is one instruction where an unsigned one takes several.
double toUnit(std::uint64_t x)
{
    return static_cast<double>(static_cast<std::int64_t>(x >> 11)) * 0x1p-53;
}

// The draw of `s`, which then takes its step.
inline double drawOf(SeededRandom::State& s)
{
    const double u = toUnit(output(s[1]));
    step(s);
    return u;
}

} // namespace

// xoshiro256**, its state spread from the seed by splitmix64.
SeededRandom::SeededRandom(std::uint64_t seed)
{
    for (auto& word : m_state)
        word = splitMix64(seed);
    m_blockStart = m_state;
}

SeededRandom::SeededRandom(const State& state) : m_state(state), m_blockStart(state)
{
}

SeededRandom::SeededRandom(const SeededRandom& other)
    : RandomSource(other), m_state(other.m_state), m_blockStart(other.m_blockStart), m_block(other.m_block)
{
    takeBlockPosition(other);
}

SeededRandom& SeededRandom::operator=(const SeededRandom& other)
{
    m_state = other.m_state;
    m_blockStart = other.m_blockStart;
    m_block = other.m_block;
    takeBlockPosition(other);
    return *this;
}

// A copy reads its own block from where the other had got to.
void SeededRandom::takeBlockPosition(const SeededRandom& other)
{
    m_next = other.m_next == kNoDraws.data() ? kNoDraws.data()
                                             : m_block.data() + (other.m_next - other.m_block.data());
}

SeededRandom::State SeededRandom::state() const
{
    if (m_next == kNoDraws.data())
        return m_state;
    State s = m_blockStart;
    for (auto taken = m_next - m_block.data(); taken > 0; --taken)
        step(s);
    return s;
}

// Four draws a turn of the loop, so that its count and branch cost a quarter as much a draw; drawOf
// is inline so that the compiler writes the four out in the loop rather than calling it four times.
void SeededRandom::fill(State& state, Block block)
{
    static_assert(kBlock % 4 == 0);
    State s = state; // in registers for the whole block
    for (std::size_t i = 0; i < kBlock; i += 4) {
        block[i] = drawOf(s);
        block[i + 1] = drawOf(s);
        block[i + 2] = drawOf(s);
        block[i + 3] = drawOf(s);
    }
    state = s;
}

double SeededRandom::nextBlock()
{
    m_blockStart = m_state;
    fill(m_state, Block(m_block.data(), kBlock));
    m_next = m_block.data() + 1;
    return m_block[0];
}

} // namespace tavelorn
