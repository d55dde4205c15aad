#pragma once

#include "core/teams/addedteams.h"

#include <QString>

#include <vector>

class QWidget;

namespace tavelorn {

// "Open Teams…": the file dialog, starting in Documents, then the team file's teams added to the
// list; a faulty file is refused in a message box with the reader's line, naming the file, the
// line and the fault, and the teams stay as they were. Returns whether teams were added.
bool openTeams(QWidget* parent, std::vector<AddedTeam>& added);

// Opens the team file at `path`, telling a refusal in a message box over `parent`.
bool openTeamsFile(QWidget* parent, std::vector<AddedTeam>& added, const QString& path);

// "Save Teams…": the XIs built this run written to a team file the player names, starting in
// Documents, whole or not at all. Returns whether the file was written.
bool saveTeams(QWidget* parent, const std::vector<AddedTeam>& added);

} // namespace tavelorn
