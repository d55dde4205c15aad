/*
 * Turns the program's arguments into a SimOptions and builds the help text, both from one table of
 * options. parseArguments first walks the arguments in order: each option is looked up in the
 * table, its row's reader checks and stores the value, and anything else is kept as a team name.
 * It then checks the options against each other and picks the mode; Help, Version, Replay, List
 * and League return before a team name is looked up. A refusal is thrown as ArgumentError where it
 * is found, so a bad value is told before a bad combination. Static assertions check the table
 * while compiling.
 */
#include "options/simoptions.h"

#include "core/teams/teamfile.h"
#include "options/simerrors.h"
#include "running/teammatch.h"

#include <algorithm>
#include <charconv>
#include <limits>
#include <set>
#include <string_view>

namespace tavelorn::sim {

namespace {

// Empty text gives false, so --seed= is refused by the digit tests of the callers. Signs, blanks
// and decimal points fail too, which leaves from_chars and stoi with plain digits.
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
    // A negative number is a whole number out of range, so -5 is told that it must be in the
    // range, while abc, a lone minus sign or empty text is told that a number is needed.
    if (text.starts_with('-') && allDigits(std::string_view(text).substr(1)))
        throw ArgumentError(option + " must be a whole number from " + range + ", not " + quote(text));
    if (!allDigits(text))
        throw ArgumentError(option + " needs a whole number from " + range + ", not " + quote(text));
    std::uint64_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The error code must be tested as well as the range: a number too big for 64 bits leaves
    // value at 0, and for --seed, whose most is the largest 64-bit value, value > most can never
    // hold. With --threads 300 the number is read and then refused, as 300 is over 256.
    if (error != std::errc{} || value > most || value < least)
        throw ArgumentError(option + " must be a whole number from " + range + ", not " + quote(text));
    return value;
}

int matchDays(const std::string& text)
{
    if (text == "3" || text == "4" || text == "5")
        return text[0] - '0';
    if (text == kNoLimitWord)
        return kNoLimitDays;
    throw ArgumentError("--days must be 3, 4, 5 or unlimited, not " + quote(text));
}

// The words come from kTacticWords but the message lists them by hand, so a tactic added to the
// table needs adding there too.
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
    // Text without a slash must be refused here: npos + 1 wraps to 0, so 5 alone would pass both
    // digit tests, and the reads below would then work from an address outside the text. In 1/2/3
    // the second part is 2/3, which fails its digit test.
    if (slash == std::string::npos || !allDigits(std::string_view(text).substr(0, slash))
        || !allDigits(std::string_view(text).substr(slash + 1)))
        throw ArgumentError("--shard needs " + range + ", not " + quote(text));
    Shard shard;
    const auto [indexEnd, indexError] = std::from_chars(text.data(), text.data() + slash, shard.index);
    const auto [countEnd, countError]
        = std::from_chars(text.data() + slash + 1, text.data() + text.size(), shard.count);
    // Index below count is what lets shareOf take index + 1 as the end of the share, and the limit
    // on count keeps the product in boundary within 64 bits. 2/5 passes as the third of five
    // shares; 5/5 and 0/0 are refused.
    if (indexError != std::errc{} || countError != std::errc{} || shard.count < 1 || shard.count > kMaxShards
        || shard.index >= shard.count)
        throw ArgumentError("--shard must be " + range + ", not " + quote(text));
    return shard;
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

// YYYY-MM-DD, a day of the calendar from year 2000 on (some readers of the JSON know no earlier).
std::chrono::year_month_day calendarDate(const std::string& text)
{
    const auto digits = [&](std::size_t from, std::size_t count) {
        return allDigits(std::string_view(text).substr(from, count));
    };
    const std::string wanted
        = "--date needs a day YYYY-MM-DD from 2000-01-01 to 9999-12-31, not " + quote(text);
    // The length comes first because the tests after it index and cut the text at fixed places.
    // Exactly four year digits also cap the year at 9999 and keep stoi from overflowing below.
    if (text.size() != 10 || text[4] != '-' || text[7] != '-' || !digits(0, 4) || !digits(5, 2)
        || !digits(8, 2))
        throw ArgumentError(wanted);
    const std::chrono::year_month_day date{std::chrono::year(std::stoi(text.substr(0, 4))),
        std::chrono::month(static_cast<unsigned>(std::stoi(text.substr(5, 2)))),
        std::chrono::day(static_cast<unsigned>(std::stoi(text.substr(8, 2))))};
    // The shape alone lets 2023-02-29 or 2024-13-01 through; ok() refuses days that the calendar
    // does not have.
    if (!date.ok() || date.year() < std::chrono::year(2000))
        throw ArgumentError(wanted);
    return date;
}

// An option's value as given, read as that option wants it.
struct OptionValue {
    std::string_view option;
    // Refers to the caller's string, so an OptionValue is good for the length of one read call;
    // what a reader keeps must be copied, as fileName does by returning a string.
    const std::string& text;

