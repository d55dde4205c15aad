#include "options/shard.h"

namespace tavelorn::sim {

namespace {

// floor(k * tests / count) without the product, which may not fit in 64 bits: k and count are
// at most kMaxShards, so k * (tests % count) does.
std::uint64_t boundary(std::uint64_t tests, std::uint64_t k, std::uint64_t count)
{
    return k * (tests / count) + k * (tests % count) / count;
}

} // namespace

TestRange shareOf(std::uint64_t tests, Shard shard)
{
    return {boundary(tests, shard.index, shard.count), boundary(tests, shard.index + 1, shard.count)};
}

} // namespace tavelorn::sim
