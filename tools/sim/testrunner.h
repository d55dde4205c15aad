#pragma once

#include <cstdint>
#include <functional>
#include <iosfwd>

namespace tavelorn::sim {

// The seed of the generator of Test number `test` in a run from `seed`. Every Test has its own
// generator, so its draws do not depend on which thread plays it, nor when.
std::uint64_t testSeed(std::uint64_t seed, std::uint64_t test);

// Plays Tests 0 to count - 1: play(worker, test) for each, on `threads` threads at once (workers
// 0 to threads - 1, each on one thread). Once a run has taken a second a progress bar shows on
// `progress`, when given, and is wiped at the end. An exception out of play stops the run and
// is thrown again here.
void runTests(std::uint64_t count, int threads, const std::function<void(int, std::uint64_t)>& play,
    std::ostream* progress);

// The threads a run uses: `asked`, or one a core when 0, never more than the Tests.
int threadsFor(int asked, std::uint64_t count);

} // namespace tavelorn::sim
