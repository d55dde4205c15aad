#include "match/randomsource.h"

namespace tavelorn {

namespace {

std::uint64_t rotl(std::uint64_t x, int k)
{
    return (x << k) | (x >> (64 - k));
}

} // namespace

// xoshiro256**, its state spread from the seed by splitmix64.
SeededRandom::SeededRandom(std::uint64_t seed)
{
    for (auto& word : m_state)
        word = splitMix64(seed);
}

std::uint64_t SeededRandom::next()
{
    const std::uint64_t result = rotl(m_state[1] * 5, 7) * 9;
    const std::uint64_t t = m_state[1] << 17;
    m_state[2] ^= m_state[0];
    m_state[3] ^= m_state[1];
    m_state[1] ^= m_state[2];
    m_state[0] ^= m_state[3];
    m_state[2] ^= t;
    m_state[3] = rotl(m_state[3], 45);
    return result;
}

// The top 53 bits as a double: always strictly below 1.
double SeededRandom::uniform()
{
    return static_cast<double>(next() >> 11) * 0x1p-53;
}

} // namespace tavelorn