    std::uint64_t whole(std::uint64_t least, std::uint64_t most) const
    {
        return wholeNumber(std::string(option), text, least, most);
    }

    std::string fileName() const
    {
        // An empty drawsFile in SimOptions means the generator, so --draws= would be quietly
        // ignored if it were let through.
        if (text.empty())
            throw ArgumentError(std::string(option) + " needs a file name");
        return text;
    }
};

// Help, the version, the list and a replay take only the options that are part of them.
enum Part : unsigned { kNoPart = 0, kHelp = 1 << 0, kVersion = 1 << 1, kList = 1 << 2, kReplay = 1 << 3 };

// An option's row: its name; what --help calls its value (none: it takes no value); which of the
// runs that take only their own options it is part of; how its value is read and what it sets
// (none: it chooses what is played, settled once every option is read); its lines in --help.
struct Option {
    std::string_view name;
    // Being empty decides more than the help: parseArguments then takes no argument after the
    // option and refuses an inline value.
    std::string_view value;
    // A mask of Part bits, tested by alone in parseArguments. --json has kReplay, so --replay F
    // --json passes, while --tests has no bit and is refused beside --help, --version, --list or
    // --replay.
    unsigned partOf;
    void (*read)(SimOptions&, const OptionValue&);
    std::string_view help;
};

// Every option, in the order --help lists them.
// clang-format off
constexpr Option kOptions[] = {
    {"--list", "", kList, nullptr,
        "the 26 stored teams, numbered, with their labels"},
    {"--tests", "N", kNoPart, [](auto& o, auto& v) { o.tests = v.whole(1, kMaxTests); },
        "the number of Tests to play (default 1000, or 1 with --draws)"},
    {"--days", "D", kNoPart, [](auto& o, auto& v) { o.matchdays = matchDays(v.text); },
        "the length of every Test: 3, 4, 5 or unlimited (default 5)"},
    {"--tactic", "T", kNoPart, [](auto& o, auto& v) { o.tactic = tacticNamed(v.text); },
        "attacking, normal or defensive, for both sides in every innings (default normal)"},
    {"--seed", "S", kNoPart,
        [](auto& o, auto& v) { o.seed = v.whole(0, std::numeric_limits<std::uint64_t>::max()); },
        "the generator's seed, 0 to 18446744073709551615; without it one is chosen and printed"},
    {"--threads", "T", kNoPart,
        [](auto& o, auto& v) { o.threads = static_cast<int>(v.whole(1, kMaxThreads)); },
        "the threads to play on (default one a core); the figures are the same for any T"},
    {"--json", "", kReplay, [](auto& o, auto&) { o.json = true; },
        "the figures as one JSON object"},
    {"--league", "M", kNoPart, [](auto& o, auto& v) { o.rounds = v.whole(1, kMaxRounds); },
        "every team plays every other M times as side 1 and M times as side 2"},
    {"--card", "", kReplay, nullptr,
        "play one Test and print its scorecard as text, as the printer prints it;\n"
        "without --seed the seed chosen is told on stderr"},
    {"--log", "L", kReplay, [](auto& o, auto& v) { o.log = logFormat(v.text); },
        "play one Test and print its story as the game saves it: text (the commentary),\n"
        "csv (one row a delivery) or json (the Cricsheet layout); without --seed the\n"
        "seed chosen is told on stderr"},
    {"--date", "DATE", kReplay, [](auto& o, auto& v) { o.date = calendarDate(v.text); },
        "with --log json: the day YYYY-MM-DD the Test starts and the file is dated,\n"
        "from 2000-01-01 on (default 2000-01-01); each later day of play is a day on"},
    {"--draws", "FILE", kNoPart, [](auto& o, auto& v) { o.drawsFile = v.fileName(); },
        "take the draws from FILE (one number in [0, 1) a line, at most 256 characters,\n"
        "in the order the rules draw them) instead of the generator, to replay or check\n"
        "a Test"},
    {"--team-file", "F", kList, [](auto& o, auto& v) { o.teamFile = v.fileName(); },
        "add the teams of the CSV file F, whose header and columns are those of the\n"
        "project's player data: team,list_entry,list,position,average,name"},
    {"--players", "", kNoPart, [](auto& o, auto&) { o.players = true; },
        "add every player's batting and bowling figures, his stored average beside them"},
    {"--csv", "FILE", kNoPart, [](auto& o, auto& v) { o.csvFile = v.fileName(); },
        "write the player tables to FILE as CSV as well"},
    {"--shard", "K/N", kNoPart, [](auto& o, auto& v) { o.shard = shardOf(v.text); },
        "play only shard K (0 to N - 1) of the run's Tests, to run it on N machines"},
    {"--partial", "FILE", kNoPart, [](auto& o, auto& v) { o.partialFile = v.fileName(); },
        "write the figures to FILE for merge instead of printing a report"},
    {"--replay", "FILE", kReplay, [](auto& o, auto& v) { o.replayFile = v.fileName(); },
        "play again the Test saved in FILE by the game's \"Save Test...\" and print, as it\n"
        "stood when saved, its card (--card), its stage, innings and result (--json)\n"
        "or its story (--log L)"},
    {"--version", "", kVersion, nullptr,
        "the program's version; asked for alone"},
    {"--help", "", kHelp, nullptr,
        "this text; asked for alone (with anything else it is refused)"},
};
// clang-format on

struct Conflict {
    std::string_view first;
    std::string_view second;
    std::string_view why;
};

// The options that cannot go together, in the order they are checked: a command line with more
// than one such pair is told of the first.
// clang-format off
constexpr Conflict kConflicts[] = {
    {"--seed",    "--draws", "the draws file takes the place of the generator"},
    {"--threads", "--draws", "the draws file is read in order, on one thread"},
    {"--card",    "--json",  "the card is printed as text"},
    {"--league",  "--card",  "the card is of one Test"},
    {"--card",    "--log",   "each prints one Test"},
    {"--log",     "--json",  "--log json prints the Test as JSON"},
    {"--league",  "--log",   "the log is of one Test"},
    {"--league",  "--tests", "every pairing plays --league Tests each way"},
    {"--shard",   "--card",  "the card is of one Test"},
    {"--partial", "--card",  "the card is of one Test"},
    {"--partial", "--json",  "the partial file takes the place of the report"},
    {"--partial", "--draws", "a partial file is part of a run from a seed"},
    {"--players", "--card",  "the card shows every player's figures"},
    {"--partial", "--csv",   "merge writes the player tables of the whole run"},
    {"--shard",   "--log",   "the log is of one Test"},
    {"--partial", "--log",   "the log is of one Test"},
    {"--players", "--log",   "the log is of one Test"},
};
// clang-format on

// Where an option's description starts in --help.
constexpr std::size_t kHelpIndent = 18;

// Returns a pointer into kOptions, good for the whole run, or null for a name that is not there.
// The whole name must match, so --see does not find --seed. It is constexpr so that the assertion
// on kConflicts can call it while compiling.
constexpr const Option* optionNamed(std::string_view name)
{
    const auto row = std::find_if(
        std::begin(kOptions), std::end(kOptions), [&](const Option& option) { return option.name == name; });
    return row == std::end(kOptions) ? nullptr : row;
}

// A misspelt name in kConflicts would otherwise compile and its rule would never fire, since given
// holds names from kOptions alone.
static_assert(std::all_of(std::begin(kConflicts), std::end(kConflicts),
                  [](const Conflict& c) { return optionNamed(c.first) && optionNamed(c.second); }),
    "a conflict names an option that is not in the table");
// Counts the two leading spaces, the space before the value and two after it. --partial FILE fits
// exactly: 2 + 9 + 1 + 4 + 2 = 18. A longer row needs a larger kHelpIndent, or the resize in
// optionsHelp would cut it.
static_assert(std::all_of(std::begin(kOptions), std::end(kOptions),
                  [](const Option& o) { return 2 + o.name.size() + 1 + o.value.size() + 2 <= kHelpIndent; }),
    "an option and its value leave at least two spaces before its description in --help");

// The options as --help lists them: each with its value, then its description, whose later lines
// are indented as its first.
std::string optionsHelp()
{
    std::string text;
    for (const Option& option : kOptions) {
        std::string line = "  " + std::string(option.name);
        if (!option.value.empty())
            line += " " + std::string(option.value);
        line.resize(kHelpIndent, ' ');
        for (const char c : option.help)
            line += c == '\n' ? "\n" + std::string(kHelpIndent, ' ') : std::string(1, c);
        text += line + "\n";
    }
    return text;
}

} // namespace

