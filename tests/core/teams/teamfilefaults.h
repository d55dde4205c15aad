#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace tavelorn::testing {

// The team file that holds 1948 Australia (in Eng) and 1984 West Indies (Aus) as teams 4 and 16
// of the player data, their entries renamed "(copy)": lines 2-12 bat and 13-17 bowl for the
// first, 18-33 the second.
std::string twoTeamsFile();
std::vector<std::string> twoTeamsLines();

// The two-team file with line `line` (from 1) replaced by `text`, or removed when `text` is
// empty; line 0 appends `text`. `message` is what the reader says after "team file 'PATH' ".
struct TeamFileFault {
    std::size_t line;
    std::string text;
    std::string message;
};

// Every fault a team file's lines can hold, one case each.
std::vector<TeamFileFault> teamFileFaults();

// The two-team file with the fault's edit made.
std::vector<std::string> faultyLines(const TeamFileFault& fault);

// The lines written to a new file under the test's temporary folder; its path.
std::string writtenTeamFile(
    const std::string& name, const std::vector<std::string>& lines, const char* end = "\n");

} // namespace tavelorn::testing
