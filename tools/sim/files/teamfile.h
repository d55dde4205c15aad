#pragma once

#include "options/teamlist.h"

#include <string>
#include <vector>

namespace tavelorn::sim {

// The header line of a team file: the columns of the project's player data.
inline constexpr const char* kTeamFileHeader = "team,list_entry,list,position,average,name";

// The teams of a team file, in the order their first lines come. Every fault throws an
// ArgumentError naming the file, the line and what is wrong; `known` are the teams the file's
// list entries must not repeat.
std::vector<CustomTeam> readTeamFile(const std::string& path, const TeamList& known);

} // namespace tavelorn::sim
