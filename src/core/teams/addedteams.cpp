/*
 * Keeps the teams added during a run in one vector that the caller owns, and looks teams up in it.
 * Opening a file sets aside the teams the same file gave before, reads it against those left, and
 * only then replaces the vector. An XI built by hand has an empty path, so no opening drops it.
 */
#include "core/teams/addedteams.h"

#include "core/teams/teamfile.h"

#include <algorithm>
#include <filesystem>

namespace tavelorn {

namespace {

// Two paths name the same file when they lead to it, however written.
bool sameFile(const std::string& one, const std::string& other)
{
    std::error_code oneError;
    std::error_code otherError;
    const auto oneFile = std::filesystem::weakly_canonical(one, oneError);
    const auto otherFile = std::filesystem::weakly_canonical(other, otherError);
    // If either path fails to resolve, only identical text counts as the same file.
    return oneError || otherError ? one == other : oneFile == otherFile;
}

} // namespace

std::string listText(const AddedTeam& added)
{
    const std::string mark
        = added.file.empty() ? "new XI" : std::filesystem::path(added.file).filename().string();
    return added.team.listentry + " (" + mark + ")";
}

void openTeamFile(std::vector<AddedTeam>& added, const std::string& path)
{
    std::vector<AddedTeam> kept;
    std::vector<CustomTeam> others;
    for (const AddedTeam& team : added) {
        if (team.file.empty() || !sameFile(team.file, path)) {
            kept.push_back(team);
            others.push_back(team.team);
        }
    }
    for (CustomTeam& team : readTeamFile(path, TeamList(std::move(others))))
        kept.push_back({std::move(team), path});
    // The caller's vector is replaced only here, after the reading that may throw.
    added = std::move(kept);
}

const CustomTeam* findAddedTeam(const std::vector<AddedTeam>& added, std::string_view listentry)
{
    const auto found = std::find_if(
        added.begin(), added.end(), [&](const AddedTeam& team) { return team.team.listentry == listentry; });
    // The pointer looks into `added` and dangles once that vector reallocates or is replaced.
    return found == added.end() ? nullptr : &found->team;
}

} // namespace tavelorn
