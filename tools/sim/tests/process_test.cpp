#include "running/testrunner.h"
#include "simrun.h"

#include <gtest/gtest.h>

#include <csignal>
#include <fcntl.h>
#include <fstream>
#include <iterator>
#include <poll.h>
#include <pty.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

// The simulator as a program: what only its own process shows (full disks, closed streams,
// signals), run as a shell would run it.

namespace tavelorn::sim::testing {
namespace {

enum class Stream { Captured, Full, Closed };

struct Ran {
    int status = -1; // the shell's: 128 + the signal for a process ended by one
    std::string out;
    std::string err;
};

int shellStatus(int waited)
{
    return WIFSIGNALED(waited) ? 128 + WTERMSIG(waited) : WEXITSTATUS(waited);
}

// The program's path and then `args`, as execv takes them.
std::vector<char*> argv(std::vector<std::string>& args)
{
    static std::string program = TAVELORN_SIM_PROGRAM;
    std::vector<char*> pointers{program.data()};
    for (std::string& arg : args)
        pointers.push_back(arg.data());
    pointers.push_back(nullptr);
    return pointers;
}

std::string contents(const std::string& path)
{
    std::ifstream file(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
}

Ran runProgram(std::vector<std::string> args, Stream out, Stream err = Stream::Captured)
{
    const std::string base = ::testing::TempDir() + "sim-process-" + std::to_string(getpid());
    const std::string outPath = base + ".out";
    const std::string errPath = base + ".err";
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    const auto route = [&](int fd, Stream stream, const std::string& path) {
        if (stream == Stream::Closed)
            posix_spawn_file_actions_addclose(&actions, fd);
        else
            posix_spawn_file_actions_addopen(&actions, fd,
                stream == Stream::Full ? "/dev/full" : path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    };
    route(STDOUT_FILENO, out, outPath);
    route(STDERR_FILENO, err, errPath);
    pid_t pid = 0;
    const std::vector<char*> pointers = argv(args);
    Ran ran;
    if (posix_spawn(&pid, pointers[0], &actions, nullptr, pointers.data(), environ) == 0) {
        int waited = 0;
        waitpid(pid, &waited, 0);
        ran.status = shellStatus(waited);
    }
    posix_spawn_file_actions_destroy(&actions);
    ran.out = contents(outPath);
    ran.err = contents(errPath);
    std::remove(outPath.c_str());
    std::remove(errPath.c_str());
    return ran;
}

// Every mode checks its output once written: a full disk or a closed stdout is one line and
// status 4, never a silent success.
TEST(SimProcess, WriteErrorsAreReportedInEveryMode)
{
    const std::vector<std::vector<std::string>> modes{
        {"--help"},
        {"--list"},
        {"4", "16", "--tests", "3", "--seed", "1"},
        {"4", "16", "--tests", "3", "--seed", "1", "--json"},
        {"--league", "1", "--days", "3", "--seed", "1"},
        {"--league", "1", "--days", "3", "--seed", "1", "--json"},
        {"4", "16", "--card", "--seed", "1"},
        {"4", "16", "--card", "--draws", fixture("short-test.draws")},
    };
    for (const auto& args : modes) {
        SCOPED_TRACE(args[0] + " " + args.back());
        ASSERT_EQ(runProgram(args, Stream::Captured).status, 0);
        const Ran full = runProgram(args, Stream::Full);
        EXPECT_EQ(full.status, 4);
        // A card's stderr first tells its seed.
        EXPECT_TRUE(full.err.ends_with("tavelorn-sim: write error: No space left on device\n")) << full.err;
        const Ran closed = runProgram(args, Stream::Closed);
        EXPECT_EQ(closed.status, 4);
        EXPECT_TRUE(closed.err.ends_with("tavelorn-sim: write error: Bad file descriptor\n")) << closed.err;
    }

    // The seed chosen for a card is told on stderr; the card without it cannot be repeated.
    const Ran lostSeed = runProgram({"4", "16", "--card"}, Stream::Captured, Stream::Full);
    EXPECT_EQ(lostSeed.status, 4);
    EXPECT_NE(lostSeed.out.find("1948 Australia"), std::string::npos) << lostSeed.out;
}

// A file that cannot be written whole (here past the process's file size limit, as on a full
// disk) leaves the earlier file as it was and nothing beside it: one line and status 4.
TEST(SimProcess, FailedFileWriteLeavesTheEarlierFileWhole)
{
    const std::string folder = ::testing::TempDir() + "sim-process-" + std::to_string(getpid()) + "-files";
    ASSERT_EQ(mkdir(folder.c_str(), 0755), 0);
    const std::string csv = folder + "/players.csv";
    const std::string partial = folder + "/league.json";
    for (const std::string& path : {csv, partial})
        std::ofstream(path) << "earlier\n";
    const std::vector<std::vector<std::string>> runs{
        {"--league", "1", "--days", "3", "--seed", "1", "--players", "--csv", csv},
        {"--league", "1", "--days", "3", "--seed", "1", "--players", "--partial", partial},
    };
    for (std::vector<std::string> args : runs) {
        SCOPED_TRACE(args.back());
        const std::string errPath = folder + "/err";
        const std::vector<char*> pointers = argv(args);
        const pid_t pid = fork();
        ASSERT_GE(pid, 0);
        if (pid == 0) {
            const rlimit limit{4096, 4096};
            setrlimit(RLIMIT_FSIZE, &limit);
            std::signal(SIGXFSZ, SIG_IGN);
            dup2(open("/dev/null", O_WRONLY), STDOUT_FILENO);
            dup2(open(errPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600), STDERR_FILENO);
            execv(pointers[0], pointers.data());
            _exit(127);
        }
        int waited = 0;
        waitpid(pid, &waited, 0);
        EXPECT_EQ(shellStatus(waited), 4);
        const std::string kind = args[args.size() - 2] == "--csv" ? "CSV file" : "partial file";
        EXPECT_EQ(contents(errPath),
            "tavelorn-sim: cannot write " + kind + " '" + args.back()
                + "': File too large; the earlier file is unchanged\n");
        EXPECT_EQ(contents(args.back()), "earlier\n");
        std::remove(errPath.c_str());
    }
    for (const std::string& path : {csv, partial})
        std::remove(path.c_str());
    EXPECT_EQ(rmdir(folder.c_str()), 0) << "a file was left beside the earlier ones";
}

// Reads what the program writes on its terminal until `done` holds of it or it closes.
std::string readTerminal(int terminal, std::string text, const std::function<bool(const std::string&)>& done)
{
    pollfd ready{terminal, POLLIN, 0};
    char buffer[4096];
    while (!done(text) && poll(&ready, 1, 30'000) == 1) {
        const ssize_t got = read(terminal, buffer, sizeof buffer);
        if (got <= 0)
            break; // EIO: the program has gone and its terminal closed
        text.append(buffer, static_cast<std::size_t>(got));
    }
    return text;
}

// Ctrl+C or SIGTERM in a long run watched on a terminal: the bar is wiped off its line and the
// process ends by the signal, so the shell sees 128 + its number.
TEST(SimProcess, SignalWipesTheProgressBarAndEndsTheRunByIt)
{
    for (const int signal : {SIGINT, SIGTERM}) {
        SCOPED_TRACE(signal);
        std::vector<std::string> args{"4", "16", "--tests", "1000000000", "--threads", "2"};
        const std::vector<char*> pointers = argv(args);
        int terminal = -1;
        const pid_t pid = forkpty(&terminal, nullptr, nullptr, nullptr);
        ASSERT_GE(pid, 0);
        if (pid == 0) {
            // The report would go to the terminal too: only the bar is wanted there.
            dup2(open("/dev/null", O_WRONLY), STDOUT_FILENO);
            execv(pointers[0], pointers.data());
            _exit(127);
        }
        const std::string bar = readTerminal(
            terminal, "", [](const std::string& text) { return text.find("Tests") != std::string::npos; });
        ASSERT_NE(bar.find("] 0% "), std::string::npos) << bar;
        kill(pid, signal);
        const std::string all = readTerminal(terminal, bar, [](const std::string&) { return false; });
        close(terminal);
        int waited = 0;
        waitpid(pid, &waited, 0);
        EXPECT_EQ(shellStatus(waited), 128 + signal);
        EXPECT_TRUE(all.ends_with(kBarWipe)) << all;
    }
}

} // namespace
} // namespace tavelorn::sim::testing
