#pragma once

#include "core/teams/customteam.h"

#include <stdexcept>
#include <string>
#include <vector>

namespace tavelorn {

// The header line of a team file: the columns of the project's player data.
inline constexpr const char* kTeamFileHeader = "team,list_entry,list,position,average,name";

// A list entry's label: the entry without its trailing note in parentheses.
std::string labelOf(const std::string& listentry);

// A team file that cannot be read or holds a fault; the message is one line naming the file,
// the line and what is wrong.
class TeamFileError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The teams of a team file, in the order their first lines come. Every fault throws a
// TeamFileError; `known` are the teams the file's
// list entries must not repeat.
std::vector<CustomTeam> readTeamFile(const std::string& path, const TeamList& known);

} // namespace tavelorn
