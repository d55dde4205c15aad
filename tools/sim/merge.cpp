/*
 * Joins the partial files of a sharded run into the report of the whole run. mergedReport reads
 * the options and file names, loads every file, and then checks that all belong to one run and
 * that each shard is there exactly once. Only after these checks are the sums added, the CSV file
 * written if asked for, and the report text returned. A failed check throws, so nothing is written
 * for an incomplete or mixed set.
 */
#include "merge.h"

#include "atomicfile.h"
#include "partial.h"
#include "playersreport.h"
#include "simerrors.h"

#include <optional>

namespace tavelorn::sim {

namespace {

// Shards named in a refusal; a run on thousands of machines may miss thousands.
constexpr std::size_t kShardsNamed = 20;

std::string shardName(std::uint64_t index, std::uint64_t count)
{
    return std::to_string(index) + "/" + std::to_string(count);
}

// Why `other` is not of the run of `first`, or nothing when it is.
std::optional<std::string> otherRun(const Partial& first, const Partial& other)
{
    // Sums from engines with different fingerprints are not added up, even if every parameter
    // agrees.
    if (other.engine != first.engine)
        return "it was played by another engine (fingerprint " + other.engine + ", not " + first.engine + ")";
    for (const auto& [key, value] : first.run.items()) {
        const auto theirs = other.run.find(key);
        if (theirs == other.run.end() || *theirs != value) {
            if (key == "teamFile")
                return std::string("its team file's teams differ");
            const std::string shown = theirs == other.run.end() ? "missing" : theirs->dump();
            return "its " + key + " is " + shown + ", not " + value.dump();
        }
    }
    // The loop has found each key of `first` in `other`, so a different size means that `other`
    // holds extra keys.
    if (other.run.size() != first.run.size())
        return std::string("it names other parameters");
    return std::nullopt;
}

} // namespace

std::string mergedReport(const std::vector<std::string>& args)
{
    bool json = false;
    std::optional<std::string> csv;
    std::vector<std::string> paths;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        if (arg == "--json" && !json)
            json = true;
        else if (arg == "--csv" && !csv && i + 1 < args.size() && !args[i + 1].empty())
            csv = args[++i];
        else if (arg == "--csv" && !csv)
            throw ArgumentError("merge: --csv needs a file name");
        else if (arg == "--json" || arg == "--csv")
            throw ArgumentError("merge: " + arg + " is given twice");
        else if (arg.size() > 1 && arg[0] == '-')
            throw ArgumentError("merge: unknown option " + quote(arg) + " (see --help)");
        else
            paths.push_back(arg);
    }
    // A lone "-" is taken as a path, because an option needs at least two characters.
    if (paths.empty())
        throw ArgumentError("merge needs the partial files of a run");

    std::vector<Partial> partials;
    for (const std::string& path : paths)
        partials.push_back(readPartial(path));

    // Step 1. One run: the same parameters and the same engine in every file.
    const Partial& first = partials.front();
    for (std::size_t i = 1; i < partials.size(); ++i) {
        if (const auto why = otherRun(first, partials[i]))
            throw ArgumentError(
                "partial file " + quote(paths[i]) + " is not of the run of " + quote(paths[0]) + ": " + *why);
    }

    // Step 2. Every shard once.
    const std::uint64_t count = first.options.shard.count;
    // Maps each shard to the position of its file; paths.size(), which is no valid position, marks
    // a shard not seen yet. readPartial refuses an index not below the count, and otherRun a
    // different count, so every index fits.
    std::vector<std::size_t> fileOf(count, paths.size());
    for (std::size_t i = 0; i < partials.size(); ++i) {
        const std::uint64_t index = partials[i].options.shard.index;
        if (fileOf[index] != paths.size())
            throw ArgumentError("partial files " + quote(paths[fileOf[index]]) + " and " + quote(paths[i])
                + " are both shard " + shardName(index, count));
        fileOf[index] = i;
    }
    std::string missing;
    std::size_t missed = 0;
    for (std::uint64_t index = 0; index < count; ++index) {
        if (fileOf[index] != paths.size())
            continue;
        // Counts every missing shard but names only the first kShardsNamed: with 23 missing, 20
        // are listed, followed by "and 3 more".
        if (++missed <= kShardsNamed)
            missing += (missing.empty() ? "" : ", ") + shardName(index, count);
    }
    if (missed > kShardsNamed)
        missing += " and " + std::to_string(missed - kShardsNamed) + " more";
    if (missed > 0)
        throw ArgumentError("the run is not complete: " + std::string(missed == 1 ? "shard " : "shards ")
            + missing + (missed == 1 ? " is" : " are") + " missing");

    // Step 3. The sums of the whole run, reported as the run on one machine reports them.
    SimOptions options = first.options;
    // The options came from one shard's file, so its index and count are reset before the whole
    // run is reported.
    options.shard = {};
    options.json = json;
    // "players" is among the parameters compared in step 1, so the first file answers for all of
    // them.
    if (csv && !options.players)
        throw ArgumentError(
            "merge: --csv writes the player tables, and the shards were played without --players");
    // Starts from the first file's sums, so the loop begins at 1 to avoid counting them twice.
    RunSums total = first.sums;
    for (std::size_t i = 1; i < partials.size(); ++i)
        total.add(partials[i].sums);
    // Written before the report is returned: if the write throws, the caller gets no report.
    if (csv)
        writeAtomically(*csv, playersCsv(options, total.players), "CSV file");
    return reportText(options, total);
}

} // namespace tavelorn::sim
