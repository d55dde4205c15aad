/*
 * Chooses where the player's files go and writes them so that a failed save leaves the earlier
 * file in place. suggestedFile builds a starting path from the two side names, askSaveFile lets
 * the player change it, and saveAtomically writes to the path it is given. Success is an empty
 * string there, while an empty string from askSaveFile means the player cancelled.
 */
#include "app/savefile.h"

#include "app/gamestate.h"

#include <QDir>
#include <QFileDialog>
#include <QSaveFile>
#include <QStandardPaths>

namespace tavelorn {

QString documentsFolder()
{
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    return folder.isEmpty() || !QDir(folder).exists() ? QDir::homePath() : folder;
}

QString suggestedFile(const GameState& state, const QString& suffix)
{
    const auto& sidename = state.sides.sidename;
    // Sides count from 1. With both names empty the trimmed text is just "vs", which is replaced
    // below by "Test".
    QString name = QString::fromStdString(sidename[1] + " vs " + sidename[2]).trimmed();
    for (const QChar c : QStringLiteral("/\\:*?\"<>|"))
        name.replace(c, '-');
    if (name == "vs")
        name = "Test";
    return QDir(documentsFolder()).filePath(name + "." + suffix);
}

QString askSaveFile(QWidget* parent, const QString& title, const QString& suggested, const QString& filters)
{
    QFileDialog dialog(parent, title, suggested, filters);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    // Added by the dialog when the player types a name without an extension.
    dialog.setDefaultSuffix(QFileInfo(suggested).suffix());
    dialog.selectFile(suggested);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    return dialog.selectedFiles().constFirst();
}

QString saveAtomically(const QString& fileName, const std::function<bool(QIODevice&)>& write)
{
    QSaveFile file(fileName);
    if (!file.open(QIODevice::WriteOnly))
        return file.errorString();
    if (!write(file)) {
        // The writer can return false without any device error, so a text is supplied; an empty
        // one would read as success.
        const QString error
            = file.error() == QFileDevice::NoError ? QString("it could not be written") : file.errorString();
        file.cancelWriting();
        return error;
    }
    if (!file.commit())
        return file.errorString();
    return {};
}

QString saveAtomically(const QString& fileName, const std::string& contents)
{
    // A short write counts as a failure, so a truncated file is not committed.
    return saveAtomically(fileName, [&contents](QIODevice& device) {
        return device.write(contents.data(), static_cast<qint64>(contents.size()))
            == static_cast<qint64>(contents.size());
    });
}

} // namespace tavelorn
