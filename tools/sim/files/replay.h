#pragma once

#include "options/simoptions.h"

#include <string>

namespace tavelorn::sim {

// The Test saved in options.replayFile, played again from its commands, as its printed card, as
// its story with options.log, or, with options.json, as JSON: its sides, stage, day, innings and
// result. Throws ArgumentError when the file
// cannot be read and SavedTestRefused, naming what is wrong, when it is no saved Test the rules play.
std::string replayedText(const SimOptions& options);

} // namespace tavelorn::sim
