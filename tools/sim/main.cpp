#include "simulator.h"

#include <iostream>
#include <string>
#include <unistd.h>
#include <vector>

int main(int argc, char* argv[])
{
    const std::vector<std::string> args(argv + 1, argv + argc);
    // The progress bar is for a person watching, never for a file or a pipe.
    std::ostream* progress = isatty(STDERR_FILENO) ? &std::cerr : nullptr;
    return tavelorn::sim::runSimulator(args, std::cout, std::cerr, progress);
}
