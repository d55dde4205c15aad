#include "match/randomsource.h"

namespace tavelorn {

namespace {

std::uint64_t rotl(std::uint64_t x, int k)
{
    return (x << k) | (x >> (64 - k));
}

// One step of xoshiro256**.
std::uint64_t next(SeededRandom::State& s)
{
    const std::uint64_t result = rotl(s[1] * 5, 7) * 9;
    const std::uint64_t t = s[1] << 17;
    s[2] ^= s[0];
    s[3] ^= s[1];
    s[1] ^= s[2];
    s[0] ^= s[3];
    s[2] ^= t;
    s[3] = rotl(s[3], 45);
    return result;
}

// The top 53 bits as a double: always strictly below 1. They fit a signed word, whose
// conversion is one instruction where an unsigned one takes several.
double toUnit(std::uint64_t x)
{
    return static_cast<double>(static_cast<std::int64_t>(x >> 11)) * 0x1p-53;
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
    if (other.m_next == nullptr) {
        m_next = m_end = nullptr;
        return;
    }
    m_next = m_block.data() + (other.m_next - other.m_block.data());
    m_end = m_block.data() + kBlock;
}

SeededRandom::State SeededRandom::state() const
{
    if (m_next == nullptr)
        return m_state;
    State s = m_blockStart;
    for (auto taken = m_next - m_block.data(); taken > 0; --taken)
        next(s);
    return s;
}

// Four draws a turn of the loop, so its count and branch are paid once for four.
double SeededRandom::nextBlock()
{
    m_blockStart = m_state;
    State s = m_state; // in registers for the whole block
    static_assert(kBlock % 4 == 0);
    for (std::size_t i = 0; i < kBlock; i += 4) {
        m_block[i] = toUnit(next(s));
        m_block[i + 1] = toUnit(next(s));
        m_block[i + 2] = toUnit(next(s));
        m_block[i + 3] = toUnit(next(s));
    }
    m_state = s;
    m_next = m_block.data() + 1;
    m_end = m_block.data() + kBlock;
    return m_block[0];
}

} // namespace tavelorn
