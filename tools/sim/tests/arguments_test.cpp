#include "simerrors.h"
#include "simoptions.h"
#include "simrun.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <unistd.h>

namespace tavelorn::sim::testing {
namespace {

std::string tempFile(const std::string& name, const std::string& contents)
{
    // Named for this process, so that runs of the suite side by side keep apart.
    const std::string path = ::testing::TempDir() + "sim-arguments-" + std::to_string(getpid()) + "-" + name;
    std::ofstream(path) << contents;
    return path;
}

struct GoodCase {
    const char* name;
    std::vector<std::string> args;
    SimOptions expected;
};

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
    const std::vector<GoodCase> cases{
        {"numbers", {"4", "16"}, with([](SimOptions& o) {
             o.team1 = 3;
             o.team2 = 15;
         })},
        {"list entry and a piece of one, case ignored", {"1948 Australia (in Eng)", "1984 west"},
            with([](SimOptions& o) {
                o.team1 = 3;
                o.team2 = 15;
            })},
        {"a year is text, not a number", {"1948", "1931"}, with([](SimOptions& o) {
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
                o.team1 = 3;
                o.team2 = 15;
                o.tests = 5;
                o.matchdays = 99;
                o.tactic = Tactic::Defensive;
                o.seed = 18446744073709551615ULL;
                o.threads = 3;
                o.json = true;
            })},
        {"three days, attacking, seed 0", {"1", "2", "--days=3", "--tactic=attacking", "--seed", "0"},
            with([](SimOptions& o) {
                o.team2 = 1;
                o.matchdays = 3;
                o.tactic = Tactic::Attacking;
                o.seed = 0;
            })},
        {"league", {"--league", "2", "--days", "4"}, with([](SimOptions& o) {
             o.mode = Mode::League;
             o.rounds = 2;
             o.matchdays = 4;
         })},
        {"card is one Test", {"4", "16", "--card"}, with([](SimOptions& o) {
             o.mode = Mode::Card;
             o.team1 = 3;
             o.team2 = 15;
             o.tests = 1;
         })},
        {"card with --tests 1", {"4", "16", "--card", "--tests", "1"}, with([](SimOptions& o) {
             o.mode = Mode::Card;
             o.team1 = 3;
             o.team2 = 15;
             o.tests = 1;
         })},
        {"draws replay one Test", {"4", "16", "--draws", "f"}, with([](SimOptions& o) {
             o.team1 = 3;
             o.team2 = 15;
             o.tests = 1;
             o.drawsFile = "f";
         })},
        {"draws for more Tests", {"4", "16", "--draws", "f", "--tests", "7"}, with([](SimOptions& o) {
             o.team1 = 3;
             o.team2 = 15;
             o.tests = 7;
             o.drawsFile = "f";
         })},
        {"list", {"--list"}, with([](SimOptions& o) { o.mode = Mode::List; })},
        {"help wins over anything", {"--bogus", "-h"}, with([](SimOptions& o) { o.mode = Mode::Help; })},
    };
    for (const GoodCase& c : cases) {
        SCOPED_TRACE(c.name);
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
    }
}

struct BadCase {
    std::vector<std::string> args;
    int status;
    std::string message;
};

// Every refusal: one line on stderr naming the fault, the exit status, and nothing on stdout,
// not even the part of a summary that was played before a draws file failed.
TEST(SimArguments, RefusesBadInputWithOneLineAndNothingOnStdout)
{
    const std::string fixtureDraws = fixture("short-test.draws");
    const std::string malformed = tempFile("malformed", "0.5\n0.25\nabc\n");
    const std::string outOfRange = tempFile("range", "0.5\n1\n");
    const std::string shortFile = tempFile("short", "0.5\n");
    const std::string empty = tempFile("empty", "");
    const std::string missing = ::testing::TempDir() + "sim-arguments-none/draws";
    const std::string testsRange = "--tests must be a whole number from 1 to 1000000000, not ";
    const std::string seedRange = "--seed must be a whole number from 0 to 18446744073709551615, not ";
    const int args = kExitBadArguments;
    const int draws = kExitBadDraws;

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
        {{"4", "16", "--tests", "0"}, args, testsRange + "0"},
        {{"4", "16", "--tests", "-5"}, args, testsRange + "-5"},
        {{"4", "16", "--tests", "1000000001"}, args, testsRange + "1000000001"},
        {{"4", "16", "--tests", "99999999999999999999999"}, args, testsRange + "99999999999999999999999"},
        {{"4", "16", "--tests", "ten"}, args, "--tests needs a whole number from 1 to 1000000000, not 'ten'"},
        {{"4", "16", "--tests", "2.5"}, args, "--tests needs a whole number from 1 to 1000000000, not '2.5'"},
        {{"4", "16", "--tests"}, args, "--tests needs a value"},
        {{"4", "16", "--days", "6"}, args, "--days must be 3, 4, 5 or unlimited, not '6'"},
        {{"4", "16", "--tactic", "bold"}, args,
            "--tactic must be attacking, normal or defensive, not 'bold'"},
        {{"4", "16", "--seed", "-1"}, args, seedRange + "-1"},
        {{"4", "16", "--seed", "18446744073709551616"}, args, seedRange + "18446744073709551616"},
        {{"4", "16", "--threads", "0"}, args, "--threads must be a whole number from 1 to 256, not 0"},
        {{"4", "16", "--threads", "257"}, args, "--threads must be a whole number from 1 to 256, not 257"},
        {{"--league", "0"}, args, "--league must be a whole number from 1 to 1000000, not 0"},
        {{"--league", "x"}, args, "--league needs a whole number from 1 to 1000000, not 'x'"},
        {{"4", "16", "--frobnicate"}, args, "unknown option '--frobnicate' (see --help)"},
        {{"4", "16", "--json=yes"}, args, "--json takes no value"},
        {{"4", "16", "--tests", "5", "--tests=6"}, args, "--tests is given twice"},
        {{"4", "16", "--card", "--tests", "5"}, args,
            "--card prints the card of one Test: --tests must be 1, not 5"},
        {{"4", "16", "--card", "--json"}, args,
            "--card and --json cannot be used together: the card is printed as text"},
        {{"--league", "1", "4"}, args, "--league plays every stored team: name no teams ('4')"},
        {{"--league", "1", "--tests", "5"}, args,
            "--league and --tests cannot be used together: every pairing plays --league Tests each way"},
        {{"--list", "4"}, args, "--list takes no other arguments"},
        {{"4", "16", "--draws", fixtureDraws, "--seed", "1"}, args,
            "--seed and --draws cannot be used together: the draws file takes the place of the generator"},
        {{"4", "16", "--draws", fixtureDraws, "--threads", "2"}, args,
            "--threads and --draws cannot be used together: the draws file is read in order, on one thread"},
        {{"4", "16", "--draws", missing}, args,
            "cannot read draws file '" + missing + "': No such file or directory"},
        {{"4", "16", "--draws", ::testing::TempDir()}, args,
            "cannot read draws file '" + ::testing::TempDir() + "': Is a directory"},
        {{"4", "16", "--draws", malformed}, draws,
            "draws file '" + malformed + "' line 3: 'abc' is not a number in [0, 1)"},
        {{"4", "16", "--draws", outOfRange}, draws,
            "draws file '" + outOfRange + "' line 2: '1' is not a number in [0, 1)"},
        {{"4", "16", "--draws", empty}, draws, "draws file '" + empty + "' ran out after 0 draws"},
        {{"4", "16", "--draws", shortFile, "--card"}, draws,
            "draws file '" + shortFile + "' ran out after 1 draws"},
        {{"4", "16", "--draws", fixtureDraws, "--tests", "2"}, draws,
            "draws file '" + fixtureDraws + "' ran out after 131 draws"},
    };
    for (const BadCase& c : cases) {
        std::string shown;
        for (const std::string& arg : c.args)
            shown += "[" + arg + "] ";
        SCOPED_TRACE(shown);
        const SimRun run = simulate(c.args);
        EXPECT_EQ(run.status, c.status);
        EXPECT_EQ(run.err, "tavelorn-sim: " + c.message + "\n");
        EXPECT_EQ(run.out, "");
    }
    for (const std::string& path : {malformed, outOfRange, shortFile, empty})
        std::remove(path.c_str());
}

TEST(SimArguments, ListsTheStoredTeamsNumbered)
{
    const SimRun run = simulate({"--list"});
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.err, "");
    EXPECT_EQ(std::count(run.out.begin(), run.out.end(), '\n'), 26);
    EXPECT_TRUE(run.out.starts_with(" 1  1931 New Zealand (in Eng)   1931 New Zealand\n")) << run.out;
    EXPECT_NE(run.out.find("\n26  1994 West Indies (in Ind)   1994 West Indies\n"), std::string::npos)
        << run.out;
}

} // namespace
} // namespace tavelorn::sim::testing
