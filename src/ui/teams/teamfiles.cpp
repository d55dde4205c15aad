#include "ui/teams/teamfiles.h"

#include "core/teams/teamfile.h"
#include "ui/files/savefile.h"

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
        QMessageBox::warning(parent, "Open Teams", QString::fromStdString(error.what()));
        return false;
    }
}

} // namespace tavelorn
