/*
 * Spreads numbered Tests over worker threads and shows how far they are. Workers take batches from
 * a shared counter until it passes the count or one of them fails, while the calling thread waits,
 * draws the bar, joins them and passes on the first exception. testSeed depends only on the run's
 * seed and the Test's number, so the sharing out does not change a Test's seed.
 */
#include "testrunner.h"

#include "match/randomsource.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <exception>
#include <mutex>
#include <ostream>
#include <string>
#include <thread>
#include <vector>

namespace tavelorn::sim {

namespace {

// Tests a worker takes at a time: enough that sharing out the work costs nothing, few enough
// that the threads finish together.
constexpr std::uint64_t kBatch = 16;
constexpr int kBarWidth = 40;

void drawBar(std::ostream& out, std::uint64_t done, std::uint64_t count)
{
    // `count` must not be zero. With 250 of 1000 done, `part` is 0.25, which fills 10 of the 40
    // places and shows 25%.
    const double part = static_cast<double>(done) / static_cast<double>(count);
    const int filled = static_cast<int>(part * kBarWidth);
    out << "\r[" << std::string(static_cast<std::size_t>(filled), '#')
        << std::string(static_cast<std::size_t>(kBarWidth - filled), '.') << "] "
        << static_cast<int>(part * 100) << "% " << done << "/" << count << " Tests" << std::flush;
}

} // namespace

std::uint64_t testSeed(std::uint64_t seed, std::uint64_t test)
{
    // One splitmix64 step from the Test's own point in the sequence: neighbouring Tests get
    // unrelated seeds.
    std::uint64_t x = seed + test * 0x9e3779b97f4a7c15ULL;
    return splitMix64(x);
}

int threadsFor(int asked, std::uint64_t count)
{
    // hardware_concurrency may return 0 when the number is not known, hence at least 1.
    const int cores = static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
    const int threads = asked > 0 ? asked : cores;
    // 8 threads for 3 Tests become 3, and a run of no Tests still gets one.
    return static_cast<int>(
        std::min<std::uint64_t>(static_cast<std::uint64_t>(threads), std::max<std::uint64_t>(count, 1)));
}

void runTests(std::uint64_t count, int threads, const std::function<void(int, std::uint64_t)>& play,
    std::ostream* progress)
{
    std::atomic<std::uint64_t> next{0};
    std::atomic<std::uint64_t> done{0};
    std::atomic<bool> stop{false};
    std::mutex mutex;
    std::condition_variable finished;
    // Set before any thread starts, so the wait below cannot see zero while workers are still to
    // come.
    int running = threads;
    std::exception_ptr failure;

    const auto work = [&](int worker) {
        try {
            // The flag is looked at between batches, so after a failure the other workers still
            // finish the batch they hold.
            while (!stop.load(std::memory_order_relaxed)) {
                // Each fetch_add hands out a batch no other worker gets. With 40 Tests the batches
                // start at 0, 16 and 32, the last one stops at 39, and a worker given 48 leaves.
                // Relaxed order is enough, since the counter only hands out numbers.
                const std::uint64_t first = next.fetch_add(kBatch, std::memory_order_relaxed);
                if (first >= count)
                    break;
                const std::uint64_t last = std::min(count, first + kBatch);
                for (std::uint64_t test = first; test < last; ++test)
                    play(worker, test);
                done.fetch_add(last - first, std::memory_order_relaxed);
            }
        } catch (...) {
            const std::lock_guard lock(mutex);
            // Later exceptions are dropped, so the caller gets the first one stored.
            if (!failure)
                failure = std::current_exception();
            stop = true;
        }
        // The lock in the catch block is released by now, so taking the mutex again cannot
        // deadlock. Changing `running` under it keeps the waiting thread from missing the last
        // notification.
        const std::lock_guard lock(mutex);
        --running;
        finished.notify_one();
    };

    std::vector<std::thread> pool;
    pool.reserve(static_cast<std::size_t>(threads));
    for (int worker = 0; worker < threads; ++worker)
        pool.emplace_back(work, worker);

    // The bar appears only for a run long enough to be waited for.
    const auto start = std::chrono::steady_clock::now();
    bool barShown = false;
    {
        std::unique_lock lock(mutex);
        // The wait ends at once when the last worker is done, and otherwise wakes every 100 ms to
        // redraw the bar.
        while (!finished.wait_for(lock, std::chrono::milliseconds(100), [&] { return running == 0; })) {
            if (progress && std::chrono::steady_clock::now() - start > std::chrono::seconds(1)) {
                drawBar(*progress, done.load(std::memory_order_relaxed), count);
                barShown = true;
            }
        }
    }
    // The workers use this function's locals, so they must be joined before it returns or throws.
    // Joining also makes what they wrote visible to the caller.
    for (auto& thread : pool)
        thread.join();
    // The spaces cover the bar itself and 40 columns for its brackets, percentage and counts.
    if (barShown)
        *progress << "\r" << std::string(kBarWidth + 40, ' ') << "\r" << std::flush;
    if (failure)
        std::rethrow_exception(failure);
}

} // namespace tavelorn::sim
