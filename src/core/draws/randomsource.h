#pragma once

#include <algorithm>
#include <array>
#include <bit>
#include <cassert>
#include <cstddef>
#include <cstdint>
#include <span>

namespace tavelorn {

// The one source of chance in a Test: uniform reals u in [0, 1), handed out in order.
//
// A delivery takes two or three draws, and a call through the interface for each would cost as
// much as the rest of the delivery: a source hands out its draws in blocks instead, and the
// draws of the block in hand are read inline. A block ends in two marks, values no draw can
// take, so that a draw read is its own test of the block's end: no place of the end need be
// kept and compared. A source that must read its draws one at a time (a file, a test's script)
// hands out blocks of one, which leave the marks alone in hand.
class RandomSource {
public:
    virtual ~RandomSource() = default;

    double uniform()
    {
        assertInHand(false);
        return drawAt(m_next, [this] { return nextBlock(); });
    }

    // Hands out the source's draws, in the same order, from a place held in the reader itself.
    // A loop that stores into tables the compiler cannot tell apart from the source's place
    // would otherwise reload and store that place at every draw; the reader's stays in a
    // register. While a reader is out nothing else may draw from its source, unless the reader
    // has handed its place back first and takes the source's up again after; nor may the reader
    // draw while its place is handed back. Debug builds check both.
    class Reader {
    public:
        explicit Reader(RandomSource& source) : m_source(source) { takeUp(); }
        Reader(const Reader&) = delete;
        Reader& operator=(const Reader&) = delete;
        // A reader that goes with its place handed back, as when a rule run between a hand-back
        // and a take-up throws, leaves the source's place as the source has it.
        ~Reader()
        {
            if (m_next != nullptr)
                handBack();
        }

        double uniform()
        {
            m_source.assertInHand(true);
            return drawAt(m_next, [this] { return nextBlock(); });
        }
        // The next two draws, in order, with one look at the end of the block for both: the
        // marks come together, so a draw in second place has one before it.
        std::array<double, 2> twoDraws()
        {
            m_source.assertInHand(true);
            const std::array<double, 2> u{m_next[0], m_next[1]};
            if (isDraw(u[1])) [[likely]] {
                m_next += 2;
                return u;
            }
            handBack();
            const std::array<double, 2> across = m_source.twoDraws();
            takeUp();
            return across;
        }
        void handBack()
        {
            m_source.assertInHand(true);
            m_source.m_next = m_next;
            m_next = nullptr;
            m_source.setInHand(false);
        }
        void takeUp()
        {
            m_source.assertInHand(false);
            m_next = m_source.m_next;
            m_source.setInHand(true);
        }

    private:
        double nextBlock()
        {
            const double u = m_source.nextBlock();
            m_next = m_source.m_next;
            return u;
        }

        RandomSource& m_source;
        const double* m_next;
    };

protected:
    RandomSource() = default;
    RandomSource(const RandomSource&) = default;
    RandomSource& operator=(const RandomSource&) = default;

    // The two values that end a block: a draw is never below 0. The sign is read as the sign of a
    // whole number, which needs no constant to compare with.
    static constexpr double kEndMark = -1.0;
    static bool isDraw(double u) { return std::bit_cast<std::int64_t>(u) >= 0; }
    static constexpr std::array<double, 2> kNoDraws{kEndMark, kEndMark};

    // The draw at `next`, which then moves past it; at a block's marks, the first draw that
    // `nextBlock` hands out instead.
    template<class NextBlock>
    [[gnu::always_inline]] static double drawAt(const double*& next, const NextBlock& nextBlock)
    {
        const double u = *next;
        if (isDraw(u)) [[likely]] {
            ++next;
            return u;
        }
        return nextBlock();
    }

    // The next two draws, in order, when they may lie in two blocks: a reader's way across a
    // block's end. Out of line, so that the reader's first draw need not be kept through a call
    // for the second.
    [[gnu::noinline]] std::array<double, 2> twoDraws()
    {
        const double first = uniform();
        return {first, uniform()};
    }

    // Returns the next draw and leaves the rest of its block, if any, from m_next up to its marks.
    virtual double nextBlock() = 0;

    const double* m_next = kNoDraws.data();

private:
    // Whether a reader holds the source's place, in debug builds.
#ifndef NDEBUG
    void assertInHand(bool inHand) const
    {
        assert(m_inHand == inHand
            && (inHand ? "the reader's place is handed back" : "a reader holds the place"));
    }
    void setInHand(bool inHand)
    {
        m_inHand = inHand;
    }
    bool m_inHand = false;
#else
    void assertInHand(bool) const
    {
    }
    void setInHand(bool)
    {
    }
#endif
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
    // Fills `block` with the next draws from `state`, which they advance.
    using Block = std::span<double, kBlock>;
    static void fill(State& state, Block block);
    friend struct SeededRandomFill; // lets the tests fill a block from a state
    void takeBlockPosition(const SeededRandom& other);

    State m_state{};      // after the last draw of the block in hand
    State m_blockStart{}; // before the first draw of the block in hand
    std::array<double, kBlock + kNoDraws.size()> m_block = [] {
        std::array<double, kBlock + kNoDraws.size()> block{};
        std::ranges::copy(kNoDraws, block.end() - kNoDraws.size());
        return block;
    }();
};

} // namespace tavelorn
