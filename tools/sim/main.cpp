#include "running/simulator.h"
#include "running/testrunner.h"

#include <csignal>
#include <iostream>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

// Ctrl+C or SIGTERM: the progress bar is wiped off the terminal line, then the process ends by
// the signal itself, so that the shell sees 128 + its number and a script stops as it should.
extern "C" void endBySignal(int signal)
{
    if (tavelorn::sim::progressBarShown()) {
        const std::string_view wipe = tavelorn::sim::kBarWipe;
        [[maybe_unused]] const ssize_t written = write(STDERR_FILENO, wipe.data(), wipe.size());
    }
    std::signal(signal, SIG_DFL);
    std::raise(signal);
}

} // namespace

int main(int argc, char* argv[])
{
    const std::vector<std::string> args(argv + 1, argv + argc);
    // The progress bar is for a person watching, never for a file or a pipe.
    const bool watched = isatty(STDERR_FILENO);
    for (const int signal : {SIGINT, SIGTERM}) {
        // A signal the caller ignores (a job started with nohup) stays ignored.
        if (watched && std::signal(signal, endBySignal) == SIG_IGN)
            std::signal(signal, SIG_IGN);
    }
    return tavelorn::sim::runSimulator(args, std::cout, std::cerr, watched ? &std::cerr : nullptr);
}
