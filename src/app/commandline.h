#pragma once

#include <QString>

class QCoreApplication;

namespace tavelorn {

// Reads the game's command line, after Qt has taken its own options (-platform, -style, ...):
// --help and --version print their text and end the program with status 0; anything else the
// game does not take prints one line on stderr and ends it with status 1. Returns the saved Test
// to open, the one argument the game takes, or an empty text.
QString readCommandLine(const QCoreApplication& app);

} // namespace tavelorn
