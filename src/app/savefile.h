#pragma once

#include <QString>

#include <functional>
#include <string>

class QIODevice;
class QWidget;

namespace tavelorn {

struct GameState;

// The files written on the player's command: where their dialogs start, and how they are written.

// Documents, where the save dialogs start; the home folder when there is none.
QString documentsFolder();

// A file in Documents named after the two sides ("1948 Australia vs 1984 West Indies.csv").
QString suggestedFile(const GameState& state, const QString& suffix);

// The save dialog: the file chosen, or empty when the player cancels.
QString askSaveFile(QWidget* parent, const QString& title, const QString& suggested, const QString& filters);

// Writes a file through QSaveFile, so that a failure part way leaves any earlier file whole.
// Returns why it failed, or an empty text once the file is written.
QString saveAtomically(const QString& fileName, const std::function<bool(QIODevice&)>& write);
QString saveAtomically(const QString& fileName, const std::string& contents);

} // namespace tavelorn
