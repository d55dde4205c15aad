/*
 * Supplies the fixture team file and a table of edits that spoil it, with the message the reader
 * must give for each. A test takes a case from teamFileFaults, has faultyLines apply it to a fresh
 * copy of the fixture's lines, and passes the result to writtenTeamFile. The messages quote names
 * and line numbers of the fixture, so a change to the fixture has to be carried into the table.
 */
#include "core/teams/teamfilefaults.h"

#include <gtest/gtest.h>

#include <fstream>
#include <unistd.h>

namespace tavelorn::testing {

std::string twoTeamsFile()
{
    return TAVELORN_TEAM_FIXTURE;
}

// The lines come without their newline; writtenTeamFile adds an ending again.
std::vector<std::string> twoTeamsLines()
{
    std::ifstream file(twoTeamsFile());
    std::vector<std::string> lines;
    for (std::string line; std::getline(file, line);)
        lines.push_back(line);
    return lines;
}

std::vector<TeamFileFault> teamFileFaults()
{
    const std::string australia = "4,1948 Australia (copy),";
    const std::string averageFault = " is not a number from 0 to 300 with at most two decimals";
    return {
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
}

std::vector<std::string> faultyLines(const TeamFileFault& fault)
{
    std::vector<std::string> lines = twoTeamsLines();
    if (fault.line == 0)
        lines.push_back(fault.text);
    else if (fault.text.empty())
        lines.erase(lines.begin() + static_cast<std::ptrdiff_t>(fault.line - 1));
    else
        lines[fault.line - 1] = fault.text;
    return lines;
}

std::string writtenTeamFile(const std::string& name, const std::vector<std::string>& lines, const char* end)
{
    // The process number keeps tests running side by side from writing over each other's files;
    // the same name within one process is overwritten.
    const std::string path = ::testing::TempDir() + "teams-" + std::to_string(getpid()) + "-" + name;
    std::ofstream file(path);
    // The last line gets its ending too. The stream closes as the function returns, so the file is
    // complete before the caller opens it.
    for (const std::string& line : lines)
        file << line << end;
    return path;
}

} // namespace tavelorn::testing
