/*
 * Loads a saved Test from disk and writes Test text out, with file dialogs around both. openTest
 * only picks a path and passes it to openTestFile, which turns an error returned by readTestFile
 * into a warning box; readTestFile itself shows nothing. Both dialogs use the same suffix filter.
 */
#include "ui/savedtest/testfile.h"

#include "ui/files/savefile.h"

#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QMessageBox>

namespace tavelorn {

namespace {

QString fileFilter()
{
    return QString("Saved Tests (*.%1)").arg(kTestFileSuffix);
}

} // namespace

LoadResult readTestFile(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {std::nullopt, file.errorString().toStdString()};
    // One byte past the cap is enough to know that the file is too large.
    const QByteArray bytes = file.read(static_cast<qint64>(kMaxSavedTestBytes) + 1);
    // read() returns only the bytes, so a failed read can look like an empty or short file;
    // error() tells them apart.
    if (file.error() != QFileDevice::NoError)
        return {std::nullopt, file.errorString().toStdString()};
    return loadTest(std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
}

bool saveTestAs(QWidget* parent, const std::string& text, const QString& suggested)
{
    const QString path = askSaveFile(parent, "Save Test", suggested, fileFilter());
    // An empty path returns false here before saveFile is called.
    return !path.isEmpty() && saveFile(parent, "Save Test", path, QByteArray::fromStdString(text));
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
    // A member is not moved implicitly on return, so without std::move the whole Test would be
    // copied.
    return std::move(result.test);
}

} // namespace tavelorn
