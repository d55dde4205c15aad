#pragma once

#include <cstdint>

namespace tavelorn {

// The one source of chance in a Test: uniform reals u in [0, 1).
class RandomSource {
public:
    virtual ~RandomSource() = default;
    virtual double uniform() = 0;
};

// Int(u x n) of a fresh draw: a whole number in 0..n-1 for a whole n.
inline int drawInt(RandomSource& random, double n)
{
    return static_cast<int>(random.uniform() * n);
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
