#include "files/teamfile.h"
#include "options/simerrors.h"
#include "running/teammatch.h"
#include "simrun.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <fstream>
#include <sstream>
#include <unistd.h>

namespace tavelorn::sim::testing {
namespace {

using nlohmann::json;

// The fixture holds 1948 Australia (in Eng) and 1984 West Indies (Aus) as teams 4 and 16 of
// the player data, their entries renamed "(copy)": lines 2-12 bat and 13-17 bowl for the first,
// 18-33 the second.
std::vector<std::string> fixtureLines()
{
    std::ifstream file(fixture("two-teams.csv"));
    std::vector<std::string> lines;
    for (std::string line; std::getline(file, line);)
        lines.push_back(line);
    return lines;
}

std::string written(const std::string& name, const std::vector<std::string>& lines, const char* end = "\n")
{
    const std::string path = ::testing::TempDir() + "sim-teams-" + std::to_string(getpid()) + "-" + name;
    std::ofstream file(path);
    for (const std::string& line : lines)
        file << line << end;
    return path;
}

// The fixture with line `number` (from 1) replaced by `text`, or removed when `text` is empty;
// number 0 appends `text`.
std::vector<std::string> edited(std::size_t number, const std::string& text)
{
    std::vector<std::string> lines = fixtureLines();
    if (number == 0)
        lines.push_back(text);
    else if (text.empty())
        lines.erase(lines.begin() + static_cast<std::ptrdiff_t>(number - 1));
    else
        lines[number - 1] = text;
    return lines;
}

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
    std::vector<std::string> lines = fixtureLines();
    lines[1] = R"x(4,"1948 Australia (copy)",bat,1,"87",AR Morris)x";
    std::vector<std::string> marked = fixtureLines();
    marked[0] = "\xef\xbb\xbf" + marked[0];
    for (const std::string& file :
        {fixture("two-teams.csv"), written("crlf.csv", lines, "\r\n"), written("bom.csv", marked)}) {
        SCOPED_TRACE(file);
        const SimRun copies = simulate(
            {"27", "west indies (copy)", "--team-file", file, "--seed", "5", "--tests", "300", "--json"});
        ASSERT_EQ(copies.status, 0) << copies.err;
        EXPECT_EQ(json::parse(copies.out), expected);
    }

