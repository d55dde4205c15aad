#pragma once

#include "core/teams/quotedtext.h"

#include <stdexcept>
#include <string>

namespace tavelorn::sim {

// Every way a run ends; --help and the manual page list them. A run stopped by SIGINT or SIGTERM ends
// by that signal, so the shell sees 128 + its number.
inline constexpr int kExitDone = 0;
inline constexpr int kExitFault = 1; // an exception nothing expected: a fault of the simulator
inline constexpr int kExitBadArguments = 2;
inline constexpr int kExitBadDraws = 3;
inline constexpr int kExitWriteError = 4;  // stdout, stderr or a file asked for
inline constexpr int kExitNoResources = 5; // no thread could be started, or memory ran out
inline constexpr int kExitBadSavedTest = 6;

// A command line the simulator refuses; the message names what was wrong.
class ArgumentError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A draws file with a line that is no draw, a read error, or too few draws for the Tests asked for.
class DrawsError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// An output file that cannot be written: the same failure as stdout's write error.
class WriteError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A saved Test that is no saved Test, or whose commands do not play it.
class SavedTestRefused : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The system has none of what the run needs: not one thread could be started.
class ResourceError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

} // namespace tavelorn::sim
