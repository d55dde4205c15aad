#pragma once

#include "running/testresult.h"

#include <array>
#include <cstddef>
#include <cstdint>

namespace tavelorn {
class RandomSource;
}

namespace tavelorn::sim {

inline constexpr std::size_t kOutcomes = static_cast<std::size_t>(Outcome::Caught) + 1;

// What a side did over a run of Tests.
struct SideFigures {
    std::uint64_t inningsWins = 0;
    std::uint64_t runsWins = 0;
    std::uint64_t wicketsWins = 0;
    std::uint64_t firstInningsRuns = 0;
    std::uint64_t firstInnings = 0; // Tests in which the side began a first innings
    std::uint64_t matchRuns = 0;

    std::uint64_t wins() const { return inningsWins + runsWins + wicketsWins; }
};

// The figures of a run of Tests, held as whole-number sums: Tests can be added in any order, on
// any thread, and the figures come out the same.
struct Summary {
    std::uint64_t tests = 0;
    std::array<SideFigures, kSides + 1> side{}; // by side 1..2
    std::uint64_t draws = 0;
    std::uint64_t ties = 0;

    // From the finished Tests' records.
    std::uint64_t wickets = 0;
    std::uint64_t extras = 0;
    std::uint64_t deliveries = 0;
    std::uint64_t weatherInterruptions = 0;
    std::array<std::uint64_t, kOutcomes> outcomes{}; // deliveries by what the commentary said

    std::uint64_t runs() const { return side[1].matchRuns + side[2].matchRuns; }
    std::uint64_t outcome(Outcome o) const { return outcomes[static_cast<std::size_t>(o)]; }
    void add(const Summary& other);
};

// Plays one automatic Test on `state` (sides and match length set) and adds it to `summary`.
MatchResult playCountedTest(GameState& state, RandomSource& random, Tactic tactic, Summary& summary);

} // namespace tavelorn::sim
