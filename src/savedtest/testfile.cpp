/*
 * Moves saved Tests between the disk and the program, with the dialogs around that. Saving asks
 * for a path and writes the finished text there; opening reads the bytes and hands them to
 * loadTest, which plays the Test again. The functions that touch the file show nothing and return
 * their error as text, and those given a parent widget put it into a message box.
 */
#include "savedtest/testfile.h"

#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QSaveFile>
#include <QStandardPaths>

namespace tavelorn {

namespace {

QString fileFilter()
{
    return QString("Saved Tests (*.%1)").arg(kTestFileSuffix);
}

QString documentsFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
}

} // namespace

std::optional<QString> writeTestFile(const QString& path, const std::string& text)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return file.errorString();
    const auto size = static_cast<qint64>(text.size());
    // A short write counts as a failure too. The error text is taken before cancelWriting, so it
    // tells of the write itself.
    if (file.write(text.data(), size) != size) {
        const QString error = file.errorString();
        file.cancelWriting();
        return error;
    }
    if (!file.commit())
        return file.errorString();
    return std::nullopt;
}

LoadResult readTestFile(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {std::nullopt, file.errorString().toStdString()};
    // One byte past the cap is enough to know that the file is too large.
    const QByteArray bytes = file.read(static_cast<qint64>(kMaxSavedTestBytes) + 1);
    // A failed read can also give an empty array, so the error state is asked before the bytes are
    // judged.
    if (file.error() != QFileDevice::NoError)
        return {std::nullopt, file.errorString().toStdString()};
    return loadTest(std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
}

bool saveTestAs(QWidget* parent, const std::string& text)
{
    QFileDialog dialog(parent, "Save Test", documentsFolder(), fileFilter());
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    // Added when the typed name has no suffix: "final" is saved as "final.tavelorn".
    dialog.setDefaultSuffix(kTestFileSuffix);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return false;
    const QString path = dialog.selectedFiles().constFirst();
    // Both texts go into one arg call, which fills them in a single pass, so a "%2" within the
    // path stays as it is.
    if (const std::optional<QString> error = writeTestFile(path, text)) {
        QMessageBox::warning(parent, "Save Test",
            QString("The Test could not be saved to \"%1\": %2.")
                .arg(QDir::toNativeSeparators(path), *error));
        return false;
    }
    return true;
}

std::optional<LoadedTest> openTest(QWidget* parent)
{
    QFileDialog dialog(parent, "Open Test", documentsFolder(), fileFilter());
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::ExistingFile);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    return openTestFile(parent, dialog.selectedFiles().constFirst());
}

std::optional<LoadedTest> openTestFile(QWidget* parent, const QString& path)
{
    LoadResult result = readTestFile(path);
    if (!result.test)
        QMessageBox::warning(parent, "Open Test",
            QString("The Test in \"%1\" cannot be opened: %2.")
                .arg(QDir::toNativeSeparators(path), QString::fromStdString(result.error)));
    // A plain return would copy a member of a local, so the move spares a copy of the whole Test.
    return std::move(result.test);
}

} // namespace tavelorn
