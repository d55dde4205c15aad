/*
 * Plays runs split into shards, merges their partial files and holds the outcome against the same
 * run played whole. Helpers build the argument lists and paths, play one shard into a file, and
 * make altered copies of such a file through JSON. The tests go from the arithmetic of the shares
 * to equal output, then to the refusals of files that do not form one whole run, and last to how
 * an output file is put in place. Paths carry the process id and a name, so files that exist
 * together in a test need different names or shard numbers.
 */
#include "core/teams/teamfilefaults.h"
#include "files/partial.h"
#include "options/shard.h"
#include "options/simerrors.h"
#include "simrun.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <functional>
#include <iterator>
#include <sys/stat.h>
#include <unistd.h>

namespace tavelorn::sim::testing {
namespace {

// The first list is taken by value, so a base run can be extended many times without changing. The
// additions go to the end in their order.
std::vector<std::string> plus(std::vector<std::string> args, const std::vector<std::string>& more)
{
    args.insert(args.end(), more.begin(), more.end());
    return args;
}

// The same name gives the same path within a process, so a second file of that name replaces the
// first.
std::string partialPath(const std::string& name)
{
    return ::testing::TempDir() + "sim-merge-" + std::to_string(getpid()) + "-" + name + ".json";
}

// Plays shard k of `count` of the run into its own partial file.
std::string playShard(const std::vector<std::string>& run, std::uint64_t k, std::uint64_t count,
    const std::string& name = "shard")
{
    // The run itself is not part of the path. Shards of two runs with equal k and count would
    // overwrite each other unless they are given different names.
    const std::string path = partialPath(name + std::to_string(k) + "of" + std::to_string(count));
    const SimRun shard = simulate(
        plus(run, {"--shard", std::to_string(k) + "/" + std::to_string(count), "--partial", path}));
    // An ASSERT cannot stand in a function that returns a value, so a failure is noted here and
    // the path is returned all the same.
    EXPECT_EQ(shard.status, 0) << shard.err;
    // The partial file takes the place of the report, so stdout stays empty.
    EXPECT_EQ(shard.out, "");
    return path;
}

// A copy of partial file `path` with `change` made to it, as a hand or a damaged disk might.
std::string editedCopy(const std::string& path, const std::string& name,
    const std::function<void(nlohmann::ordered_json&)>& change)
{
    // The ordered form of JSON keeps the keys in the order of the file, so the copy differs in the
    // change and perhaps in spacing, not in the order of its members.
    std::ifstream file(path);
    auto json = nlohmann::ordered_json::parse(file);
    change(json);
    const std::string copy = partialPath(name);
    std::ofstream(copy) << json.dump(1);
    return copy;
}

// A file that cannot be opened reads as an empty string, so a comparison of two such files would
// succeed.
std::string contents(const std::string& path)
{
    std::ifstream file(path);
    return std::string(std::istreambuf_iterator<char>(file), {});
}

// Each shard starts where the one before it ends, the first at Test 0 and the last at the end of
// the run, and no two differ by more than a Test; the largest runs over the most shards too.
TEST(SimShards, SharesCoverTheRunOnceInOrder)
{
    // The type is spelled out because the literals are of different integer types, from which no
    // common list type could be deduced.
    for (const std::uint64_t tests : std::initializer_list<std::uint64_t>{1, 7, 1000, 6'500'000'000'000}) {
        // With fewer Tests than shards some shares are empty: one Test in three shards leaves two
        // with nothing to play.
        for (const std::uint64_t count :
            {std::uint64_t{1}, std::uint64_t{3}, std::uint64_t{64}, kMaxShards}) {
            SCOPED_TRACE(std::to_string(tests) + " Tests in " + std::to_string(count));
            // The first bound of a share belongs to it and the last does not, which is why the
            // last share must end at the number of Tests itself.
            EXPECT_EQ(shareOf(tests, {0, count}).first, 0u);
            EXPECT_EQ(shareOf(tests, {count - 1, count}).last, tests);
            // Small counts are checked shard by shard, since 64 / 97 is 0 and the step is raised
            // to 1; without that the loop would stand still. Large counts are sampled at about 97
            // places.
            for (std::uint64_t k = 0; k < count; k += std::max<std::uint64_t>(1, count / 97)) {
                const TestRange share = shareOf(tests, {k, count});
                // Shares are the quotient or one more: 1000 Tests in 3 shards give 333 or 334, and
                // 7 Tests in 64 give 0 or 1.
                EXPECT_GE(share.size(), tests / count);
                EXPECT_LE(share.size(), tests / count + 1);
                // The last shard has no successor; its end was checked before the loop. For the
                // others the next shard is asked for directly, so neighbours are compared even
                // where the loop skips ahead.
                if (k + 1 < count) {
                    EXPECT_EQ(shareOf(tests, {k + 1, count}).first, share.last);
                }
            }
        }
    }
}

// The shards of a run, merged in any order, print exactly what the run on one machine prints:
// a series and a league, as text and as JSON.
TEST(SimShards, MergedShardsPrintTheSingleRun)
{
    // 203 Tests do not divide by the 5 shards used below, so the shares are uneven, while 60 Tests
    // give 12 each. Team 27 lies beyond the 26 stored teams and comes from the team file.
    const std::vector<std::vector<std::string>> runs{
        {"4", "16", "--tests", "203", "--seed", "7", "--days", "4"},
        {"4", "16", "--tests", "60", "--seed", "7", "--days", "unlimited"},
        {"4", "16", "--tests", "203", "--seed", "7", "--players"},
        {"--league", "1", "--seed", "3", "--tactic", "attacking"},
        {"--league", "1", "--seed", "3", "--players"},
        {"27", "3", "--team-file", tavelorn::testing::twoTeamsFile(), "--tests", "50", "--seed", "9"},
    };
    for (const auto& run : runs) {
        SCOPED_TRACE(run[0]);
        for (const bool json : {false, true}) {
            // The choice of JSON is made for the single run and for the merge, not for the shards:
            // a partial file holds sums, and --partial refuses --json.
            const SimRun single = simulate(json ? plus(run, {"--json"}) : run);
            ASSERT_EQ(single.status, 0) << single.err;
            std::vector<std::string> files;
            for (std::uint64_t k = 0; k < 5; ++k)
                files.push_back(playShard(run, k, 5));
            std::reverse(files.begin(), files.end());
            // After the reversal the shards stand as 4 3 2 1 0; this swap makes them 4 1 2 3 0, an
            // order that neither rises nor falls.
            std::swap(files[1], files[3]);
            const SimRun merged = simulate(plus({"merge"}, json ? plus({"--json"}, files) : files));
            ASSERT_EQ(merged.status, 0) << merged.err;
            EXPECT_EQ(merged.out, single.out);
            for (const std::string& file : files)
                std::remove(file.c_str());
        }
    }
    // The player tables as CSV too.
    const std::vector<std::string> run{"--league", "1", "--seed", "4", "--days", "3", "--players"};
    const std::string singleCsv = partialPath("single") + ".csv";
    const std::string mergedCsv = partialPath("merged") + ".csv";
    ASSERT_EQ(simulate(plus(run, {"--csv", singleCsv})).status, 0);
    // Shard 1 is played and passed before shard 0, so the CSV too is merged out of order.
    const std::vector<std::string> files{playShard(run, 1, 2), playShard(run, 0, 2)};
    ASSERT_EQ(simulate(plus({"merge", "--csv", mergedCsv}, files)).status, 0);
    // The product is 16640 characters. Without such a floor, two files that were both absent or
    // empty would pass the comparison below.
    EXPECT_GT(contents(singleCsv).size(), 26u * 16u * 40u);
    EXPECT_EQ(contents(mergedCsv), contents(singleCsv));
    for (const std::string& path : {singleCsv, mergedCsv, files[0], files[1]})
        std::remove(path.c_str());

    // A run in one shard merges too.
    const std::vector<std::string> small{"4", "16", "--tests", "30", "--seed", "1"};
    const std::string whole = partialPath("whole");
    // --partial without --shard writes the whole run as the only shard, and merging that file
    // alone must print the plain report.
    ASSERT_EQ(simulate(plus(small, {"--partial", whole})).status, 0);
    EXPECT_EQ(simulate({"merge", whole}).out, simulate(small).out);
    std::remove(whole.c_str());
}

// Most files here are copies of good shards with one thing altered, so that a single check can
// refuse them. Each case expects one exact line, its exit status and no report.
TEST(SimShards, MergeRefusesWhatIsNotOneWholeRun)
{
    // 40 Tests in 3 shards give the first one 13, Tests 0 to 12; the messages below about 13 Tests
    // and lastTest rest on this.
    const std::vector<std::string> run{"4", "16", "--tests", "40", "--seed", "1"};
    const std::string a = playShard(run, 0, 3);
    const std::string b = playShard(run, 1, 3);
    const std::string c = playShard(run, 2, 3);
    // The name "seed" keeps this file apart from c, which is also shard 2 of 3. Only the seed of
    // the run differs.
    const std::string otherSeed = playShard({"4", "16", "--tests", "40", "--seed", "2"}, 2, 3, "seed");
    // Team number 15 is index 14, so the message says team2 is 14, not 15.
    const std::string otherTeams = playShard({"4", "15", "--tests", "40", "--seed", "1"}, 2, 3, "teams");
    const std::string otherCount = playShard(run, 1, 4, "count");
    const std::string league = playShard({"--league", "1", "--seed", "1"}, 2, 3, "league");
    const std::string notJson = partialPath("notjson");
    std::FILE* file = std::fopen(notJson.c_str(), "w");
    std::fputs("team,list_entry\n", file);
    std::fclose(file);
    const std::string missing = partialPath("missing");
    // The directory does not exist, so the write must fail and be told with its own exit status.
    const std::string noDirectory = ::testing::TempDir() + "sim-merge-none/partial.json";
    const std::string csv = partialPath("players") + ".csv";
    using Json = nlohmann::ordered_json;
    const auto edited = [&](const std::string& name, const std::function<void(Json&)>& change) {
        return editedCopy(a, name, change);
    };
    // Zero lies just below the allowed 1 to 1000000 shards, and the next copy goes far above it.
    const std::string noShards = edited("no-shards", [](Json& j) { j["run"]["shards"] = 0; });
    const std::string manyShards = edited("many-shards", [](Json& j) { j["run"]["shards"] = 100'000'000; });
    const std::string noTests = edited("no-tests", [](Json& j) { j["run"]["tests"] = 0; });
    const std::string lessDraws = edited("less-draws", [](Json& j) { j["sums"]["draws"] = -5; });
    // A fraction is refused outright and not cut to 2.
    const std::string halfDraws = edited("half-draws", [](Json& j) { j["sums"]["draws"] = 2.5; });
    // The new value is a possible count by itself. It shows only in the sum: wins, draws and ties
    // now make 14, against 13 Tests.
    const std::string moreDraws
        = edited("more-draws", [](Json& j) { j["sums"]["draws"] = j["sums"]["draws"].get<int>() + 1; });
    // One outcome is lowered while deliveries stays, so the outcomes add up to one less than the
    // deliveries.
    const std::string lostBall
        = edited("lost-ball", [](Json& j) { j["sums"]["outcome1"] = j["sums"]["outcome1"].get<int>() - 1; });
    const std::string noWickets = edited("no-wickets", [](Json& j) { j["sums"].erase("wickets"); });
    // Shard 0 of 3 must end at 13 by the division of 40 Tests, so the file's own word for its end
    // is held to that single value.
    const std::string moreTests = edited("more-tests", [](Json& j) { j["lastTest"] = 14; });
    const std::string formatNumber = edited("format", [](Json& j) { j["format"] = 5; });
    const std::string otherEngine = edited("engine", [](Json& j) { j["engine"] = "0123456789abcdef"; });
    // Two files whose deliveries each hold 2^63 more, every file adding up on its own.
    const auto huge = [](Json& j) {
        // Both figures rise by the same amount, so deliveries still equals the sum of its outcomes
        // and each file passes alone.
        for (const char* key : {"deliveries", "outcome1"})
            j["sums"][key] = j["sums"][key].get<std::uint64_t>() + (std::uint64_t{1} << 63);
    };
    const std::string hugeA = edited("huge-a", huge);
    // Two lots of 2^63 make 2^64, one more than 64 bits hold. The overflow appears only when this
    // second file is added, so the message names it and not the first.
    const std::string hugeB = editedCopy(b, "huge-b", huge);
    // Column 1 of a row holds the wins and column 0 the Tests played, which is the upper limit the
    // message gives.
    const std::string wonMillion
        = editedCopy(league, "won-million", [](Json& j) { j["sums"]["standings"][3][1] = 1'000'000; });
    // A win more and a loss less leave the row's own total as it was. Only the whole table tells:
    // a league has as many losses as wins, and here they end up two apart.
    const std::string noLoser = editedCopy(league, "no-loser", [](Json& j) {
        auto& row = j["sums"]["standings"][3];
        row[1] = row[1].get<int>() + 1;
        row[3] = row[3].get<int>() - 1;
    });
    const auto damaged = [](const std::string& path, const std::string& why) {
        return "partial file '" + path + "' is damaged: its " + why;
    };
    // The figures the faults are told against, as the shards played them.
    const Json sumsA = Json::parse(contents(a))["sums"];
    const Json leagueSums = Json::parse(contents(league))["sums"];
    const std::string deliveries = std::to_string(sumsA["deliveries"].get<std::uint64_t>());
    const std::string outcomesLess = std::to_string(sumsA["deliveries"].get<std::uint64_t>() - 1);
    const std::string played = std::to_string(leagueSums["standings"][3][0].get<std::uint64_t>());
    // The wins of all rows are added because the message gives league totals: with W wins played,
    // the altered file has W - 1 losses against W + 1 wins.
    std::uint64_t leagueWins = 0;
    for (const Json& row : leagueSums["standings"])
        leagueWins += row[1].get<std::uint64_t>();
    const std::string anyCount = ", not a whole number from 0 to 18446744073709551615";

    // The status comes last with a default, so only the cases that fail in writing need to give
    // one.
    struct Case {
        std::vector<std::string> args;
        std::string message;
        int status = kExitBadArguments;
    };
    // A file of another run is compared with the first file named, and the message gives its own
    // value before the one expected. A shard given twice is refused even when the same path is
    // repeated.
    const std::vector<Case> cases{
        {{"merge", a, c}, "the run is not complete: shard 1/3 is missing"},
        {{"merge", b}, "the run is not complete: shards 0/3, 2/3 are missing"},
        {{"merge", a, b, c, b}, "partial files '" + b + "' and '" + b + "' are both shard 1/3"},
        {{"merge", a, b, otherSeed},
            "partial file '" + otherSeed + "' is not of the run of '" + a + "': its seed is 2, not 1"},
        {{"merge", a, b, otherTeams},
            "partial file '" + otherTeams + "' is not of the run of '" + a + "': its team2 is 14, not 15"},
        {{"merge", a, otherCount, c},
            "partial file '" + otherCount + "' is not of the run of '" + a + "': its shards is 4, not 3"},
        {{"merge", a, b, league},
            "partial file '" + league + "' is not of the run of '" + a
                + "': its mode is \"league\", not \"series\""},
        {{"merge", a, notJson}, "partial file '" + notJson + "' is not a partial file: it is not JSON"},
        {{"merge", missing}, "cannot read partial file '" + missing + "': No such file or directory"},
        {{"merge"}, "merge needs the partial files of a run"},
        {{"merge", "--table", a}, "merge: unknown option '--table' (see --help)"},
        {{"merge", "--csv", csv, a, b, c},
            "merge: --csv writes the player tables, and the shards were played without --players"},
        {{"merge", noShards, b, c},
            damaged(noShards, "run.shards is '0', not a whole number from 1 to 1000000")},
        {{"merge", manyShards, b, c},
            damaged(manyShards, "run.shards is '100000000', not a whole number from 1 to 1000000")},
        {{"merge", noTests, b, c},
            damaged(noTests, "run.tests is '0', not a whole number from 1 to 1000000000")},
        {{"merge", lessDraws, b, c}, damaged(lessDraws, "sums.draws is '-5'" + anyCount)},
        {{"merge", halfDraws, b, c}, damaged(halfDraws, "sums.draws is '2.5'" + anyCount)},
        {{"merge", moreDraws, b, c},
            damaged(moreDraws, "sums.tests is 13, not its wins, draws and ties (14)")},
        {{"merge", lostBall, b, c},
            damaged(
                lostBall, "sums.deliveries is " + deliveries + ", not its outcomes (" + outcomesLess + ")")},
        {{"merge", noWickets, b, c}, damaged(noWickets, "sums.wickets is missing")},
        {{"merge", moreTests, b, c},
            damaged(moreTests, "lastTest is '14', not a whole number from 13 to 13")},
        {{"merge", formatNumber, b, c},
            "partial file '" + formatNumber + "' is not a partial file of tavelorn-sim"},
        {{"merge", otherEngine, b, c},
            "partial file '" + otherEngine
                + "' was played by another engine (fingerprint '0123456789abcdef', not this engine's "
                + engineFingerprint() + ")"},
        {{"merge", hugeA, hugeB, c},
            "partial file '" + hugeB
                + "' is damaged: its sums.deliveries overflows added to those of the files before it"},
        {{"merge", wonMillion},
            damaged(wonMillion, "sums.standings[3][1] is '1000000', not a whole number from 0 to " + played)},
        {{"merge", noLoser},
            damaged(noLoser,
                "sums.standings' losses is " + std::to_string(leagueWins - 1) + ", not their wins ("
                    + std::to_string(leagueWins + 1) + ")")},
        {plus(run, {"--partial", noDirectory}),
            "cannot write partial file '" + noDirectory + "': No such file or directory", kExitWriteError},
        {plus(run, {"--players", "--csv", noDirectory}),
            "cannot write CSV file '" + noDirectory + "': No such file or directory", kExitWriteError},
        {plus(run, {"--shard", "3/3"}),
            "--shard must be K/N with N from 1 to 1000000 and K from 0 to N - 1, not '3/3'"},
        {plus(run, {"--shard", "1"}),
            "--shard needs K/N with N from 1 to 1000000 and K from 0 to N - 1, not '1'"},
        {{"4", "16", "--shard", "1/2"}, "--shard needs --seed: every shard plays its part of one run"},
        {plus(run, {"--csv", csv}), "--csv writes the player tables: it needs --players"},
        {{"4", "16", "--card", "--players"},
            "--players and --card cannot be used together: the card shows every player's figures"},
        {plus(run, {"--partial", a, "--json"}),
            "--partial and --json cannot be used together: the partial file takes the place of the report"},
    };
    for (const Case& refusal : cases) {
        SCOPED_TRACE(refusal.message);
        const SimRun refused = simulate(refusal.args);
        EXPECT_EQ(refused.status, refusal.status);
        EXPECT_EQ(refused.err, "tavelorn-sim: " + refusal.message + "\n");
        EXPECT_EQ(refused.out, "");
    }
    // The paths for the missing file, the absent directory and the player CSV are left out, as the
    // refusals must not create them.
    for (const std::string& path : {a, b, c, otherSeed, otherTeams, otherCount, league, notJson, noShards,
             manyShards, noTests, lessDraws, halfDraws, moreDraws, lostBall, noWickets, moreTests,
             formatNumber, otherEngine, hugeA, hugeB, wonMillion, noLoser})
        std::remove(path.c_str());
}

// A file the simulator writes replaces a regular file, the one a link names included, under a
// name of its own, and is written in place into anything else: a device stays a device.
TEST(SimShards, WrittenFilesReplaceOnlyRegularFiles)
{
    const std::vector<std::string> run{"4", "16", "--tests", "20", "--seed", "1"};
    const std::string target = partialPath("target");
    const std::string link = partialPath("link");
    const std::string dangling = partialPath("dangling");
    const std::string planted = partialPath("planted");
    const std::string victim = partialPath("victim");
    // The earlier text makes the replacement visible, and the victim's text shows later whether
    // anything was written through a link.
    std::ofstream(target) << "earlier\n";
    std::ofstream(victim) << "victim\n";
    ASSERT_EQ(symlink(target.c_str(), link.c_str()), 0);
    // This link points to a name that does not exist, unlike the one above, whose target is a
    // regular file.
    ASSERT_EQ(symlink((target + "-none").c_str(), dangling.c_str()), 0);
    // The name a writer that made its file beside the path from the process id would take.
    const std::string predictable = planted + ".part-" + std::to_string(getpid());
    // A link waits at the predictable name, so a writer that opened that name and followed it
    // would overwrite the victim.
    ASSERT_EQ(symlink(victim.c_str(), predictable.c_str()), 0);

    const SimRun throughLink = simulate(plus(run, {"--partial", link}));
    EXPECT_EQ(throughLink.status, 0) << throughLink.err;
    struct stat linkStat {};
    // lstat describes the link itself, where stat would follow it and report the target. The link
    // must survive and the new contents must be in the file behind it.
    ASSERT_EQ(lstat(link.c_str(), &linkStat), 0);
    EXPECT_TRUE(S_ISLNK(linkStat.st_mode));
    EXPECT_NE(contents(target).find("tavelorn-sim partial"), std::string::npos);

    // The mask belongs to the whole process, so it is put back straight after the run, before a
    // check could end the test.
    const mode_t mask = umask(027);
    const SimRun plantedRun = simulate(plus(run, {"--partial", planted}));
    umask(mask);
    EXPECT_EQ(plantedRun.status, 0) << plantedRun.err;
    EXPECT_EQ(contents(victim), "victim\n");
    struct stat written {};
    ASSERT_EQ(stat(planted.c_str(), &written), 0);
    // The usual 0666 for a new file less the mask 027 gives 0640; the file must have these
    // permissions whatever mode it was first created with.
    EXPECT_EQ(written.st_mode & 0777, 0640u);

    // On Linux /dev/full can be opened but refuses writes for want of space, so the error has to
    // be caught while writing, not at the opening.
    const SimRun full = simulate(plus(run, {"--partial", "/dev/full"}));
    EXPECT_EQ(full.status, kExitWriteError);
    EXPECT_EQ(full.err, "tavelorn-sim: cannot write partial file '/dev/full': No space left on device\n");
    struct stat device {};
    ASSERT_EQ(stat("/dev/full", &device), 0);
    // A rename over the path would have left a regular file here; a character device shows it was
    // written in place.
    EXPECT_TRUE(S_ISCHR(device.st_mode));

    // The file behind the link does not exist, and the run must refuse instead of creating it. The
    // report is held back as well.
    const SimRun toNothing = simulate(plus(run, {"--players", "--csv", dangling}));
    EXPECT_EQ(toNothing.status, kExitWriteError);
    EXPECT_EQ(toNothing.err,
        "tavelorn-sim: cannot write CSV file '" + dangling + "': it is a symbolic link to no file\n");
    EXPECT_EQ(toNothing.out, "");
    // Removing a link deletes the link and not what it points to, so the targets are listed beside
    // the links.
    for (const std::string& path : {target, link, dangling, planted, victim, predictable})
        std::remove(path.c_str());
}

} // namespace
} // namespace tavelorn::sim::testing
