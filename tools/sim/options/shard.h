#pragma once

#include <cstdint>

namespace tavelorn::sim {

// Shard `index` of `count`: one machine's share of a run split across many.
struct Shard {
    std::uint64_t index = 0;
    std::uint64_t count = 1;

    bool operator==(const Shard&) const = default;
};

inline constexpr std::uint64_t kMaxShards = 1'000'000;

// Tests first to last - 1 of a run.
struct TestRange {
    std::uint64_t first = 0;
    std::uint64_t last = 0;

    std::uint64_t size() const { return last - first; }
};

// The Tests of `shard` among a run's `tests`: indices from floor(index * tests / count) up to the
// next shard's first. The shares of all shards cover the run once, in order.
TestRange shareOf(std::uint64_t tests, Shard shard);

} // namespace tavelorn::sim
