#include "options/simoptions.h"

#include "files/teamfile.h"
#include "options/simerrors.h"
#include "running/teammatch.h"

#include <algorithm>
#include <charconv>
#include <limits>
#include <set>
#include <string_view>

namespace tavelorn::sim {

namespace {

bool allDigits(std::string_view text)
{
    return !text.empty()
        && std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// A whole number from `least` to `most`, or an error that says which option wanted it.
std::uint64_t wholeNumber(
    const std::string& option, const std::string& text, std::uint64_t least, std::uint64_t most)
{
    const std::string range = std::to_string(least) + " to " + std::to_string(most);
    if (text.starts_with('-') && allDigits(std::string_view(text).substr(1)))
        throw ArgumentError(option + " must be a whole number from " + range + ", not " + quote(text));
    if (!allDigits(text))
        throw ArgumentError(option + " needs a whole number from " + range + ", not " + quote(text));
    std::uint64_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc{} || value > most || value < least)
        throw ArgumentError(option + " must be a whole number from " + range + ", not " + quote(text));
    return value;
}

int matchDays(const std::string& text)
{
    if (text == "3" || text == "4" || text == "5")
        return text[0] - '0';
    if (text == "unlimited")
        return kNoLimitDays;
    throw ArgumentError("--days must be 3, 4, 5 or unlimited, not " + quote(text));
}

Tactic tacticNamed(const std::string& text)
{
    for (const auto& [tactic, word] : kTacticWords) {
        if (text == word)
            return tactic;
    }
    throw ArgumentError("--tactic must be attacking, normal or defensive, not " + quote(text));
}

// K/N with K from 0 to N - 1.
Shard shardOf(const std::string& text)
{
    const std::size_t slash = text.find('/');
    const std::string range = "K/N with N from 1 to " + std::to_string(kMaxShards) + " and K from 0 to N - 1";
    if (slash == std::string::npos || !allDigits(std::string_view(text).substr(0, slash))
        || !allDigits(std::string_view(text).substr(slash + 1)))
        throw ArgumentError("--shard needs " + range + ", not " + quote(text));
    Shard shard;
    const auto [indexEnd, indexError] = std::from_chars(text.data(), text.data() + slash, shard.index);
    const auto [countEnd, countError]
        = std::from_chars(text.data() + slash + 1, text.data() + text.size(), shard.count);
    if (indexError != std::errc{} || countError != std::errc{} || shard.count < 1 || shard.count > kMaxShards
        || shard.index >= shard.count)
        throw ArgumentError("--shard must be " + range + ", not " + quote(text));
    return shard;
}

std::string fileName(const std::string& option, const std::string& value)
{
    if (value.empty())
        throw ArgumentError(option + " needs a file name");
    return value;
}

LogFormat logFormat(const std::string& text)
{
    if (text == "text")
        return LogFormat::Text;
    if (text == "csv")
        return LogFormat::Csv;
    if (text == "json")
        return LogFormat::Json;
    throw ArgumentError("--log must be text, csv or json, not '" + text + "'");
}

bool takesValue(const std::string& option)
{
    static const std::set<std::string, std::less<>> valued{"--tests", "--days", "--tactic", "--seed",
        "--threads", "--league", "--draws", "--team-file", "--shard", "--partial", "--csv", "--replay",
        "--log"};
    return valued.count(option) > 0;
}

bool isFlag(const std::string& option)
{
    return option == "--list" || option == "--json" || option == "--card" || option == "--help"
        || option == "--version" || option == "--players";
}

} // namespace

SimOptions parseArguments(const std::vector<std::string>& args)
{
    SimOptions options;

    // Step 1. Every option once, each with its value; the rest are teams.
    std::set<std::string> given;
    std::vector<std::string> teams;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        if (arg.size() < 2 || arg[0] != '-') {
            teams.push_back(arg);
            continue;
        }
        // -h is the one short option: the same as --help.
        std::string option = arg == "-h" ? "--help" : arg;
        std::string value;
        bool inlineValue = false;
        if (const auto equals = arg.find('='); equals != std::string::npos && arg.starts_with("--")) {
            option = arg.substr(0, equals);
            value = arg.substr(equals + 1);
            inlineValue = true;
        }
        if (!takesValue(option) && !isFlag(option))
            throw ArgumentError("unknown option " + quote(option) + " (see --help)");
        if (!given.insert(option).second)
            throw ArgumentError(option + " is given twice");
        if (isFlag(option)) {
            if (inlineValue)
                throw ArgumentError(option + " takes no value");
            continue;
        }
        if (!inlineValue) {
            if (i + 1 == args.size())
                throw ArgumentError(option + " needs a value");
            value = args[++i];
        }
        if (option == "--tests")
            options.tests = wholeNumber(option, value, 1, kMaxTests);
        else if (option == "--days")
            options.matchdays = matchDays(value);
        else if (option == "--tactic")
            options.tactic = tacticNamed(value);
        else if (option == "--seed")
            options.seed = wholeNumber(option, value, 0, std::numeric_limits<std::uint64_t>::max());
        else if (option == "--threads")
            options.threads = static_cast<int>(wholeNumber(option, value, 1, kMaxThreads));
        else if (option == "--league")
            options.rounds = wholeNumber(option, value, 1, kMaxRounds);
        else if (option == "--shard")
            options.shard = shardOf(value);
        else if (option == "--team-file")
            options.teamFile = fileName(option, value);
        else if (option == "--partial")
            options.partialFile = fileName(option, value);
        else if (option == "--csv")
            options.csvFile = fileName(option, value);
        else if (option == "--replay")
            options.replayFile = fileName(option, value);
        else if (option == "--log")
            options.log = logFormat(value);
        else
            options.drawsFile = fileName(option, value);
    }
    // Help is asked for alone, so that an argument after an option is always that option's value
    // (--draws -h names a file) and a mistake is never hidden behind the help.
    if (given.count("--help")) {
        if (args.size() > 1)
            throw ArgumentError("--help takes no other arguments");
        options.mode = Mode::Help;
        return options;
    }
    if (given.count("--version")) {
        if (args.size() > 1)
            throw ArgumentError("--version takes no other arguments");
        options.mode = Mode::Version;
        return options;
    }
    options.json = given.count("--json") > 0;
    options.players = given.count("--players") > 0;
    // A draws file is for replaying a Test: one, unless more are asked for.
    if (given.count("--draws") && !given.count("--tests"))
        options.tests = 1;