    const SimRun list = simulate({"--list", "--team-file", fixture("two-teams.csv")});
    EXPECT_TRUE(list.out.ends_with("26  1994 West Indies (in Ind)   1994 West Indies\n"
                                   "27  1948 Australia (copy)       1948 Australia\n"
                                   "28  1984 West Indies (copy)     1984 West Indies\n"))
        << list.out;
    const SimRun league = simulate({"--league", "1", "--team-file", fixture("two-teams.csv"), "--json"});
    EXPECT_EQ(json::parse(league.out)["tests"], 28 * 27);
}

TEST(SimTeamFile, RefusesEveryFaultNamingItsLine)
{
    struct Case {
        std::size_t line;
        std::string text;
        std::string message;
    };
    const std::string australia = "4,1948 Australia (copy),";
    const std::string averageFault = " is not a number from 0 to 300 with at most two decimals";
    const std::vector<Case> cases{
        {1, "team,entry,list,position,average,name",
            "line 1: the first line must be the header "
            "team,list_entry,list,position,average,name"},
        {3, australia + "bat,2,82.25", "line 3: 5 columns where the header has 6"},
        {3, australia + "bat,2,82.25,SG Barnes,x", "line 3: 7 columns where the header has 6"},
        {3, "4,\"1948 Australia (copy),bat,2,82.25,SG Barnes", "line 3: a quote is not closed"},
        {4, "four,1948 Australia (copy),bat,3,72.57,DG Bradman", "line 4: team 'four' is not a whole number"},
        {4, australia + "bats,3,72.57,DG Bradman", "line 4: list 'bats' is neither bat nor bowl"},
        {4, australia + "bat,12,72.57,DG Bradman", "line 4: batting position '12' is not 1 to 11"},
        {14, australia + "bowl,6,19.62,RR Lindwall", "line 14: bowling position '6' is not 1 to 5"},
        {4, australia + "bat,3,seventy,DG Bradman", "line 4: average 'seventy'" + averageFault},
        {4, australia + "bat,3,72.575,DG Bradman", "line 4: average '72.575'" + averageFault},
        {4, australia + "bat,3,300.01,DG Bradman", "line 4: average '300.01'" + averageFault},
        {4, australia + "bat,3,-1,DG Bradman", "line 4: average '-1'" + averageFault},
        {4, australia + "bat,3,72.,DG Bradman", "line 4: average '72.'" + averageFault},
        {4, australia + "bat,3,72.57,", "line 4: the name is empty"},
        {4, australia + "bat,3,72.57,DG Bradman Junior",
            "line 4: name 'DG Bradman Junior' is longer than 14 characters"},
        {5, australia + "bat,3,26.28,KR Miller",
            "line 5: batting position 3 of team 4 is given twice (line 4)"},
        {6, "4,1948 Aus (copy),bat,5,66.5,RN Harvey",
            "line 6: team 4 is '1948 Australia (copy)' (line 2), not '1948 Aus (copy)'"},
        {6, "", "line 2: team 4 has 10 batsmen and 5 bowlers, not 11 and 5"},
        {17, "", "line 2: team 4 has 11 batsmen and 4 bowlers, not 11 and 5"},
        {13, australia + "bowl,1,23.33,WA Johnson",
            "line 13: bowler 'WA Johnson' is not one of team 4's batsmen"},
        {14, australia + "bowl,2,19.62,WA Johnston",
            "line 14: bowler 'WA Johnston' is named twice in team 4"},
        {3, australia + "bat,2,82.25,AR Morris", "line 3: two batsmen of team 4 are named 'AR Morris'"},
        {0, "7,1948 Australia (copy),bat,1,10,X",
            "line 34: list entry '1948 Australia (copy)' is already that of team 4 (line 2)"},
        {0, "7,1948 Australia (in Eng),bat,1,10,X",
            "line 34: list entry '1948 Australia (in Eng)' is already that of stored team 4"},
        {0, "7,1948 Australian Services (in Eng),bat,1,10,X",
            "line 34: list entry '1948 Australian Services (in Eng)' is longer than 26 characters"},
        {4, australia + "bat,3,72.57,ÉÉÉÉÉÉÉÉÉÉÉÉÉÉÉ",
            "line 4: name 'ÉÉÉÉÉÉÉÉÉÉÉÉÉÉÉ' is longer than 14 characters"},
        {1, "\xef\xbb\xbf\xef\xbb\xbfteam,list_entry,list,position,average,name",
            "line 1: the first line must be the header team,list_entry,list,position,average,name"},
        {3, std::string(2000, ','),
            "line 3: the line is longer than 1024 bytes, too long for a player: '" + std::string(100, ',')
                + "'..."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        const std::string path = written("bad.csv", edited(c.line, c.text));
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
    std::vector<std::string> lines = fixtureLines();
    for (std::size_t line = 1; line <= 16; ++line)
        lines[line].replace(lines[line].find("1948 Australia"), 14, "1948 Ä\x1b[2J");
    lines[1] = "4," + entry + ",bat,1,87,ÄÄÄÄÄÄÄÄÄÄÄÄÄÄ";
    const std::string path = written("texts.csv", lines);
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
    const std::vector<std::string> australia = fixtureLines();
    for (int team = 27; team <= 101; ++team) {
        for (std::size_t line = 1; line <= 16; ++line) {
            const std::string& row = australia[line];
            lines.push_back(std::to_string(team) + ",Copy " + std::to_string(team)
                + row.substr(
                    row.find(",bat,") == std::string::npos ? row.find(",bowl,") : row.find(",bat,")));
        }
    }
    const std::string path = written("many.csv", lines);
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
