#pragma once

#include <cstdint>

namespace tavelorn {

// The one source of chance in a Test: uniform reals u in [0, 1).
class RandomSource {
public:
    virtual ~RandomSource() = default;
    virtual double uniform() = 0;
};

// Int(u x n): a whole number in 0..n-1 for a whole n.
inline int intOf(double u, double n)
{
    return static_cast<int>(u * n);
}

// Int(u x n) of a fresh draw.
inline int drawInt(RandomSource& random, double n)
{
    return intOf(random.uniform(), n);
}

// One step of splitmix64: advances `x` and returns a well-mixed 64-bit word of it.
inline std::uint64_t splitMix64(std::uint64_t& x)
{
    std::uint64_t z = (x += 0x9e3779b97f4a7c15ULL);
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
    return z ^ (z >> 31);
}

// The program's generator: 64-bit, seeded once at start.
class SeededRandom final : public RandomSource {
public:
    explicit SeededRandom(std::uint64_t seed);
    double uniform() override;

private:
    std::uint64_t next();

    std::uint64_t m_state[4];
};

} // namespace tavelorn