    // Step 2. The options that go together.
    const auto conflict = [&](const std::string& first, const std::string& second, const std::string& why) {
        if (given.count(first) && given.count(second))
            throw ArgumentError(first + " and " + second + " cannot be used together: " + why);
    };
    conflict("--seed", "--draws", "the draws file takes the place of the generator");
    conflict("--threads", "--draws", "the draws file is read in order, on one thread");
    conflict("--card", "--json", "the card is printed as text");
    conflict("--league", "--card", "the card is of one Test");
    conflict("--card", "--log", "each prints one Test");
    conflict("--log", "--json", "--log json prints the Test as JSON");
    conflict("--league", "--log", "the log is of one Test");
    conflict("--league", "--tests", "every pairing plays --league Tests each way");
    conflict("--shard", "--card", "the card is of one Test");
    conflict("--partial", "--card", "the card is of one Test");
    conflict("--partial", "--json", "the partial file takes the place of the report");
    conflict("--partial", "--draws", "a partial file is part of a run from a seed");
    conflict("--players", "--card", "the card shows every player's figures");
    conflict("--partial", "--csv", "merge writes the player tables of the whole run");
    conflict("--shard", "--log", "the log is of one Test");
    conflict("--partial", "--log", "the log is of one Test");
    conflict("--players", "--log", "the log is of one Test");
    if (given.count("--csv") && !given.count("--players"))
        throw ArgumentError("--csv writes the player tables: it needs --players");
    // A saved Test holds its own teams, length, tactics and draws: it is printed, not played anew.
    if (given.count("--replay")) {
        if (!teams.empty() || given.size() != 2 || !(options.json || given.count("--card") || options.log))
            throw ArgumentError(
                "--replay FILE takes --card, --json or --log and nothing else: the saved Test holds "
                "its own teams, length and draws");
        options.mode = Mode::Replay;
        return options;
    }
    if (given.count("--shard") && !given.count("--seed"))
        throw ArgumentError("--shard needs --seed: every shard plays its part of one run");
    if (given.count("--team-file"))
        options.teams = TeamList(readTeamFile(options.teamFile, options.teams));

    if (given.count("--list")) {
        if (!teams.empty() || given.size() != 1 + given.count("--team-file"))
            throw ArgumentError("--list takes no other arguments");
        options.mode = Mode::List;
        return options;
    }
    if (given.count("--league")) {
        if (!teams.empty())
            throw ArgumentError("--league plays every stored team: name no teams (" + quote(teams[0]) + ")");
        options.mode = Mode::League;
        return options;
    }
    if (teams.empty())
        throw ArgumentError("name two teams, or use --list or --league M (see --help)");
    if (teams.size() == 1)
        throw ArgumentError("a second team is needed to play " + quote(teams[0]));
    if (teams.size() > 2)
        throw ArgumentError("one team too many: " + quote(teams[2]) + " (a Test is between two teams)");
    options.team1 = matchTeam(options.teams, teams[0]);
    options.team2 = matchTeam(options.teams, teams[1]);
    if (given.count("--card")) {
        if (given.count("--tests") && options.tests != 1)
            throw ArgumentError("--card prints the card of one Test: --tests must be 1, not "
                + std::to_string(options.tests));
        options.mode = Mode::Card;
        options.tests = 1;
    }
    if (given.count("--log")) {
        if (given.count("--tests") && options.tests != 1)
            throw ArgumentError("--log prints the story of one Test: --tests must be 1, not "
                + std::to_string(options.tests));
        options.mode = Mode::Log;
        options.tests = 1;
    }
    return options;
}

