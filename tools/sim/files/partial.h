#pragma once

#include "options/shard.h"
#include "options/simoptions.h"
#include "running/runsums.h"

#include <nlohmann/json.hpp>

#include <optional>
#include <string>

namespace tavelorn::sim {

// The layout of a partial file; a merge reads only its own.
inline constexpr int kPartialVersion = 1;

// A shard's part of a run, as its partial file holds it.
struct Partial {
    SimOptions options;         // the run's, the shard's index and count included
    nlohmann::ordered_json run; // the run's parameters, which every shard of the run shares
    std::string engine;         // the fingerprint of the engine that played it
    TestRange tests;
    RunSums sums;
};

// The partial file of the shard that `options` describe, which played `sums`.
std::string partialText(const SimOptions& options, const RunSums& sums);

// Reads a partial file; throws ArgumentError naming the file, and the key when it is damaged,
// when it cannot be read or is no partial file of this layout: every count a whole number in
// range and the sums in agreement (the Tests the shard's, its results and its deliveries theirs).
Partial readPartial(const std::string& path);

// The key of the first of `more`'s sums that would overflow added to `total`'s, the shards' sums
// of the run `options` describe; nothing when they add up.
std::optional<std::string> overflowingSum(
    const SimOptions& options, const RunSums& total, const RunSums& more);

// A hash of the figures of a fixed small run: two engines that play the same Tests alike give
// the same fingerprint.
std::string engineFingerprint();

} // namespace tavelorn::sim
