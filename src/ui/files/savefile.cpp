#include "ui/files/savefile.h"

#include "core/game/gamestate.h"

#include <QByteArray>
#include <QDir>
#include <QFileDialog>
#include <QMessageBox>
#include <QSaveFile>
#include <QStandardPaths>

namespace tavelorn {

QString documentsFolder()
{
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    return folder.isEmpty() || !QDir(folder).exists() ? QDir::homePath() : folder;
}

QString suggestedFile(const GameState& state, const QString& suffix, const QString& tail)
{
    const auto& sidename = state.sides.sidename;
    QString name = QString::fromStdString(sidename[1] + " vs " + sidename[2]).trimmed();
    for (const QChar c : QStringLiteral("/\\:*?\"<>|"))
        name.replace(c, '-');
    if (name == "vs")
        name = "Test";
    if (!tail.isEmpty())
        name += " " + tail;
    return QDir(documentsFolder()).filePath(name + "." + suffix);
}

QString askSaveFile(QWidget* parent, const QString& title, const QString& suggested, const QString& filters)
{
    QFileDialog dialog(parent, title, suggested, filters);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setDefaultSuffix(QFileInfo(suggested).suffix());
    dialog.selectFile(suggested);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    return dialog.selectedFiles().constFirst();
}

// Unbuffered, because a buffered QSaveFile takes the place of the earlier file on commit()
// even when its last buffered bytes could not be flushed to a full disk. Each write goes to the
// disk at once, and a short one is tried again for the rest, so that the system says why it
// stopped.
QString saveAtomically(const QString& fileName, const QByteArray& bytes)
{
    QSaveFile file(fileName);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return file.errorString();
    for (qint64 written = 0; written < bytes.size();) {
        const qint64 now = file.write(bytes.constData() + written, bytes.size() - written);
        if (now <= 0) {
            const QString why = file.errorString();
            file.cancelWriting();
            return why;
        }
        written += now;
    }
    if (!file.commit())
        return file.errorString();
    return {};
}

void tellNotSaved(QWidget* parent, const QString& title, const QString& fileName, const QString& why)
{
    QMessageBox::warning(parent, title,
        QString("The file could not be saved:\n%1\n%2\nAn earlier file of that name is unchanged.")
            .arg(QDir::toNativeSeparators(fileName), why));
}

bool saveFile(QWidget* parent, const QString& title, const QString& fileName, const QByteArray& bytes)
{
    const QString why = saveAtomically(fileName, bytes);
    if (why.isEmpty())
        return true;
    tellNotSaved(parent, title, fileName, why);
    return false;
}

} // namespace tavelorn
