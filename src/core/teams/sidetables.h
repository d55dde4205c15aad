#pragma once

#include <array>
#include <string>

namespace tavelorn {

inline constexpr int kSides = 2;
inline constexpr int kBatsmen = 11;
inline constexpr int kBowlers = 5;

// The two sides of the match as "Lineup Set" committed them. Every table is indexed from 1;
// entry 0 is never written, so a reader with side 0 (no Test begun) gets "" or 0.
struct SideTables {
    std::array<std::string, kSides + 1> sidename{};
    // The stored team's list entry, which names a side uniquely where labels repeat.
    std::array<std::string, kSides + 1> sideentry{};
    std::array<std::array<std::string, kBatsmen + 1>, kSides + 1> sidebat{};
    std::array<std::array<int, kBatsmen + 1>, kSides + 1> sidebatavg{};
    std::array<std::array<std::string, kBowlers + 1>, kSides + 1> sidebowl{};
    std::array<std::array<int, kBowlers + 1>, kSides + 1> sidebowlavg{};

    bool operator==(const SideTables&) const = default;
};

} // namespace tavelorn
