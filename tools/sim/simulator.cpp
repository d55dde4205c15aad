/*
 * Carries out a command line: it merges partial files, prints the help or the list, or plays Tests
 * and reports them. runSimulator picks the task and turns refused arguments or draws into a
 * message and an exit status, while played sets up the run and returns its text.
 */
#include "simulator.h"

#include "filedraws.h"
#include "merge.h"
#include "partial.h"
#include "runsums.h"
#include "scorecard/scorecardtext.h"
#include "series.h"
#include "simerrors.h"
#include "simoptions.h"
#include "teammatch.h"

#include <memory>
#include <ostream>
#include <random>

namespace tavelorn::sim {

namespace {

std::uint64_t chosenSeed()
{
    std::random_device device;
    // Two 32-bit values make the high and low halves of the seed.
    return (static_cast<std::uint64_t>(device()) << 32) ^ device();
}

std::string played(SimOptions& options, std::ostream& err, std::ostream* progress)
{
    std::unique_ptr<FileDraws> draws;
    // A draws file goes before a seed. A chosen seed is stored in `options`, which is also what
    // the report and the partial file are made from.
    if (!options.drawsFile.empty())
        draws = std::make_unique<FileDraws>(options.drawsFile);
    else if (!options.seed)
        options.seed = chosenSeed();

    RunSettings run;
    run.matchdays = options.matchdays;
    run.tactic = options.tactic;
    run.seed = options.seed.value_or(0);
    // `run` only borrows the draws, so the unique_ptr must live until play is over.
    run.draws = draws.get();
    run.threads = options.threads;
    run.progress = progress;
    run.teams = options.teams;
    run.shard = options.shard;

    if (options.mode == Mode::Card) {
        // The card is the whole of the output, so a chosen seed is told on the side.
        if (!draws)
            err << "seed " << run.seed << "\n";
        return printedScorecardText(playCardTest(options.team1, options.team2, run));
    }
    const RunSums sums = playRun(options, run);
    if (options.partialFile.empty())
        return reportText(options, sums);
    // A shard's figures go to its partial file, for the merge to report.
    writeAtomically(options.partialFile, partialText(options, sums));
    // The figures are in the file, so nothing is left to print.
    return "";
}

} // namespace

int runSimulator(
    const std::vector<std::string>& args, std::ostream& out, std::ostream& err, std::ostream* progress)
{
    try {
        // This comes before parseArguments because merge takes its own arguments, handed on
        // without the word itself.
        if (!args.empty() && args[0] == "merge") {
            out << mergedReport({args.begin() + 1, args.end()}) << std::flush;
            return 0;
        }
        SimOptions options = parseArguments(args);
        if (options.mode == Mode::Help) {
            out << helpText();
            return 0;
        }
        if (options.mode == Mode::List) {
            out << teamListText(options.teams);
            return 0;
        }
        // The text is complete before any of it is written, so a run that throws leaves `out`
        // untouched.
        const std::string text = played(options, err, progress);
        out << text << std::flush;
        return 0;
    } catch (const ArgumentError& error) {
        err << "tavelorn-sim: " << error.what() << "\n";
        return kExitBadArguments;
    } catch (const DrawsError& error) {
        err << "tavelorn-sim: " << error.what() << "\n";
        return kExitBadDraws;
    }
}

} // namespace tavelorn::sim
