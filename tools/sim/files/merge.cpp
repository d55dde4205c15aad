/*
 * Combines the partial results of a run's shards into the report of the whole run. Arguments are
 * parsed first, then each partial file is read and checked against this engine, against the first
 * file's run parameters and against the shards already given. Only when no shard is missing are
 * the sums added up, so a refusal on any of these grounds comes before the CSV file is touched.
 * Refusals are thrown as ArgumentError, and the report text is returned to the caller rather than
 * printed.
 */
#include "files/merge.h"

#include "files/atomicfile.h"
#include "files/partial.h"
#include "options/simerrors.h"
#include "reports/playersreport.h"

#include <algorithm>
#include <map>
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
    // Looks up the first run's keys in the other, so the reason names the first key that is
    // missing or differs.
    for (const auto& [key, value] : first.run.items()) {
        const auto theirs = other.run.find(key);
        if (theirs == other.run.end() || *theirs != value) {
            if (key == "teamFile")
                return std::string("its team file's teams differ");
            const std::string shown = theirs == other.run.end() ? "missing" : theirs->dump();
            return "its " + key + " is " + shown + ", not " + value.dump();
        }
    }
    // The loop can't see keys that only `other` has; once all of the first run's keys match, a
    // differing size reveals them.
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
    // A second --csv falls through to the "given twice" branch, while a lone "-" counts as a path.
    // The word after --csv is taken as its value even if it starts with a dash.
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
    if (paths.empty())
        throw ArgumentError("merge needs the partial files of a run");

    // Step 1. Every file a partial file of this engine: another may play the same Tests otherwise.
    const std::string engine = engineFingerprint();
    // Stays parallel to `paths`, so that partials[i] can be named by paths[i] in later refusals.
    // It must not grow after this loop, because `first` refers into it.
    std::vector<Partial> partials;
    for (const std::string& path : paths) {
        partials.push_back(readPartial(path));
        if (partials.back().engine != engine)
            throw ArgumentError("partial file " + quote(path) + " was played by another engine (fingerprint "
                + quote(partials.back().engine) + ", not this engine's " + engine + ")");
    }

    // Step 2. One run: the same parameters in every file.
    const Partial& first = partials.front();
    for (std::size_t i = 1; i < partials.size(); ++i) {
        if (const auto why = otherRun(first, partials[i]))
            throw ArgumentError(
                "partial file " + quote(paths[i]) + " is not of the run of " + quote(paths[0]) + ": " + *why);
    }

    // Step 3. Every shard once: the files given, not the count they claim, say how much is held.
    const std::uint64_t count = first.options.shard.count;
    std::map<std::uint64_t, std::size_t> fileOf;
    // emplace keeps the earlier entry on a duplicate index, which lets the message name both
    // files.
    for (std::size_t i = 0; i < partials.size(); ++i) {
        const std::uint64_t index = partials[i].options.shard.index;
        if (const auto [given, added] = fileOf.emplace(index, i); !added)
            throw ArgumentError("partial files " + quote(paths[given->second]) + " and " + quote(paths[i])
                + " are both shard " + shardName(index, count));
    }
    std::string missing;
    const std::uint64_t missed = count - fileOf.size();
    std::uint64_t named = 0;
    // Stops once enough shards are named, so a huge count costs at most the held shards plus
    // kShardsNamed steps. With count 4 and shards 0 and 2 held, missed is 2 and the text is "1/4,
    // 3/4".
    for (std::uint64_t index = 0; index < count && named < std::min<std::uint64_t>(missed, kShardsNamed);
         ++index) {
        if (fileOf.count(index) != 0)
            continue;
        missing += (missing.empty() ? "" : ", ") + shardName(index, count);
        ++named;
    }
    // With 25 missing, 20 are named and " and 5 more" follows.
    if (missed > kShardsNamed)
        missing += " and " + std::to_string(missed - kShardsNamed) + " more";
    if (missed > 0)
        throw ArgumentError("the run is not complete: " + std::string(missed == 1 ? "shard " : "shards ")
            + missing + (missed == 1 ? " is" : " are") + " missing");

    // Step 4. The sums of the whole run, reported as the run on one machine reports them.
    SimOptions options = first.options;
    // The options come from the first shard, so its shard setting is reset and the output format
    // is taken from this command.
    options.shard = {};
    options.json = json;
    if (csv && !options.players)
        throw ArgumentError(
            "merge: --csv writes the player tables, and the shards were played without --players");
    RunSums total = first.sums;
    for (std::size_t i = 1; i < partials.size(); ++i) {
        // Checked before adding, against the total so far, so the sums never include a file that
        // would overflow them.
        if (const auto key = overflowingSum(options, total, partials[i].sums))
            throw ArgumentError("partial file " + quote(paths[i]) + " is damaged: its " + *key
                + " overflows added to those of the files before it");
        total.add(partials[i].sums);
    }
    if (csv)
        writeAtomically(*csv, playersCsv(options, total.players), "CSV file");
    return reportText(options, total);
}

} // namespace tavelorn::sim
