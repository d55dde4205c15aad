#include "options/simerrors.h"
#include "running/testrunner.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <system_error>
#include <vector>

namespace tavelorn::sim::testing {
namespace {

// A process or memory limit lets only some threads start: the run goes on with those, every Test
// played once; when none start, it stops with a ResourceError that says why.
TEST(SimTestRunner, PlaysOnTheThreadsThatCouldBeStarted)
{
    for (const int startable : {0, 1, 3}) {
        SCOPED_TRACE(std::to_string(startable) + " threads start");
        int started = 0;
        const ThreadStart start = [&](std::function<void()> body) {
            if (started == startable)
                throw std::system_error(std::make_error_code(std::errc::resource_unavailable_try_again));
            ++started;
            return std::thread(std::move(body));
        };
        std::vector<std::atomic<int>> plays(1000);
        std::atomic<int> highestWorker{-1};
        const auto play = [&](int worker, std::uint64_t test) {
            ++plays[test];
            int seen = highestWorker.load();
            while (worker > seen && !highestWorker.compare_exchange_weak(seen, worker)) {}
        };
        if (startable == 0) {
            try {
                runTests(plays.size(), 8, play, nullptr, start);
                ADD_FAILURE() << "no ResourceError";
            } catch (const ResourceError& error) {
                EXPECT_STREQ(
                    error.what(), "cannot start a thread to play on: Resource temporarily unavailable");
            }
            continue;
        }
        runTests(plays.size(), 8, play, nullptr, start);
        EXPECT_TRUE(
            std::all_of(plays.begin(), plays.end(), [](const std::atomic<int>& n) { return n == 1; }));
        EXPECT_LT(highestWorker, startable); // no Test is given to a worker that never started
    }
}

} // namespace
} // namespace tavelorn::sim::testing
