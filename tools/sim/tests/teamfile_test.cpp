#include "core/teams/teamfile.h"
#include "core/teams/teamfilefaults.h"
#include "options/simerrors.h"
#include "running/teammatch.h"
#include "simrun.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <sstream>

namespace tavelorn::sim::testing {
namespace {

using nlohmann::json;
using tavelorn::testing::faultyLines;
using tavelorn::testing::TeamFileFault;
using tavelorn::testing::teamFileFaults;
using tavelorn::testing::twoTeamsFile;
using tavelorn::testing::twoTeamsLines;
using tavelorn::testing::writtenTeamFile;

// The same Tests between the copies and between the stored XIs: only the list entries differ.
TEST(SimTeamFile, CopiesOfStoredTeamsPlayAsTheStoredTeams)
{
    const SimRun stored = simulate({"4", "16", "--seed", "5", "--tests", "300", "--json"});
    ASSERT_EQ(stored.status, 0) << stored.err;
    json expected = json::parse(stored.out);
    expected["sides"][0]["team"] = "1948 Australia (copy)";
    expected["sides"][1]["team"] = "1984 West Indies (copy)";

    // Quoted fields, Windows line ends and the byte-order mark a spreadsheet writes read as the
    // plain file does.
    std::vector<std::string> lines = twoTeamsLines();
    lines[1] = R"x(4,"1948 Australia (copy)",bat,1,"87",AR Morris)x";
    std::vector<std::string> marked = twoTeamsLines();
    marked[0] = "\xef\xbb\xbf" + marked[0];
    for (const std::string& file :
        {twoTeamsFile(), writtenTeamFile("crlf.csv", lines, "\r\n"), writtenTeamFile("bom.csv", marked)}) {
        SCOPED_TRACE(file);
        const SimRun copies = simulate(
            {"27", "west indies (copy)", "--team-file", file, "--seed", "5", "--tests", "300", "--json"});
        ASSERT_EQ(copies.status, 0) << copies.err;
        EXPECT_EQ(json::parse(copies.out), expected);
    }

    const SimRun list = simulate({"--list", "--team-file", twoTeamsFile()});
    EXPECT_TRUE(list.out.ends_with("26  1994 West Indies (in Ind)   1994 West Indies\n"
                                   "27  1948 Australia (copy)       1948 Australia\n"
                                   "28  1984 West Indies (copy)     1984 West Indies\n"))
        << list.out;
    const SimRun league = simulate({"--league", "1", "--team-file", twoTeamsFile(), "--json"});
    EXPECT_EQ(json::parse(league.out)["tests"], 28 * 27);
}

TEST(SimTeamFile, RefusesEveryFaultNamingItsLine)
{
    for (const TeamFileFault& c : teamFileFaults()) {
        SCOPED_TRACE(c.message);
        const std::string path = writtenTeamFile("bad.csv", faultyLines(c));
        const SimRun run = simulate({"4", "16", "--team-file", path});
        EXPECT_EQ(run.status, kExitBadArguments);
        EXPECT_EQ(run.err, "tavelorn-sim: team file '" + path + "' " + c.message + "\n");
        EXPECT_EQ(run.out, "");
        std::remove(path.c_str());
    }

    std::string nuls; // as many escaped NULs as a quoted prefix holds
    for (int i = 0; i < 25; ++i)
        nuls += "\\x00";
    EXPECT_EQ(simulate({"--list", "--team-file", "/dev/zero"}).err,
        "tavelorn-sim: team file '/dev/zero' line 1: the line is longer than 1024 bytes, too long for a "
        "player: '"
            + nuls + "'...\n");

    const std::string missing = ::testing::TempDir() + "sim-teams-none.csv";
    EXPECT_EQ(simulate({"--list", "--team-file", missing}).err,
        "tavelorn-sim: cannot read team file '" + missing + "': No such file or directory\n");
}

// A team's texts count as the card shows them, a letter with an accent one character, and reach
// the text reports escaped as an error line shows them: no terminal escape gets through.
TEST(SimTeamFile, TextsAreCountedAndShownAsPrinted)
{
    const std::string entry = "1948 Ä\x1b[2J (copy)";
    std::vector<std::string> lines = twoTeamsLines();
    for (std::size_t line = 1; line <= 16; ++line)
        lines[line].replace(lines[line].find("1948 Australia"), 14, "1948 Ä\x1b[2J");
    lines[1] = "4," + entry + ",bat,1,87,ÄÄÄÄÄÄÄÄÄÄÄÄÄÄ";
    const std::string path = writtenTeamFile("texts.csv", lines);
    const std::string shown = "1948 Ä\\x1b[2J"; // the label, which the card and the story show
    const std::vector<std::vector<std::string>> textRuns{
        {"--list", "--team-file", path},
        {"27", "28", "--team-file", path, "--tests", "3", "--seed", "1", "--players"},
        {"--league", "1", "--team-file", path, "--seed", "1"},
        {"27", "28", "--team-file", path, "--card", "--seed", "1"},
        {"27", "28", "--team-file", path, "--log", "text", "--seed", "1"},
    };
    for (const auto& args : textRuns) {
        SCOPED_TRACE(args[0] + " " + args.back());
        const SimRun run = simulate(args);
        ASSERT_EQ(run.status, 0) << run.err;
        EXPECT_EQ(run.out.find('\x1b'), std::string::npos);
        EXPECT_NE(run.out.find(shown), std::string::npos) << run.out;
    }
    // JSON holds the texts themselves, escaped as JSON escapes them.
    const SimRun asJson
        = simulate({"27", "28", "--team-file", path, "--tests", "3", "--seed", "1", "--json"});
    ASSERT_EQ(asJson.status, 0) << asJson.err;
    EXPECT_EQ(json::parse(asJson.out)["sides"][0]["team"], entry);
    std::remove(path.c_str());
}

// Past the hundredth team a number is still a place in the list; a number past the last is text.
TEST(SimTeamFile, TeamsPastTheHundredthArePickedByNumber)
{
    std::vector<std::string> lines{kTeamFileHeader};
    const std::vector<std::string> australia = twoTeamsLines();
    for (int team = 27; team <= 101; ++team) {
        for (std::size_t line = 1; line <= 16; ++line) {
            const std::string& row = australia[line];
            lines.push_back(std::to_string(team) + ",Copy " + std::to_string(team)
                + row.substr(
                    row.find(",bat,") == std::string::npos ? row.find(",bowl,") : row.find(",bat,")));
        }
    }
    const std::string path = writtenTeamFile("many.csv", lines);
    const TeamList teams(readTeamFile(path, TeamList()));
    ASSERT_EQ(teams.size(), 101u);
    const std::vector<std::pair<std::string, std::size_t>> picks{
        {"101", 100}, {"0100", 99}, {"27", 26}, {"1948", 3}};
    for (const auto& [text, position] : picks)
        EXPECT_EQ(matchTeam(teams, text), position) << text;
    EXPECT_THROW(matchTeam(teams, "102"), ArgumentError);
    std::remove(path.c_str());
}

} // namespace
} // namespace tavelorn::sim::testing
