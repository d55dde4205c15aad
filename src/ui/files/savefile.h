#pragma once

#include <QString>

class QByteArray;
class QWidget;

namespace tavelorn {

struct GameState;

// The files written on the player's command: where their dialogs start, and how they are written.

// Documents, where the file dialogs start; the home folder when there is none.
QString documentsFolder();

// A file in Documents named after the two sides, then `tail` when there is one:
// "1948 Australia vs 1984 West Indies.csv", "1948 Australia vs 1984 West Indies charts.pdf".
QString suggestedFile(const GameState& state, const QString& suffix, const QString& tail = {});

// The save dialog: the file chosen, or empty when the player cancels.
QString askSaveFile(QWidget* parent, const QString& title, const QString& suggested, const QString& filters);

// Writes `bytes` to `fileName` whole or not at all: into a new file beside it, which takes the
// old one's place only once every byte is on disk, so that a full disk leaves any earlier file
// as it was. Returns why it failed, or an empty text once the file is written.
QString saveAtomically(const QString& fileName, const QByteArray& bytes);

// The one message of a file not written, titled with the command's name: the file, why, and
// that any earlier file of that name is unchanged.
void tellNotSaved(QWidget* parent, const QString& title, const QString& fileName, const QString& why);

// saveAtomically, and tellNotSaved over `parent` when it fails. Returns whether the file was written.
bool saveFile(QWidget* parent, const QString& title, const QString& fileName, const QByteArray& bytes);

} // namespace tavelorn
