#include "running/simulator.h"

#include "core/card/scorecardtext.h"
#include "core/game/programid.h"
#include "files/atomicfile.h"
#include "files/filedraws.h"
#include "files/merge.h"
#include "files/partial.h"
#include "files/replay.h"
#include "options/simerrors.h"
#include "options/simoptions.h"
#include "reports/playersreport.h"
#include "reports/storylog.h"
#include "running/runsums.h"
#include "running/series.h"
#include "running/teammatch.h"

#include <cerrno>
#include <cstring>
#include <exception>
#include <memory>
#include <new>
#include <ostream>
#include <random>

namespace tavelorn::sim {

namespace {

std::uint64_t chosenSeed()
{
    std::random_device device;
    return (static_cast<std::uint64_t>(device()) << 32) ^ device();
}

std::string played(SimOptions& options, std::ostream& err, std::ostream* progress)
{
    std::unique_ptr<FileDraws> draws;
    if (!options.drawsFile.empty())
        draws = std::make_unique<FileDraws>(options.drawsFile);
    else if (!options.seed)
        options.seed = chosenSeed();

    RunSettings run;
    run.matchdays = options.matchdays;
    run.tactic = options.tactic;
    run.seed = options.seed.value_or(0);
    run.draws = draws.get();
    run.threads = options.threads;
    run.progress = progress;
    run.teams = options.teams;
    run.shard = options.shard;

    if (options.mode == Mode::Card || options.mode == Mode::Log) {
        // One Test is the whole of the output, so a chosen seed is told on the side.
        if (!draws)
            err << "seed " << run.seed << "\n";
        // The card and the story as text or CSV show a team's texts as a text report does.
        if (options.log != LogFormat::Json)
            run.teams = options.teams.printable();
        const GameState state = playCardTest(options.team1, options.team2, run);
        return options.mode == Mode::Card ? printedScorecardText(state)
                                          : storyLog(state, *options.log, options.date);
    }
    const RunSums sums = playRun(options, run);
    if (!options.csvFile.empty())
        writeAtomically(options.csvFile, playersCsv(options, sums.players), "CSV file");
    if (options.partialFile.empty())
        return reportText(options, sums);
    // A shard's figures go to its partial file, for the merge to report.
    writeAtomically(options.partialFile, partialText(options, sums), "partial file");
    return "";
}

// The text a command line asks for: the help, the list, the report of the Tests played or of the
// partial files merged.
std::string output(const std::vector<std::string>& args, std::ostream& err, std::ostream* progress)
{
    if (!args.empty() && args[0] == "merge")
        return mergedReport({args.begin() + 1, args.end()});
    SimOptions options = parseArguments(args);
    if (options.mode == Mode::Help)
        return helpText();
    if (options.mode == Mode::Version)
        return std::string("tavelorn-sim ") + kVersion + "\n";
    if (options.mode == Mode::List)
        return teamListText(options.teams);
    if (options.mode == Mode::Replay)
        return replayedText(options);
    return played(options, err, progress);
}

int refused(std::ostream& err, const std::string& why, int status)
{
    err << "tavelorn-sim: " << why << "\n" << std::flush;
    return status;
}

} // namespace

int runSimulator(
    const std::vector<std::string>& args, std::ostream& out, std::ostream& err, std::ostream* progress)
{
    std::string text;
    try {
        text = output(args, err, progress);
    } catch (const ArgumentError& error) {
        return refused(err, error.what(), kExitBadArguments);
    } catch (const DrawsError& error) {
        return refused(err, error.what(), kExitBadDraws);
    } catch (const WriteError& error) {
        return refused(err, error.what(), kExitWriteError);
    } catch (const SavedTestRefused& error) {
        return refused(err, error.what(), kExitBadSavedTest);
    } catch (const ResourceError& error) {
        return refused(err, error.what(), kExitNoResources);
    } catch (const std::bad_alloc&) {
        return refused(err, "out of memory", kExitNoResources);
    } catch (const std::exception& error) {
        return refused(err, "internal error: " + quote(error.what()), kExitFault);
    } catch (...) {
        return refused(err, "internal error", kExitFault);
    }

    // A full disk or a closed stream shows only here: the stream fails and errno says why.
    errno = 0;
    out << text << std::flush;
    if (!out) {
        const int cause = errno;
        return refused(err, std::string("write error: ") + (cause ? std::strerror(cause) : "output refused"),
            kExitWriteError);
    }
    // The seed of --card is told on stderr: losing it is a write error too.
    return err ? kExitDone : kExitWriteError;
}

} // namespace tavelorn::sim
