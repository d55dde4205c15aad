#pragma once

#include <cstdint>
#include <functional>
#include <iosfwd>
#include <string_view>
#include <thread>

namespace tavelorn::sim {

// The seed of the generator of Test number `test` in a run from `seed`. Every Test has its own
// generator, so its draws do not depend on which thread plays it, nor when.
std::uint64_t testSeed(std::uint64_t seed, std::uint64_t test);

// Starts a thread running `body`; throws std::system_error when the system gives no more.
using ThreadStart = std::function<std::thread(std::function<void()>)>;

std::thread startThread(std::function<void()> body);

// Plays Tests 0 to count - 1: play(worker, test) for each, on `threads` threads at once (workers
// 0 to threads - 1, each on one thread). When fewer threads can be started, the run goes on with
// those that were; when none can, it throws ResourceError. Once a run has taken a second a
// progress bar shows on `progress`, when given, and is wiped at the end. An exception out of play
// stops the run and is thrown again here.
void runTests(std::uint64_t count, int threads, const std::function<void(int, std::uint64_t)>& play,
    std::ostream* progress, const ThreadStart& start = startThread);

// Whether a progress bar is on its line now; async-signal-safe, for a handler that wipes it with
// kBarWipe before the process ends.
bool progressBarShown() noexcept;

// Carriage return, spaces over the widest bar, carriage return.
inline constexpr std::string_view kBarWipe
    = "\r                                                                                \r";

// The threads a run uses: `asked`, or one a core when 0, never more than the Tests.
int threadsFor(int asked, std::uint64_t count);

} // namespace tavelorn::sim
