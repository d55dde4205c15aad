#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

namespace tavelorn {

// The one source of chance in a Test: uniform reals u in [0, 1), handed out in order.
//
// A delivery takes two or three draws, and a call through the interface for each would cost as
// much as the rest of the delivery: a source hands out its draws in blocks instead, and the
// draws of the block in hand are read inline. A source that must read its draws one at a time
// (a file, a test's script) hands out blocks of one.
class RandomSource {
public:
    virtual ~RandomSource() = default;

    double uniform() { return m_next != m_end ? *m_next++ : nextBlock(); }

    // The next two draws, in order, when they may lie in two blocks. Out of line, so that a
    // reader's first draw need not be kept through a call for the second.
    [[gnu::noinline]] std::array<double, 2> twoDraws()
    {
        const double first = uniform();
        return {first, uniform()};
    }

    // Hands out the source's draws, in the same order, from a place held in the reader itself.
    // A loop that stores into tables the compiler cannot tell apart from the source's place
    // would otherwise reload and store that place at every draw; the reader's stays in a
    // register. While a reader is out nothing else may draw from its source, unless the reader
    // has handed its place back first and takes the source's up again after.
    class Reader {
    public:
        explicit Reader(RandomSource& source) : m_source(source) { takeUp(); }
        Reader(const Reader&) = delete;
        Reader& operator=(const Reader&) = delete;
        ~Reader() { handBack(); }

        double uniform() { return m_next != m_end ? *m_next++ : nextBlock(); }
        // The next two draws, in order, with one look at the end of the block for both.
        std::array<double, 2> twoDraws()
        {
            if (m_end - m_next >= 2) [[likely]] {
                const std::array<double, 2> u{m_next[0], m_next[1]};
                m_next += 2;
                return u;
            }
            handBack();
            const std::array<double, 2> u = m_source.twoDraws();
            takeUp();
            return u;
        }
        void handBack() { m_source.m_next = m_next; }
        void takeUp()
        {
            m_next = m_source.m_next;
            m_end = m_source.m_end;
        }

    private:
        double nextBlock()
        {
            const double u = m_source.nextBlock();
            takeUp();
            return u;
        }

        RandomSource& m_source;
        const double* m_next;
        const double* m_end;
    };

protected:
    RandomSource() = default;
    RandomSource(const RandomSource&) = default;
    RandomSource& operator=(const RandomSource&) = default;

    // Returns the next draw and leaves the rest of its block, if any, in [m_next, m_end).
    virtual double nextBlock() = 0;

    const double* m_next = nullptr;
    const double* m_end = nullptr;
};

// Int(u x n): a whole number in 0..n-1 for a whole n.
inline int intOf(double u, double n)
{
    return static_cast<int>(u * n);
}

// Int(u x n) of a fresh draw from a source or a reader.
template<class Draws> int drawInt(Draws& draws, double n)
{
    return intOf(draws.uniform(), n);
}

// One step of splitmix64: advances `x` and returns a well-mixed 64-bit word of it.
inline std::uint64_t splitMix64(std::uint64_t& x)
{
    std::uint64_t z = (x += 0x9e3779b97f4a7c15ULL);
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
    return z ^ (z >> 31);
}

// The program's generator: 64-bit, seeded once at start. Its state can be read and a generator
// rebuilt from it, which then hands out the same draws as the one it was read from; the block
// in hand does not show in it.
class SeededRandom final : public RandomSource {
public:
    using State = std::array<std::uint64_t, 4>;

    explicit SeededRandom(std::uint64_t seed);
    explicit SeededRandom(const State& state);
    SeededRandom(const SeededRandom& other);
    SeededRandom& operator=(const SeededRandom& other);

    // The state a generator would have after the draws handed out so far, one at a time.
    State state() const;

private:
    // Large enough that a block's fixed costs hardly count against its draws, small enough
    // that the part of its last block a Test leaves undrawn stays cheap.
    static constexpr std::size_t kBlock = 256;

    double nextBlock() override;
    // The next block of draws from `state`, which they advance: four at a time where the
    // processor runs it (runsWide: with AVX2 and BMI2 on x86-64, with the target's own vectors
    // elsewhere), one at a time in fillPlain. The two give the same draws.
    static bool runsWide();
    static void fillWide(State& state, std::array<double, kBlock>& block);
    static void fillPlain(State& state, std::array<double, kBlock>& block);
    friend struct SeededRandomFills; // lets the tests run both
    void takeBlockPosition(const SeededRandom& other);

    State m_state{};      // after the last draw of the block in hand
    State m_blockStart{}; // before the first draw of the block in hand
    std::array<double, kBlock> m_block{};
};

} // namespace tavelorn
