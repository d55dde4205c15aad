#include "running/testrunner.h"

#include "core/draws/randomsource.h"
#include "options/simerrors.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <exception>
#include <mutex>
#include <new>
#include <ostream>
#include <pthread.h>
#include <signal.h>
#include <string>
#include <system_error>
#include <thread>
#include <utility>
#include <vector>

namespace tavelorn::sim {

namespace {

// Tests a worker takes at a time: enough that sharing out the work costs nothing, few enough
// that the threads finish together.
constexpr std::uint64_t kBatch = 16;
constexpr int kBarWidth = 40;
static_assert(kBarWipe.size() == 2 + kBarWidth + 40, "the wipe covers the widest bar and its count");

// Set while a bar is on its line; atomic and lock-free, so a signal handler may read it.
std::atomic<bool> barShown{false};
static_assert(std::atomic<bool>::is_always_lock_free);

void drawBar(std::ostream& out, std::uint64_t done, std::uint64_t count)
{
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
    const int cores = static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
    const int threads = asked > 0 ? asked : cores;
    return static_cast<int>(
        std::min<std::uint64_t>(static_cast<std::uint64_t>(threads), std::max<std::uint64_t>(count, 1)));
}

std::thread startThread(std::function<void()> body)
{
    return std::thread(std::move(body));
}

bool progressBarShown() noexcept
{
    return barShown.load();
}

void runTests(std::uint64_t count, int threads, const std::function<void(int, std::uint64_t)>& play,
    std::ostream* progress, const ThreadStart& start)
{
    std::atomic<std::uint64_t> next{0};
    std::atomic<std::uint64_t> done{0};
    std::atomic<bool> stop{false};
    std::mutex mutex;
    std::condition_variable finished;
    int running = 0;
    std::exception_ptr failure;

    const auto work = [&](int worker) {
        try {
            while (!stop.load(std::memory_order_relaxed)) {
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
            if (!failure)
                failure = std::current_exception();
            stop = true;
        }
        const std::lock_guard lock(mutex);
        --running;
        finished.notify_one();
    };

    // Step 1. The workers, as many as the system gives. They block SIGINT and SIGTERM, so that a
    // handler runs on this thread, which draws the bar, and never wipes it while it is drawn.
    std::vector<std::thread> pool;
    pool.reserve(static_cast<std::size_t>(threads)); // a thread started is never left unjoined
    std::string refusal;
    sigset_t interrupts;
    sigemptyset(&interrupts);
    sigaddset(&interrupts, SIGINT);
    sigaddset(&interrupts, SIGTERM);
    sigset_t before;
    pthread_sigmask(SIG_BLOCK, &interrupts, &before);
    for (int worker = 0; worker < threads; ++worker) {
        {
            const std::lock_guard lock(mutex);
            ++running;
        }
        bool refused = false;
        try {
            pool.push_back(start([&work, worker] { work(worker); }));
        } catch (const std::system_error& error) {
            refused = true;
            refusal = error.code().message();
        } catch (const std::bad_alloc&) {
            refused = true;
            refusal = "out of memory";
        }
        if (refused) {
            const std::lock_guard lock(mutex);
            --running;
            break;
        }
    }
    pthread_sigmask(SIG_SETMASK, &before, nullptr);
    if (pool.empty())
        throw ResourceError("cannot start a thread to play on: " + refusal);

    // Step 2. Wait, with the bar only for a run long enough to be waited for.
    const auto begun = std::chrono::steady_clock::now();
    {
        std::unique_lock lock(mutex);
        while (!finished.wait_for(lock, std::chrono::milliseconds(100), [&] { return running == 0; })) {
            if (progress && std::chrono::steady_clock::now() - begun > std::chrono::seconds(1)) {
                barShown = true;
                drawBar(*progress, done.load(std::memory_order_relaxed), count);
            }
        }
    }
    for (auto& thread : pool)
        thread.join();
    if (barShown) {
        *progress << kBarWipe << std::flush;
        barShown = false;
    }
    if (failure)
        std::rethrow_exception(failure);
}

} // namespace tavelorn::sim
