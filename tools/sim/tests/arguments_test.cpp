/*
 * Checks how the simulator reads its command line, by tables of argument lists with their expected
 * outcome. Lists that must be accepted go straight to parseArguments and are compared with a
 * SimOptions built from the defaults; lists that must be refused go through simulate, which yields
 * the exit status and both output streams. The input files of the refusals are written before
 * their table is built, since the expected messages quote their paths, and are removed after its
 * loop. The last tests cover quoting, JSON that names an odd file, and the numbered team list.
 */
#include "options/simerrors.h"
#include "options/simoptions.h"
#include "simrun.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cstdio>
#include <fstream>
#include <iterator>
#include <unistd.h>
#include <utility>

namespace tavelorn::sim::testing {
namespace {

using namespace std::string_literals;

// The path returned serves twice, as an argument and inside the expected message. The caller
// removes the file; a second call with the same name overwrites the first file.
std::string tempFile(const std::string& name, const std::string& contents)
{
    // Named for this process, so that runs of the suite side by side keep apart.
    const std::string path = ::testing::TempDir() + "sim-arguments-" + std::to_string(getpid()) + "-" + name;
    // The unnamed stream closes at the end of this statement, so the contents are on file before a
    // run opens the path. A std::string is written by its length, so NUL bytes inside it get there
    // too.
    std::ofstream(path) << contents;
    return path;
}

// The name labels a failure. The expected value is a whole SimOptions, so a compared field that
// the case does not set must come out at its default.
struct GoodCase {
    const char* name;
    std::vector<std::string> args;
    SimOptions expected;
};

// Builds the expected options of a case from the defaults plus what the lambda changes, so a case
// lists just what its arguments should alter. The auto parameter makes this a template, since each
// lambda has a type of its own.
SimOptions with(auto change)
{
    SimOptions options;
    change(options);
    return options;
}

// Teams by number, by list entry and by a piece of one; every option with its value, in
// either spelling; and what --draws and --card imply.
TEST(SimArguments, ReadsEveryOption)
{
    // Teams are typed from 1 and held from 0: "4" becomes 3 and "16" becomes 15.
    const std::vector<GoodCase> cases{
        {"numbers", {"4", "16"}, with([](SimOptions& o) {
             o.team1 = 3;
             o.team2 = 15;
         })},
        {"list entry and a piece of one, case ignored", {"1948 Australia (in Eng)", "1984 west"},
            with([](SimOptions& o) {
                // The first team is given by its full list entry, the second by a piece in lower
                // case that fits one entry alone.
                o.team1 = 3;
                o.team2 = 15;
            })},
        {"a year is text, not a number", {"1948", "1931"}, with([](SimOptions& o) {
             // 1948 is far above the 26 teams, yet it is looked up as text and finds index 3. The
             // refusals hold the other side: 27 is refused as a team number, 2024 as an unknown
             // name.
             o.team1 = 3;
             o.team2 = 0;
         })},
        {"a team may play itself", {"26", "26"}, with([](SimOptions& o) {
             o.team1 = 25;
             o.team2 = 25;
         })},
        {"every option",
            {"1948 aus", "--tests=5", "16", "--days", "unlimited", "--tactic", "defensive", "--seed",
                "18446744073709551615", "--threads", "3", "--json"},
            with([](SimOptions& o) {
                // The second team stands after --tests=5, so options may come between the teams;
                // the order of the two names alone decides which is team1.
                o.team1 = 3;
                o.team2 = 15;
                o.tests = 5;
                // Unlimited is held as 99 matchdays, not as a flag of its own.
                o.matchdays = 99;
                o.tactic = Tactic::Defensive;
                // This is 2^64 - 1, the largest seed. One more, 18446744073709551616, is among the
                // refusals.
                o.seed = 18446744073709551615ULL;
                o.threads = 3;
                o.json = true;
            })},
        {"three days, attacking, seed 0", {"1", "2", "--days=3", "--tactic=attacking", "--seed", "0"},
            with([](SimOptions& o) {
                // Team number 1 is index 0, so team1 is left at its default here.
                o.team2 = 1;
                o.matchdays = 3;
                o.tactic = Tactic::Attacking;
                // Zero is the lowest seed allowed. It is set outright, so the case does not lean
                // on what the field holds when no seed is given.
                o.seed = 0;
            })},
        {"league", {"--league", "2", "--days", "4"}, with([](SimOptions& o) {
             o.mode = Mode::League;
             // The number after --league goes to rounds; tests keeps its default, as the two
             // options cannot be given together.
             o.rounds = 2;
             o.matchdays = 4;
         })},
        {"card is one Test", {"4", "16", "--card"}, with([](SimOptions& o) {
             o.mode = Mode::Card;
             o.team1 = 3;
             o.team2 = 15;
             // --card alone brings the number of Tests down to 1. The next case gives --tests 1 as
             // well, which agrees and is accepted, while --tests 5 is refused.
             o.tests = 1;
         })},
        {"card with --tests 1", {"4", "16", "--card", "--tests", "1"}, with([](SimOptions& o) {
             o.mode = Mode::Card;
             o.team1 = 3;
             o.team2 = 15;
             o.tests = 1;
         })},
        {"log of one Test", {"4", "16", "--log", "csv", "--seed", "7"}, with([](SimOptions& o) {
             o.mode = Mode::Log;
             o.team1 = 3;
             o.team2 = 15;
             o.seed = 7;
             o.tests = 1;
             o.log = LogFormat::Csv;
         })},
        {"log as JSON", {"4", "16", "--log=json"}, with([](SimOptions& o) {
             o.mode = Mode::Log;
             o.team1 = 3;
             o.team2 = 15;
             o.tests = 1;
             o.log = LogFormat::Json;
         })},
        {"log as JSON of a leap day", {"4", "16", "--log=json", "--date", "2024-02-29"},
            with([](SimOptions& o) {
                o.mode = Mode::Log;
                o.team1 = 3;
                o.team2 = 15;
                o.tests = 1;
                o.log = LogFormat::Json;
                // 2024 has a 29 February, so the day is a real one; the same day of 2023 is among
                // the refusals.
                o.date = std::chrono::year(2024) / 2 / 29;
            })},
        {"draws replay one Test", {"4", "16", "--draws", "f"}, with([](SimOptions& o) {
             o.team1 = 3;
             o.team2 = 15;
             // A draws file without --tests means one Test, and the mode stays the default one.
             // The file is only named at this stage, so "f" need not exist.
             o.tests = 1;
             o.drawsFile = "f";
         })},
        {"draws for more Tests", {"4", "16", "--draws", "f", "--tests", "7"}, with([](SimOptions& o) {
             o.team1 = 3;
             o.team2 = 15;
             // A number given with --tests wins over the single Test that --draws would imply.
             o.tests = 7;
             o.drawsFile = "f";
         })},
        {"a team's number with leading zeros", {"004", "0000000000000000000016"}, with([](SimOptions& o) {
             // Leading zeros add nothing to the value, so even a long run of them is not taken for
             // a number too large.
             o.team1 = 3;
             o.team2 = 15;
         })},
        {"list", {"--list"}, with([](SimOptions& o) { o.mode = Mode::List; })},
        {"help", {"--help"}, with([](SimOptions& o) { o.mode = Mode::Help; })},
        {"help, short", {"-h"}, with([](SimOptions& o) { o.mode = Mode::Help; })},
        {"version", {"--version"}, with([](SimOptions& o) { o.mode = Mode::Version; })},
    };
    for (const GoodCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Calling the parser directly keeps these cases to the reading of options: no Test is
        // played and no draws file is needed.
        const SimOptions o = parseArguments(c.args);
        const SimOptions& e = c.expected;
        EXPECT_EQ(o.mode, e.mode);
        EXPECT_EQ(o.team1, e.team1);
        EXPECT_EQ(o.team2, e.team2);
        EXPECT_EQ(o.tests, e.tests);
        EXPECT_EQ(o.rounds, e.rounds);
        EXPECT_EQ(o.matchdays, e.matchdays);
        EXPECT_EQ(o.tactic, e.tactic);
        EXPECT_EQ(o.seed, e.seed);
        EXPECT_EQ(o.threads, e.threads);
        EXPECT_EQ(o.json, e.json);
        EXPECT_EQ(o.drawsFile, e.drawsFile);
        EXPECT_EQ(o.log, e.log);
    }
}

// The message is held without the program's name in front and the newline behind, which the loop
// adds to each.
struct BadCase {
    std::vector<std::string> args;
    int status;
    std::string message;
};

// Every refusal: one line on stderr naming the fault, the exit status, and nothing on stdout,
// not even the part of a summary that was played before a draws file failed.
TEST(SimArguments, RefusesBadInputWithOneLineAndNothingOnStdout)
{
    // This file belongs to the fixtures and is shared with other tests, so it is left out of the
    // removal at the end.
    const std::string fixtureDraws = fixture("short-test.draws");
    const std::string malformed = tempFile("malformed", "0.5\n0.25\nabc\n");
    // The range [0, 1) leaves out its upper end, so a plain 1 is already too large.
    const std::string outOfRange = tempFile("range", "0.5\n1\n");
    const std::string shortFile = tempFile("short", "0.5\n");
    const std::string empty = tempFile("empty", "");
    // The directory in this path is not created, so opening the file fails with "No such file or
    // directory".
    const std::string missing = ::testing::TempDir() + "sim-arguments-none/draws";
    // The s suffix keeps the whole length of the literal. As a plain C string it would end at the
    // NUL, and the file would hold 0.25 as a good last line.
    const std::string nul = tempFile("nul", "0.5\n0.25\0\x1b[2J\n"s);
    // Ten million digits without a newline: the reader has to give up at 256 characters, and the
    // message shows the first 100.
    const std::string huge = tempFile("huge", std::string(10'000'000, '7'));
    // 1e-400 is smaller than the least positive double, about 4.9e-324, so a conversion would turn
    // it into 0.
    const std::string underflow = tempFile("underflow", "0.5\n1e-400\n");
    // The text is below 1, but it lies nearer to 1 than half the gap of about 1.1e-16 between 1
    // and the double beneath it, so it is read as 1.
    const std::string roundsUp = tempFile("rounds", "0.99999999999999999\n");
    // The same rounding with an exponent: the digits before it are close to 100, and only e-2
    // brings the written value just below 1.
    const std::string roundsUpExponent = tempFile("rounds-e", "99.999999999999999999e-2\n");
    // This is exactly 1, not a value rounded up to it, so it gets the message for a number out of
    // range.
    const std::string one = tempFile("one", "1.000e0\n");
    // The byte e9 is a letter in Latin-1 but not valid UTF-8 by itself, so the message has to show
    // it as an escape.
    const std::string latin1 = tempFile("caf\xe9", "x\n");
    // 1e400 is correct JSON but larger than a double can hold, so the refusal must be about the
    // number and not the syntax.
    const std::string farOutOfRange
        = tempFile("far.tavelorn", R"({"format": "tavelorn-test", "version": 1e400})");
    // The object before the NUL is complete, 27 bytes long, so a reader that stopped at the NUL
    // would accept it. The refusal must point to byte 28, the NUL itself.
    const std::string afterNul = tempFile("nul.tavelorn", "{\"format\": \"tavelorn-test\"}\0{}"s);
    const std::string hundred7s = "'" + std::string(100, '7') + "'...";
    std::string nuls; // as many escaped NULs as a quoted prefix holds
    // A NUL is shown as four characters, so 25 of them fill the 100 characters that a quoted text
    // may show.
    for (int i = 0; i < 25; ++i)
        nuls += "\\x00";
    // This and the next string end in an open quote; each case adds the value and the closing
    // quote.
    const std::string testsRange = "--tests must be a whole number from 1 to 1000000000, not '";
    const std::string seedRange = "--seed must be a whole number from 0 to 18446744073709551615, not '";
    const int args = kExitBadArguments;
    const int draws = kExitBadDraws;
    const std::string replayTakes
        = "--replay FILE takes --card, --json or --log and nothing else: the saved Test "
          "holds its own teams, length and "
          "draws";

    // Numbers are refused in two ways. "Must be" answers a whole number outside the range, such as
    // -5 or one too long for 64 bits; "needs" answers text that is no whole number, such as ten or
    // 2.5. An argument after an option that takes a value is that value, so -h after --draws is a
    // file name. Bad arguments, which include a file that cannot be read, have one exit status;
    // bad contents of a draws file or a saved Test have others.
    const std::vector<BadCase> cases{
        {{}, args, "name two teams, or use --list or --league M (see --help)"},
        {{"4"}, args, "a second team is needed to play '4'"},
        {{"4", "16", "21"}, args, "one team too many: '21' (a Test is between two teams)"},
        {{"Atlantis", "4"}, args, "unknown team 'Atlantis' (tavelorn-sim --list shows the 26 teams)"},
        {{"4", "0"}, args, "there is no team '0': the teams are numbered 1 to 26"},
        {{"27", "4"}, args, "there is no team '27': the teams are numbered 1 to 26"},
        {{"4", "2024"}, args, "unknown team '2024' (tavelorn-sim --list shows the 26 teams)"},
        {{"4", "1994 west"}, args,
            "team '1994 west' is ambiguous: it could be 21 \"1994 West Indies (Eng)\", 26 \"1994 West Indies "
            "(in Ind)\""},
        {{"4", "16", "--tests", "0"}, args, testsRange + "0'"},
        {{"4", "16", "--tests", "-5"}, args, testsRange + "-5'"},
        {{"4", "16", "--tests", "1000000001"}, args, testsRange + "1000000001'"},
        {{"4", "16", "--tests", "99999999999999999999999"}, args, testsRange + "99999999999999999999999'"},
        {{"4", "16", "--tests", "ten"}, args, "--tests needs a whole number from 1 to 1000000000, not 'ten'"},
        {{"4", "16", "--tests", "2.5"}, args, "--tests needs a whole number from 1 to 1000000000, not '2.5'"},
        {{"4", "16", "--tests"}, args, "--tests needs a value"},
        {{"4", "16", "--days", "6"}, args, "--days must be 3, 4, 5 or unlimited, not '6'"},
        {{"4", "16", "--tactic", "bold"}, args,
            "--tactic must be attacking, normal or defensive, not 'bold'"},
        {{"4", "16", "--seed", "-1"}, args, seedRange + "-1'"},
        {{"4", "16", "--seed", "18446744073709551616"}, args, seedRange + "18446744073709551616'"},
        {{"4", "16", "--threads", "0"}, args, "--threads must be a whole number from 1 to 256, not '0'"},
        {{"4", "16", "--threads", "257"}, args, "--threads must be a whole number from 1 to 256, not '257'"},
        {{"--league", "0"}, args, "--league must be a whole number from 1 to 1000000, not '0'"},
        {{"--league", "x"}, args, "--league needs a whole number from 1 to 1000000, not 'x'"},
        {{"4", "16", "--frobnicate"}, args, "unknown option '--frobnicate' (see --help)"},
        {{"4", "16", "--fro\nbnicate"}, args, "unknown option '--fro\\nbnicate' (see --help)"},
        {{"4", "1984\x1b[31m west"}, args,
            "unknown team '1984\\x1b[31m west' (tavelorn-sim --list shows the 26 teams)"},
        {{"4", "000"}, args, "there is no team '000': the teams are numbered 1 to 26"},
        {{"4", "0027"}, args, "there is no team '0027': the teams are numbered 1 to 26"},
        {{"4", "16", "--tests", std::string(1000, '9')}, args, testsRange + std::string(100, '9') + "'..."},
        {{"--bogus", "--help"}, args, "unknown option '--bogus' (see --help)"},
        {{"4", "16", "-h"}, args, "--help takes no other arguments"},
        {{"--help", "--list"}, args, "--help takes no other arguments"},
        {{"4", "16", "--draws", "-h"}, args, "cannot read draws file '-h': No such file or directory"},
        {{"4", "16", "--json=yes"}, args, "--json takes no value"},
        {{"4", "16", "--tests", "5", "--tests=6"}, args, "--tests is given twice"},
        {{"4", "16", "--card", "--tests", "5"}, args,
            "--card prints the card of one Test: --tests must be 1, not 5"},
        {{"4", "16", "--card", "--json"}, args,
            "--card and --json cannot be used together: the card is printed as text"},
        {{"4", "16", "--log", "xml"}, args, "--log must be text, csv or json, not 'xml'"},
        {{"4", "16", "--log", "csv", "--date", "2024-01-01"}, args,
            "--date dates the Cricsheet JSON: it needs --log json"},
        {{"4", "16", "--log", "json", "--date", "2023-02-29"}, args,
            "--date needs a day YYYY-MM-DD from 2000-01-01 to 9999-12-31, not '2023-02-29'"},
        {{"4", "16", "--log", "json", "--date", "1999-12-31"}, args,
            "--date needs a day YYYY-MM-DD from 2000-01-01 to 9999-12-31, not '1999-12-31'"},
        {{"4", "16", "--log", "json", "--date", "2024-1-01"}, args,
            "--date needs a day YYYY-MM-DD from 2000-01-01 to 9999-12-31, not '2024-1-01'"},
        {{"4", "16", "--log", "csv", "--card"}, args,
            "--card and --log cannot be used together: each prints one Test"},
        {{"4", "16", "--log", "text", "--tests", "2"}, args,
            "--log prints the story of one Test: --tests must be 1, not 2"},
        {{"--league", "1", "4"}, args, "--league plays every stored team: name no teams ('4')"},
        {{"--league", "1", "--tests", "5"}, args,
            "--league and --tests cannot be used together: every pairing plays --league Tests each way"},
        {{"--list", "4"}, args, "--list takes no other arguments"},
        {{"--version", "--json"}, args, "--version takes no other arguments"},
        {{"4", "16", "--draws", fixtureDraws, "--seed", "1"}, args,
            "--seed and --draws cannot be used together: the draws file takes the place of the generator"},
        {{"4", "16", "--draws", fixtureDraws, "--threads", "2"}, args,
            "--threads and --draws cannot be used together: the draws file is read in order, on one thread"},
        {{"4", "16", "--draws", missing}, args,
            "cannot read draws file '" + missing + "': No such file or directory"},
        {{"4", "16", "--draws", ::testing::TempDir()}, args,
            "cannot read draws file '" + ::testing::TempDir() + "': Is a directory"},
        {{"4", "16", "--draws", "/proc/self/mem"}, args, // opens, but its first page cannot be read
            "cannot read draws file '/proc/self/mem': Input/output error"},
        {{"4", "16", "--draws", malformed}, draws,
            "draws file '" + malformed + "' line 3: 'abc' is not a number in [0, 1)"},
        {{"4", "16", "--draws", outOfRange}, draws,
            "draws file '" + outOfRange + "' line 2: '1' is not a number in [0, 1)"},
        {{"4", "16", "--draws", empty}, draws, "draws file '" + empty + "' ran out after 0 draws"},
        {{"4", "16", "--draws", nul}, draws,
            "draws file '" + nul + "' line 2: '0.25\\x00\\x1b[2J' is not a number in [0, 1)"},
        {{"4", "16", "--draws", huge}, draws,
            "draws file '" + huge
                + "' line 1 is longer than 256 characters, too long for a draw: " + hundred7s},
        {{"4", "16", "--draws", "/dev/zero"}, draws,
            "draws file '/dev/zero' line 1 is longer than 256 characters, too long for a draw: '" + nuls
                + "'..."},
        {{"4", "16", "--draws", underflow}, draws,
            "draws file '" + underflow + "' line 2: '1e-400' is too small to be read: it underflows to 0"},
        {{"4", "16", "--draws", roundsUp}, draws,
            "draws file '" + roundsUp
                + "' line 1: '0.99999999999999999' rounds to 1 when read, and a draw is below 1"},
        {{"4", "16", "--draws", roundsUpExponent}, draws,
            "draws file '" + roundsUpExponent
                + "' line 1: '99.999999999999999999e-2' rounds to 1 when read, and a draw is below 1"},
        {{"4", "16", "--draws", one}, draws,
            "draws file '" + one + "' line 1: '1.000e0' is not a number in [0, 1)"},
        {{"4", "16", "--draws", latin1, "--json"}, draws,
            "draws file '" + latin1.substr(0, latin1.size() - 1)
                + "\\xe9' line 1: 'x' is not a number in [0, 1)"},
        {{"4", "16", "--draws", shortFile, "--card"}, draws,
            "draws file '" + shortFile + "' ran out after 1 draws"},
        {{"4", "16", "--draws", fixtureDraws, "--tests", "2"}, draws,
            "draws file '" + fixtureDraws + "' ran out after 131 draws"},
        {{"--replay", fixtureDraws}, args, replayTakes},
        {{"4", "16", "--replay", fixtureDraws, "--card"}, args, replayTakes},
        {{"--replay", fixtureDraws, "--card", "--days", "3"}, args, replayTakes},
        {{"--replay", missing, "--card"}, args,
            "cannot read saved Test '" + missing + "': No such file or directory"},
        {{"--replay", fixtureDraws, "--card"}, kExitBadSavedTest,
            "saved Test '" + fixtureDraws + "': it is not JSON (at byte 20)"},
        {{"--replay", farOutOfRange, "--card"}, kExitBadSavedTest,
            "saved Test '" + farOutOfRange + "': \"version\" in the file holds a number far out of range"},
        {{"--replay", afterNul, "--card"}, kExitBadSavedTest,
            "saved Test '" + afterNul + "': it is not JSON (at byte 28)"},
    };
    for (const BadCase& c : cases) {
        // Each argument gets its own brackets, so a trace shows where one ends even when it holds
        // spaces.
        std::string shown;
        for (const std::string& arg : c.args)
            shown += "[" + arg + "] ";
        SCOPED_TRACE(shown);
        const SimRun run = simulate(c.args);
        EXPECT_EQ(run.status, c.status);
        // The whole of stderr is compared, so a second line or a missing newline fails as surely
        // as a wrong word.
        EXPECT_EQ(run.err, "tavelorn-sim: " + c.message + "\n");
        // With the fixture and --tests 2 the first Test uses up the 131 draws before the second
        // fails, and still nothing of it may be printed.
        EXPECT_EQ(run.out, "");
    }
    // The fixture and the missing path are not in this list: one is shared, the other is not
    // created.
    for (const std::string& path : {malformed, outOfRange, shortFile, empty, nul, huge, underflow, roundsUp,
             roundsUpExponent, one, latin1, farOutOfRange, afterNul})
        std::remove(path.c_str());
}

// What an error line shows of its input: printable text and UTF-8 letters as they are; bytes
// that would cut the line, split it or reach the terminal as controls escaped; a long text cut.
TEST(SimArguments, QuotesInputSafelyInErrorLines)
{
    // The literal with the C1 control is split after \x9b because a hex escape would otherwise
    // swallow the digits 31 that follow. The last two cases stand on either side of the limit: 101
    // characters are cut to 100 with dots after the quote, and 100 are shown whole.
    const std::pair<std::string, std::string> cases[] = {
        {"1948 aus", "'1948 aus'"},
        {"", "''"},
        {"Kön\tig\\", "'Kön\\tig\\\\'"},
        {"a\0b\r\n"s, "'a\\x00b\\r\\n'"},
        {"\x1b]0;title\x07", "'\\x1b]0;title\\x07'"},
        {"caf\xe9 \xc3", "'caf\\xe9 \\xc3'"}, // Latin-1, a cut UTF-8 letter
        {"\xc2\x9b"
         "31m \xe2\x80\xae",
            "'\\xc2\\x9b31m \\xe2\\x80\\xae'"},                    // C1 CSI, a direction override
        {"\xc0\xaf \xed\xa0\x80", "'\\xc0\\xaf \\xed\\xa0\\x80'"}, // overlong, a surrogate
        {std::string(101, 'x'), "'" + std::string(100, 'x') + "'..."},
        {std::string(100, 'x'), "'" + std::string(100, 'x') + "'"},
    };
    for (const auto& [text, shown] : cases)
        EXPECT_EQ(quote(text), shown) << text;
}

// A draws file's name need not be UTF-8; the JSON that names it is valid all the same.
TEST(SimArguments, JsonIsValidForAnyDrawsFileName)
{
    std::ifstream fixtureFile(fixture("short-test.draws"));
    // The extra parentheses round the first iterator keep this from being read as the declaration
    // of a function.
    const std::string draws((std::istreambuf_iterator<char>(fixtureFile)), std::istreambuf_iterator<char>());
    const std::string latin1 = tempFile("caf\xe9.draws", draws);
    const SimRun run = simulate({"4", "16", "--draws", latin1, "--json"});
    // The file is removed before the first ASSERT, which would leave the test early on failure;
    // the run already holds its output.
    std::remove(latin1.c_str());
    ASSERT_EQ(run.status, 0) << run.err;
    const std::string name = nlohmann::json::parse(run.out).at("draws");
    // The 7 bytes taken off are e9 and ".draws". The invalid byte must come back as U+FFFD, the
    // replacement character, with the rest of the name unchanged.
    EXPECT_EQ(name, latin1.substr(0, latin1.size() - 7) + "\uFFFD.draws");
}

// The numbers printed here are the ones the other tests pass as teams, so a change in the order of
// the list would change what "4" and "16" mean.
TEST(SimArguments, ListsTheStoredTeamsNumbered)
{
    const SimRun run = simulate({"--list"});
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.err, "");
    // One newline a team leaves no room for a heading or a closing line.
    EXPECT_EQ(std::count(run.out.begin(), run.out.end(), '\n'), 26);
    // Numbers are padded to two columns, so 1 has a space before it and 26 has none.
    EXPECT_TRUE(run.out.starts_with(" 1  1931 New Zealand (in Eng)   1931 New Zealand\n")) << run.out;
    EXPECT_NE(run.out.find("\n26  1994 West Indies (in Ind)   1994 West Indies\n"), std::string::npos)
        << run.out;
}

} // namespace
} // namespace tavelorn::sim::testing
