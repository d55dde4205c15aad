#include "match/randomsource.h"

#include <cstring>
#include <utility>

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

// f(0), f(1) ... written out: no loop count or branch to pay.
template<class F, std::size_t... i>
[[gnu::always_inline]] inline void unrolled(const F& f, std::index_sequence<i...>)
{
    (f(i), ...);
}

// A block is made in two passes, so that most of its work can run on four draws at once. The
// lambdas are always inlined: built for the default target, they would stay calls from the AVX2
// one.
//
// Pass 1 steps the state, which goes only one step after another, and keeps each step's s1,
// the word its output is made of. It holds x = s2 ^ s0 in place of s2 (the one way s2 is read)
// and hides its shift count from the compiler, which then shifts with BMI2's three-operand
// shift where there is one: a step is seven instructions and the store, with no copy of a word.
template<std::size_t n>
[[gnu::always_inline]] inline void stepWords(SeededRandom::State& state, std::array<std::uint64_t, n>& words)
{
    unsigned shift = 17;
    asm("" : "+r"(shift));
    auto [s0, s1, x, s3] = state;
    x ^= s0;
    const auto oneStep = [&](std::size_t i) __attribute__((always_inline))
    {
        words[i] = s1;
        const std::uint64_t y = s3 ^ s1;
        s0 ^= y;
        const std::uint64_t nextX = x ^ (s1 << shift) ^ s0;
        s1 ^= x;
        x = nextX;
        s3 = rotl(y, 45);
    };
    unrolled(oneStep, std::make_index_sequence<n>{});
    state = {s0, s1, x ^ s0, s3};
}

using Words = std::uint64_t __attribute__((vector_size(32)));
using SignedWords = std::int64_t __attribute__((vector_size(32)));
using Reals = double __attribute__((vector_size(32)));

// Pass 2 in lanes of four: each output and its u from the words of pass 1. The lanes have no
// 64-bit multiply, so the compiler makes the products shifts and adds, and no 64-bit conversion
// to a real, so the top 53 bits of the output go into the fraction of 0.5 with the top one
// landing in the exponent: that reads 0.5 + u while the top bit is clear and 2u when it is set,
// and one exact operation gives u.
template<std::size_t n>
[[gnu::always_inline]] inline void unitsInLanes(
    const std::array<std::uint64_t, n>& words, std::span<double, n> block)
{
    static_assert(n % 4 == 0);
    const auto fourUnits = [&](std::size_t i) __attribute__((always_inline))
    {
        Words word;
        std::memcpy(&word, &words[4 * i], sizeof word);
        const Words times5 = word * 5;
        const Words out = ((times5 << 7) | (times5 >> 57)) * 9;
        const auto halfPlusU = reinterpret_cast<Reals>((out >> 11) | 0x3FE0000000000000ULL);
        const Reals u = reinterpret_cast<SignedWords>(out) < 0 ? halfPlusU * 0.5 : halfPlusU - 0.5;
        std::memcpy(&block[4 * i], &u, sizeof u);
    };
    unrolled(fourUnits, std::make_index_sequence<n / 4>{});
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

bool SeededRandom::runsWide()
{
#if defined(__x86_64__)
    return __builtin_cpu_supports("avx2") && __builtin_cpu_supports("bmi2");
#else
    return true;
#endif
}

#if defined(__x86_64__)
[[gnu::target("avx2,bmi2")]]
#endif
void SeededRandom::fillWide(State& state, Block block)
{
    std::array<std::uint64_t, kBlock> words;
    stepWords(state, words);
    unitsInLanes(words, block);
}

// In one pass, four draws a turn of the loop: one draw at a time, the words of pass 1 would only
// go through memory.
void SeededRandom::fillPlain(State& state, Block block)
{
    State s = state; // in registers for the whole block
    for (std::size_t i = 0; i < kBlock; i += 4) {
        const auto oneDraw = [&](std::size_t j) {
            block[i + j] = toUnit(output(s[1]));
            step(s);
        };
        unrolled(oneDraw, std::make_index_sequence<4>{});
    }
    state = s;
}

double SeededRandom::nextBlock()
{
    m_blockStart = m_state;
    const Block block(m_block.data(), kBlock);
    if (runsWide())
        fillWide(m_state, block);
    else
        fillPlain(m_state, block);
    m_next = m_block.data() + 1;
    return m_block[0];
}

} // namespace tavelorn
