#pragma once

#include <iosfwd>
#include <string>
#include <vector>

namespace tavelorn::sim {

// The simulator on a command line (the arguments after the program name). The output goes to
// `out` only once it is complete; a refusal or failure is one line on `err` and one of the exit
// statuses of simerrors.h.
// `progress`, when given, shows a bar for a long run.
int runSimulator(const std::vector<std::string>& args, std::ostream& out, std::ostream& err,
    std::ostream* progress = nullptr);

} // namespace tavelorn::sim
