#pragma once

#include "core/teams/customteam.h"

#include <string>
#include <vector>

namespace tavelorn {

// A team that joined the team list this run, after the stored XIs: one of a team file's, marked
// in the list with the file's name, or an XI built by hand, marked "new XI".
struct AddedTeam {
    CustomTeam team;
    std::string file; // the path it was opened from; empty for an XI built by hand

    bool operator==(const AddedTeam&) const = default;
};

// The team as the list offers it: "1948 Best (mine.csv)", "Dream XI (new XI)".
std::string listText(const AddedTeam& added);

// Reads the team file at `path` and puts its teams after the others, in place of the teams an
// earlier opening of the same file gave. A faulty file throws TeamFileError and changes nothing;
// its entries may repeat neither a stored XI's nor another added team's.
void openTeamFile(std::vector<AddedTeam>& added, const std::string& path);

// The added team whose list entry is exactly `listentry`, or nullptr.
const CustomTeam* findAddedTeam(const std::vector<AddedTeam>& added, std::string_view listentry);

} // namespace tavelorn
