#pragma once

#include <QString>

namespace tavelorn {

// Reads the game's command line before any window system is reached, so that it needs no
// display: --help and --version print their text and end the program with status 0; anything
// else the game does not take prints one line on stderr and ends it with status 1. Qt's own
// options (-platform, -style, ...) are let through for the QApplication to take. Returns the
// saved Test to open, the one argument the game takes, or an empty text.
QString readCommandLine(int argc, char* argv[]);

} // namespace tavelorn
