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

} // namespace tavelorn
