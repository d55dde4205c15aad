#include "core/draws/randomsource.h"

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

// A block is made in two passes, so that most of its work can run on four or eight draws at
// once. The lambdas are always inlined: built for the default target, they would stay calls from
// the vector ones.
//
// Pass 1 steps the state, which goes only one step after another, and keeps each step's s1,
// the word its output is made of. Two steps on, x = s2 ^ s0 is s1 ^ (x << 17) ^ s3 of the step
// between, so it holds s1, s3 and the x of this step and the next in place of the four words.
// It hides its shift count from the compiler, which then shifts with BMI2's three-operand shift
// where there is one: a step is six instructions and the store, with no copy of a word. The
// words stay in 64-bit registers even where AVX-512 xors three at once: every step's rotate
// waits for the last one, and a rotate takes longer in a vector register.
struct HeldState {
    std::uint64_t s1, s3, x, nextX;
};

HeldState held(const SeededRandom::State& s)
{
    return {s[1], s[3], s[2] ^ s[0], s[2] ^ s[3] ^ s[1] ^ (s[1] << 17)};
}

SeededRandom::State stateOf(const HeldState& h)
{
    const std::uint64_t s0 = h.x ^ h.nextX ^ h.s3 ^ h.s1 ^ (h.s1 << 17);
    return {s0, h.s1, h.x ^ s0, h.s3};
}

template<std::size_t n>
[[gnu::always_inline]] inline void stepWords(SeededRandom::State& state, std::array<std::uint64_t, n>& words)
{
    unsigned shift = 17;
    asm("" : "+r"(shift));
    HeldState h = held(state);
    const auto oneStep = [&](std::size_t i) __attribute__((always_inline))
    {
        words[i] = h.s1;
        h.s3 = rotl(h.s3 ^ h.s1, 45);
        const std::uint64_t xAfterNext = h.s1 ^ (h.x << shift) ^ h.s3;
        h.s1 ^= h.x;
        h.x = h.nextX;
        h.nextX = xAfterNext;
    };
    unrolled(oneStep, std::make_index_sequence<n>{});
    state = stateOf(h);
}

// The vectors of four and of eight lanes.
template<std::size_t lanes> struct Lanes;
template<> struct Lanes<4> {
    using Words = std::uint64_t __attribute__((vector_size(32)));
    using SignedWords = std::int64_t __attribute__((vector_size(32)));
    using Reals = double __attribute__((vector_size(32)));
};
template<> struct Lanes<8> {
    using Words = std::uint64_t __attribute__((vector_size(64)));
    using SignedWords = std::int64_t __attribute__((vector_size(64)));
    using Reals = double __attribute__((vector_size(64)));
};

// Pass 2 in lanes: each output and its u from the words of pass 1, `lanes` at a time.
//
// Lanes of eight (AVX-512 DQ) multiply 64-bit words and turn them into reals, and u is made as
// toUnit makes it. The multipliers are hidden from the compiler, which would make each product
// a shift and an add: the multiply is one instruction, and no slower.
//
// Lanes of four (AVX2) have neither, so the compiler makes the products shifts and adds, and
// the top 53 bits of the output go into the fraction of 0.5 with the top one landing in the
// exponent: that reads 0.5 + u while the top bit is clear and 2u when it is set, and one exact
// operation gives u.
template<std::size_t lanes, std::size_t n>
[[gnu::always_inline]] inline void unitsInLanes(
    const std::array<std::uint64_t, n>& words, std::span<double, n> block)
{
    static_assert(n % lanes == 0);
    constexpr bool wordOps = lanes == 8;
    using Words = typename Lanes<lanes>::Words;
    using SignedWords = typename Lanes<lanes>::SignedWords;
    using Reals = typename Lanes<lanes>::Reals;
    Words five = Words{} + 5;
    Words nine = Words{} + 9;
    if constexpr (wordOps)
        asm("" : "+v"(five), "+v"(nine));
    const auto someUnits = [&](std::size_t i) __attribute__((always_inline))
    {
        Words word;
        std::memcpy(&word, &words[lanes * i], sizeof word);
        const Words times5 = word * five;
        const Words out = ((times5 << 7) | (times5 >> 57)) * nine;
        Reals u;
        if constexpr (wordOps) {
            u = __builtin_convertvector(reinterpret_cast<SignedWords>(out >> 11), Reals) * 0x1p-53;
        } else {
            const auto halfPlusU = reinterpret_cast<Reals>((out >> 11) | 0x3FE0000000000000ULL);
            u = reinterpret_cast<SignedWords>(out) < 0 ? halfPlusU * 0.5 : halfPlusU - 0.5;
        }
        std::memcpy(&block[lanes * i], &u, sizeof u);
    };
    unrolled(someUnits, std::make_index_sequence<n / lanes>{});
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

#if defined(__x86_64__)
bool SeededRandom::runsWider()
{
    return __builtin_cpu_supports("avx512f") && __builtin_cpu_supports("avx512dq")
        && __builtin_cpu_supports("bmi2");
}

[[gnu::target("avx512f,avx512dq,bmi2")]] void SeededRandom::fillWider(State& state, Block block)
{
    std::array<std::uint64_t, kBlock> words;
    stepWords(state, words);
    unitsInLanes<8>(words, block);
}
#endif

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
    unitsInLanes<4>(words, block);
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

void SeededRandom::fill(State& state, Block block)
{
#if defined(__x86_64__)
    if (runsWider()) {
        fillWider(state, block);
        return;
    }
#endif
    if (runsWide())
        fillWide(state, block);
    else
        fillPlain(state, block);
}

double SeededRandom::nextBlock()
{
    m_blockStart = m_state;
    fill(m_state, Block(m_block.data(), kBlock));
    m_next = m_block.data() + 1;
    return m_block[0];
}

} // namespace tavelorn