// The order of the checks is part of what the user sees, since the first that fails is the one
// reported. Results go into options, which starts with the defaults of SimOptions, so an option
// not given leaves its default.
SimOptions parseArguments(const std::vector<std::string>& args)
{
    SimOptions options;

    // Step 1. Every option once, each with its value; the rest are teams.
    std::set<std::string_view> given;
    std::vector<std::string> teams;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        // Empty text and a lone - count as team names. Anything longer with a leading - is an
        // option, so a negative number is refused as unknown unless it follows an option that
        // takes a value.
        if (arg.size() < 2 || arg[0] != '-') {
            teams.push_back(arg);
            continue;
        }
        // -h is the one short option: the same as --help.
        std::string name = arg == "-h" ? "--help" : arg;
        std::string value;
        bool inlineValue = false;
        // Splits at the first =, so --draws=a=b names the file a=b. Short forms are not split:
        // -h=1 stays whole and is unknown.
        if (const auto equals = arg.find('='); equals != std::string::npos && arg.starts_with("--")) {
            name = arg.substr(0, equals);
            value = arg.substr(equals + 1);
            inlineValue = true;
        }
        const Option* option = optionNamed(name);
        if (!option)
            throw ArgumentError("unknown option " + quote(name) + " (see --help)");
        // The set keeps views of the table's names, which outlive the loop, while name is gone at
        // the end of this pass. -h and --help are the same entry, so the two together count as
        // given twice.
        if (!given.insert(option->name).second)
            throw ArgumentError(name + " is given twice");
        // Tests inlineValue and not the value's text, so that --json= is refused as well as
        // --json=yes.
        if (option->value.empty() && inlineValue)
            throw ArgumentError(name + " takes no value");
        if (!option->value.empty() && !inlineValue) {
            if (i + 1 == args.size())
                throw ArgumentError(name + " needs a value");
            // Steps past the value so that the loop does not read it again as an option or a team.
            // It is taken whatever it looks like: in --seed -5 the reader gets -5 and refuses it.
            value = args[++i];
        }
        if (option->read)
            option->read(options, {option->name, value});
    }
    // Only the options that are part of it, and no team.
    const auto alone = [&](Part part) {
        // optionNamed cannot give null here, because given holds names from the table. The asking
        // option passes its own test, as its row carries the same bit.
        return teams.empty() && std::all_of(given.begin(), given.end(), [&](std::string_view name) {
            return (optionNamed(name)->partOf & part) != 0;
        });
    };
    // Help is asked for alone, so that an argument after an option is always that option's value
    // (--draws -h names a file) and a mistake is never hidden behind the help.
    if (given.count("--help")) {
        // Values are read before this point, so --help --days 9 is refused for the 9 and not for
        // being two options.
        if (!alone(kHelp))
            throw ArgumentError("--help takes no other arguments");
        options.mode = Mode::Help;
        return options;
    }
    if (given.count("--version")) {
        if (!alone(kVersion))
            throw ArgumentError("--version takes no other arguments");
        options.mode = Mode::Version;
        return options;
    }
    // A draws file is for replaying a Test: one, unless more are asked for.
    if (given.count("--draws") && !given.count("--tests"))
        options.tests = 1;

    // Step 2. The options that go together.
    for (const Conflict& conflict : kConflicts) {
        if (given.count(conflict.first) && given.count(conflict.second))
            throw ArgumentError(std::string(conflict.first) + " and " + std::string(conflict.second)
                + " cannot be used together: " + std::string(conflict.why));
    }
    // log is an optional, and an empty one differs from every format, so this refuses --date
    // without --log too.
    if (given.count("--date") && options.log != LogFormat::Json)
        throw ArgumentError("--date dates the Cricsheet JSON: it needs --log json");
    if (given.count("--csv") && !given.count("--players"))
        throw ArgumentError("--csv writes the player tables: it needs --players");
    // A saved Test holds its own teams, length, tactics and draws: it is printed, not played anew.
    if (given.count("--replay")) {
        // One of --card, --json and --log: none goes with another.
        if (!alone(kReplay) || given.size() == 1)
            throw ArgumentError(
                "--replay FILE takes --card, --json or --log and nothing else: the saved Test holds "
                "its own teams, length and draws");
        // With neither json nor log set, the request is for the card, the one choice left after
        // the checks above. --date cannot be the sole companion of --replay, having been refused
        // already without --log json.
        options.mode = Mode::Replay;
        return options;
    }
    // A run without --seed chooses its own seed, so shards on several machines would belong to
    // different runs. This also keeps --shard from going with --draws, which conflicts with
    // --seed.
    if (given.count("--shard") && !given.count("--seed"))
        throw ArgumentError("--shard needs --seed: every shard plays its part of one run");
    // Must come before the modes below, as matchTeam needs options.teams with the file's teams
    // added. Coming after the checks above, it leaves the file unread when the options are already
    // refused.
    if (given.count("--team-file")) {
        try {
            options.teams = TeamList(readTeamFile(options.teamFile, options.teams));
        } catch (const TeamFileError& error) {
            // Rethrown as ArgumentError so that a bad team file ends like other bad arguments.
            throw ArgumentError(error.what());
        }
    }

    if (given.count("--list")) {
        if (!alone(kList))
            throw ArgumentError("--list takes no other arguments");
        options.mode = Mode::List;
        return options;
    }
    // The league returns before team names are matched, so team1 and team2 stay 0, and rounds
    // holds the number asked for instead of tests.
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
        // tests may still hold its default of 1000, so the number is judged only if the user gave
        // one; --card --tests 1 is accepted.
        if (given.count("--tests") && options.tests != 1)
            throw ArgumentError("--card prints the card of one Test: --tests must be 1, not "
                + std::to_string(options.tests));
        options.mode = Mode::Card;
        options.tests = 1;
    }
    // Cannot overwrite the mode set for --card, as those two were refused together above. With
    // neither of them the mode stays at its default, Series.
    if (given.count("--log")) {
        if (given.count("--tests") && options.tests != 1)
            throw ArgumentError("--log prints the story of one Test: --tests must be 1, not "
                + std::to_string(options.tests));
        options.mode = Mode::Log;
        options.tests = 1;
    }
    return options;
}

// The options' section is built from kOptions, so a new row shows up by itself. The usage lines
// and the exit statuses are written out by hand and must be changed along with the parser and the
// kExit constants.
std::string helpText()
{
    return R"help(Plays automatic Tests between the stored XIs, with the rules of the game.

Usage:
  tavelorn-sim --list
  tavelorn-sim --help
  tavelorn-sim --version
  tavelorn-sim TEAM1 TEAM2 [--tests N] [--days D] [--tactic T] [--seed S] [--threads T] [--json]
  tavelorn-sim TEAM1 TEAM2 --card [--days D] [--tactic T] [--seed S]
  tavelorn-sim TEAM1 TEAM2 --log text|csv|json [--date DATE] [--days D] [--tactic T] [--seed S]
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
)help" + optionsHelp()
        + R"help(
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
