/*
 * Carries teams between the added list and team files, with the dialogs and messages that go with
 * it. Opening runs from the file dialog through openTeamsFile() to the reader in core; saving
 * picks out the teams built in the program, asks for a name and writes them.
 */
#include "ui/teams/teamfiles.h"

#include "core/teams/newxi.h"
#include "core/teams/teamfile.h"
#include "ui/files/savefile.h"

#include <QDir>

#include <QFileDialog>
#include <QMessageBox>

namespace tavelorn {

bool openTeams(QWidget* parent, std::vector<AddedTeam>& added)
{
    QFileDialog dialog(parent, "Open Teams", documentsFolder(), "Team files (*.csv);;All files (*)");
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::ExistingFile);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return false;
    return openTeamsFile(parent, added, dialog.selectedFiles().constFirst());
}

bool openTeamsFile(QWidget* parent, std::vector<AddedTeam>& added, const QString& path)
{
    try {
        openTeamFile(added, path.toStdString());
        return true;
    } catch (const TeamFileError& error) {
        // The reader reports a refused file by throwing; only its own error type is caught, and
        // another exception would pass on to the caller.
        QMessageBox::warning(parent, "Open Teams", QString::fromStdString(error.what()));
        return false;
    }
}

bool saveTeams(QWidget* parent, const std::vector<AddedTeam>& added)
{
    std::vector<CustomTeam> built;
    for (const AddedTeam& team : added) {
        // A team read from a file carries that file's name; an empty one marks an XI built here.
        if (team.file.empty())
            built.push_back(team.team);
    }
    if (built.empty()) {
        QMessageBox::information(parent, "Save Teams", "No XI has been built this run: New XI… builds one.");
        return false;
    }
    const QString path = askSaveFile(
        parent, "Save Teams", QDir(documentsFolder()).filePath("XIs.csv"), "Team files (*.csv)");
    // An empty path means the player declined, so nothing is written and no message follows.
    return !path.isEmpty()
        && saveFile(parent, "Save Teams", path, QByteArray::fromStdString(teamFileText(built)));
}

} // namespace tavelorn