std::string helpText()
{
    return R"help(Plays automatic Tests between the stored XIs, with the rules of the game.

Usage:
  tavelorn-sim --list
  tavelorn-sim --help
  tavelorn-sim --version
  tavelorn-sim TEAM1 TEAM2 [--tests N] [--days D] [--tactic T] [--seed S] [--threads T] [--json]
  tavelorn-sim TEAM1 TEAM2 --card [--days D] [--tactic T] [--seed S]
  tavelorn-sim TEAM1 TEAM2 --log text|csv|json [--days D] [--tactic T] [--seed S]
  tavelorn-sim TEAM1 TEAM2 --draws FILE [--card | --log L | --json] [--tests N] [--days D] [--tactic T]
  tavelorn-sim --league M [--days D] [--tactic T] [--seed S] [--threads T] [--json]
  tavelorn-sim merge [--json] [--csv FILE] PARTIAL...
  tavelorn-sim --replay FILE (--card | --json | --log L)

A run plays the stored XIs, and with --team-file FILE the teams of FILE as well, numbered from 27
on. Any run but --card may add --players [--csv FILE], may play only its shard K of N with
--shard K/N --seed S, and may write its figures with --partial FILE for merge, which prints
what the whole run prints.

TEAM1 bats first in every Test. A TEAM is its number in the list (1 to 26, leading zeros allowed),
its list entry ("1948 Australia (in Eng)"), or any text found in exactly one list entry, ignoring
case ("1948 aus").

Options:
  --list          the 26 stored teams, numbered, with their labels
  --tests N       the number of Tests to play (default 1000, or 1 with --draws)
  --days D        the length of every Test: 3, 4, 5 or unlimited (default 5)
  --tactic T      attacking, normal or defensive, for both sides in every innings (default normal)
  --seed S        the generator's seed, 0 to 18446744073709551615; without it one is chosen and printed
  --threads T     the threads to play on (default one a core); the figures are the same for any T
  --json          the figures as one JSON object
  --league M      every team plays every other M times as side 1 and M times as side 2
  --card          play one Test and print its scorecard as text, as the printer prints it;
                  without --seed the seed chosen is told on stderr
  --log L         play one Test and print its story as the game saves it: text (the commentary),
                  csv (one row a delivery) or json (the Cricsheet layout); without --seed the
                  seed chosen is told on stderr
  --draws FILE    take the draws from FILE (one number in [0, 1) a line, at most 256 characters,
                  in the order the rules draw them) instead of the generator, to replay or check
                  a Test
  --team-file F   add the teams of the CSV file F, whose header and columns are those of the
                  project's player data: team,list_entry,list,position,average,name
  --players       add every player's batting and bowling figures, his stored average beside them
  --csv FILE      write the player tables to FILE as CSV as well
  --shard K/N     play only shard K (0 to N - 1) of the run's Tests, to run it on N machines
  --partial FILE  write the figures to FILE for merge instead of printing a report
  --replay FILE   play again the Test saved in FILE by the game's "Save Test..." and print, as it
                  stood when saved, its card (--card), its stage, innings and result (--json)
                  or its story (--log L)
  --version       the program's version; asked for alone
  --help          this text; asked for alone (with anything else it is refused)

Exit status:
  0    done
  1    a fault of the simulator (an internal error)
  2    bad arguments (a bad team file, a partial file that merge refuses), or a draws file that
       cannot be read at all, or a saved Test that cannot be read
  3    a draws file with a line that is no draw or too long, a read error, or too few draws
  4    a write error: the output, the seed that --card tells on stderr, a --partial or --csv file
  5    no thread could be started, or memory ran out
  6    a saved Test that is refused: not a saved Test, or one that its commands do not play
  130  Ctrl+C (SIGINT), 143 SIGTERM: the run ends by the signal, its progress bar wiped
A failure is told in one line on stderr; a run that fails before its output prints nothing on
stdout.
)help";
}

} // namespace tavelorn::sim
