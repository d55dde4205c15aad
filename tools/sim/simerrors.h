#pragma once

#include <stdexcept>

namespace tavelorn::sim {

inline constexpr int kExitBadArguments = 2;
inline constexpr int kExitBadDraws = 3;

// A command line the simulator refuses; the message names what was wrong.
class ArgumentError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A draws file with a line that is no draw, or too few draws for the Tests asked for.
class DrawsError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

} // namespace tavelorn::sim
