#pragma once

#include "core/match/matchstate.h"
#include "core/teams/customteam.h"
#include "options/shard.h"

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace tavelorn::sim {

enum class Mode { Help, Version, List, Series, Card, Log, League, Replay };

// --log: the story of one Test as the game saves it.
enum class LogFormat { Text, Csv, Json };

// The day a Test of --log json starts and its file is dated, unless --date gives one.
inline constexpr std::chrono::year_month_day kDefaultDate{
    std::chrono::year(2000), std::chrono::January, std::chrono::day(1)};

// What the command line asks for, every value checked.
struct SimOptions {
    Mode mode = Mode::Series;
    std::size_t team1 = 0; // list positions, from 0
    std::size_t team2 = 0;
    std::uint64_t tests = 1000;
    std::uint64_t rounds = 0; // --league: Tests of every pairing with each as side 1
    int matchdays = 5;
    Tactic tactic = Tactic::Normal;
    std::optional<std::uint64_t> seed;
    int threads = 0; // 0: one a core
    bool json = false;
    std::string drawsFile; // empty: the generator
    TeamList teams;        // the stored XIs, then those of the team file
    std::string teamFile;
    bool players = false;
    std::string csvFile;                             // the player tables as CSV
    Shard shard;                                     // the share of the run played
    std::string partialFile;                         // where the figures go instead of a report
    std::string replayFile;                          // a saved Test, played again from its commands
    std::optional<LogFormat> log;                    // --log: the story of the Test instead of a report
    std::chrono::year_month_day date = kDefaultDate; // --log json: the day the Test starts
};

// The tactics as the command line and the report name them.
inline constexpr std::pair<Tactic, std::string_view> kTacticWords[] = {
    {Tactic::Attacking, "attacking"},
    {Tactic::Normal, "normal"},
    {Tactic::Defensive, "defensive"},
};

inline constexpr std::uint64_t kMaxTests = 1'000'000'000;
inline constexpr std::uint64_t kMaxRounds = 1'000'000;
inline constexpr int kMaxThreads = 256;

// Reads the arguments after the program name; throws ArgumentError naming the first fault.
SimOptions parseArguments(const std::vector<std::string>& args);

std::string helpText();

} // namespace tavelorn::sim
