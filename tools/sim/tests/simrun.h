#pragma once

#include "core/match/matchrecord.h"

#include <array>
#include <cstddef>
#include <string>
#include <vector>

namespace tavelorn::sim::testing {

// What one run of the simulator printed and returned.
struct SimRun {
    int status = -1;
    std::string out;
    std::string err;
};

SimRun simulate(const std::vector<std::string>& args);

// The path of a file among the test fixtures.
std::string fixture(const std::string& name);

// Kinds of Test that the figures of a run must hold over: stored teams by list position, the
// match length and the tactic, the unlimited length and a team against itself included.
struct TestKind {
    std::size_t team1, team2;
    int matchdays;
    Tactic tactic;
};
inline constexpr std::array<TestKind, 4> kTestKinds{{
    {3, 15, 5, Tactic::Normal},
    {0, 20, 3, Tactic::Defensive},
    {12, 6, 99, Tactic::Attacking},
    {25, 25, 4, Tactic::Normal},
}};

} // namespace tavelorn::sim::testing
