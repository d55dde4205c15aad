#include "partial.h"

#include "jsontext.h"
#include "simerrors.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <fstream>
#include <sstream>
#include <unistd.h>

namespace tavelorn::sim {

namespace {

using Json = nlohmann::ordered_json;

constexpr const char* kFormat = "tavelorn-sim partial";

// Every sum of a summary by name, for writing it out and reading it back alike.
template<class SummaryType, class Field> void summaryFields(SummaryType& s, Field&& field)
{
    field("tests", s.tests);
    for (int side = 1; side <= kSides; ++side) {
        auto& f = s.side[side];
        const std::string prefix = "side" + std::to_string(side) + ".";
        field(prefix + "inningsWins", f.inningsWins);
        field(prefix + "runsWins", f.runsWins);
        field(prefix + "wicketsWins", f.wicketsWins);
        field(prefix + "firstInningsRuns", f.firstInningsRuns);
        field(prefix + "firstInnings", f.firstInnings);
        field(prefix + "matchRuns", f.matchRuns);
    }
    field("draws", s.draws);
    field("ties", s.ties);
    field("wickets", s.wickets);
    field("extras", s.extras);
    field("deliveries", s.deliveries);
    field("weatherInterruptions", s.weatherInterruptions);
    for (std::size_t o = 0; o < s.outcomes.size(); ++o)
        field("outcome" + std::to_string(o), s.outcomes[o]);
}

Json teamJson(const CustomTeam& team)
{
    Json batting = Json::array();
    for (std::size_t p = 0; p < team.names.size(); ++p)
        batting.push_back({team.names[p], team.batting[p]});
    Json bowling = Json::array();
    for (const StoredBowler& bowler : team.bowl)
        bowling.push_back({bowler.batsman, bowler.average});
    return {{"listEntry", team.listentry}, {"label", team.label}, {"batting", batting}, {"bowling", bowling}};
}

CustomTeam teamFrom(const Json& json)
{
    CustomTeam team;
    team.listentry = json.at("listEntry").get<std::string>();
    team.label = json.at("label").get<std::string>();
    const Json& batting = json.at("batting");
    const Json& bowling = json.at("bowling");
    if (batting.size() != kBatsmen || bowling.size() != kBowlers)
        throw std::out_of_range("a team without 11 batsmen and 5 bowlers");
    for (std::size_t p = 0; p < kBatsmen; ++p) {
        team.names[p] = batting.at(p).at(0).get<std::string>();
        team.batting[p] = batting.at(p).at(1).get<int>();
    }
    for (std::size_t k = 0; k < kBowlers; ++k) {
        team.bowl[k] = {bowling.at(k).at(0).get<int>(), bowling.at(k).at(1).get<int>()};
        if (team.bowl[k].batsman < 1 || team.bowl[k].batsman > kBatsmen)
            throw std::out_of_range("a bowler who is none of the batsmen");
    }
    return team;
}

// The parameters of the run, the same in every shard of it.
Json runJson(const SimOptions& options)
{
    Json run;
    if (options.mode == Mode::League) {
        run["mode"] = "league";
        run["rounds"] = options.rounds;
        run["tests"] = leagueTests(options.teams.size(), options.rounds);
    } else {
        run["mode"] = "series";
        run["team1"] = options.team1;
        run["team2"] = options.team2;
        run["teams"] = {options.teams[options.team1].listentry, options.teams[options.team2].listentry};
        run["tests"] = options.tests;
    }
    run["days"] = options.matchdays;
    run["tactic"] = static_cast<int>(options.tactic);
    run["seed"] = options.seed.value_or(0);
    run["shards"] = options.shard.count;
    Json custom = Json::array();
    for (const CustomTeam& team : options.teams.custom())
        custom.push_back(teamJson(team));
    run["teamFile"] = custom;
    return run;
}

SimOptions optionsFrom(const Json& run)
{
    SimOptions options;
    options.teams = TeamList([&] {
        std::vector<CustomTeam> custom;
        for (const Json& team : run.at("teamFile"))
            custom.push_back(teamFrom(team));
        return custom;
    }());
    const auto mode = run.at("mode").get<std::string>();
    if (mode == "league") {
        options.mode = Mode::League;
        options.rounds = run.at("rounds").get<std::uint64_t>();
    } else if (mode == "series") {
        options.team1 = run.at("team1").get<std::size_t>();
        options.team2 = run.at("team2").get<std::size_t>();
        options.tests = run.at("tests").get<std::uint64_t>();
        if (options.team1 >= options.teams.size() || options.team2 >= options.teams.size())
            throw std::out_of_range("a team beyond the list");
    } else {
        throw std::out_of_range("the mode " + quote(mode));
    }
    options.matchdays = run.at("days").get<int>();
    const int tactic = run.at("tactic").get<int>();
    if (tactic < 1 || tactic > 3)
        throw std::out_of_range("the tactic " + std::to_string(tactic));
    options.tactic = static_cast<Tactic>(tactic);
    options.seed = run.at("seed").get<std::uint64_t>();
    options.shard.count = run.at("shards").get<std::uint64_t>();
    return options;
}

Json sumsJson(const SimOptions& options, const RunSums& sums)
{
    Json json;
    if (options.mode == Mode::League) {
        json["tests"] = sums.table.tests;
        Json standings = Json::array();
        for (const Standing& s : sums.table.standings)
            standings.push_back({s.played, s.won, s.drawn, s.lost, s.tied});
        json["standings"] = standings;
    } else {
        summaryFields(sums.summary, [&](const std::string& key, std::uint64_t value) { json[key] = value; });
    }
    return json;
}

RunSums sumsFrom(const SimOptions& options, const Json& json)
{
    RunSums sums;
    if (options.mode == Mode::League) {
        sums.table.rounds = options.rounds;
        sums.table.tests = json.at("tests").get<std::uint64_t>();
        const Json& standings = json.at("standings");
        if (standings.size() != options.teams.size())
            throw std::out_of_range("a league table of another number of teams");
        sums.table.standings.resize(standings.size());
        for (std::size_t t = 0; t < standings.size(); ++t) {
            const Json& row = standings[t];
            sums.table.standings[t] = {t, row.at(0).get<std::uint64_t>(), row.at(1).get<std::uint64_t>(),
                row.at(2).get<std::uint64_t>(), row.at(3).get<std::uint64_t>(),
                row.at(4).get<std::uint64_t>()};
        }
    } else {
        summaryFields(sums.summary,
            [&](const std::string& key, std::uint64_t& value) { value = json.at(key).get<std::uint64_t>(); });
    }
    return sums;
}

std::uint64_t fnv1a(const std::string& text)
{
    std::uint64_t hash = 0xcbf29ce484222325ULL;
    for (const char c : text) {
        hash ^= static_cast<unsigned char>(c);
        hash *= 0x100000001b3ULL;
    }
    return hash;
}

std::string systemCause()
{
    return std::strerror(errno);
}

} // namespace

std::string partialText(const SimOptions& options, const RunSums& sums)
{
    const Json run = runJson(options);
    const TestRange tests = shareOf(run.at("tests").get<std::uint64_t>(), options.shard);
    Json json;
    json["format"] = kFormat;
    json["version"] = kPartialVersion;
    json["run"] = run;
    json["engine"] = engineFingerprint();
    json["shard"] = options.shard.index;
    json["firstTest"] = tests.first;
    json["lastTest"] = tests.last;
    json["sums"] = sumsJson(options, sums);
    return jsonText(json, 1) + "\n";
}

Partial readPartial(const std::string& path)
{
    const std::string name = "partial file " + quote(path);
    std::ifstream file(path);
    if (!file.is_open() || (file.peek(), file.bad()))
        throw ArgumentError("cannot read " + name + ": " + systemCause());
    Json json;
    try {
        json = Json::parse(file);
    } catch (const Json::exception&) {
        throw ArgumentError(name + " is not a partial file: it is not JSON");
    }
    if (!json.is_object() || json.value("format", "") != kFormat)
        throw ArgumentError(name + " is not a partial file of tavelorn-sim");
    if (json.value("version", 0) != kPartialVersion)
        throw ArgumentError(name + " is of layout version " + json.value("version", Json()).dump()
            + "; this merge reads version " + std::to_string(kPartialVersion));
    try {
        Partial partial;
        partial.run = json.at("run");
        partial.options = optionsFrom(partial.run);
        partial.options.shard.index = json.at("shard").get<std::uint64_t>();
        partial.engine = json.at("engine").get<std::string>();
        partial.tests = {json.at("firstTest").get<std::uint64_t>(), json.at("lastTest").get<std::uint64_t>()};
        const TestRange expected
            = shareOf(partial.run.at("tests").get<std::uint64_t>(), partial.options.shard);
        if (partial.options.shard.index >= partial.options.shard.count
            || partial.tests.first != expected.first || partial.tests.last != expected.last)
            throw std::out_of_range("a shard whose Tests are not its share of the run");
        partial.sums = sumsFrom(partial.options, json.at("sums"));
        return partial;
    } catch (const std::exception& error) {
        throw ArgumentError(name + " is damaged: " + error.what());
    }
}

void writeAtomically(const std::string& path, const std::string& text)
{
    const std::string temporary = path + ".part-" + std::to_string(getpid());
    const auto refused = [&](const std::string& step) {
        const std::string cause = systemCause();
        std::remove(temporary.c_str());
        return WriteError("cannot " + step + " partial file " + quote(path) + ": " + cause);
    };
    const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0)
        throw refused("write");
    for (std::size_t done = 0; done < text.size();) {
        const ssize_t wrote = ::write(fd, text.data() + done, text.size() - done);
        if (wrote < 0 && errno == EINTR)
            continue;
        if (wrote < 0) {
            ::close(fd);
            throw refused("write");
        }
        done += static_cast<std::size_t>(wrote);
    }
    // On disk before the rename, so that the name never points at a file still being written.
    if (::fsync(fd) != 0) {
        ::close(fd);
        throw refused("write");
    }
    if (::close(fd) != 0)
        throw refused("write");
    if (std::rename(temporary.c_str(), path.c_str()) != 0)
        throw refused("write");
}

std::string engineFingerprint()
{
    // 16 five-day Tests of two stored XIs from a fixed seed: every rule of the engine plays a
    // part in them, and they take a millisecond.
    SimOptions options;
    options.team1 = 3;
    options.team2 = 15;
    options.tests = 16;
    options.seed = 1;
    RunSettings run;
    run.seed = 1;
    run.threads = 1;
    char hex[17];
    std::snprintf(hex, sizeof hex, "%016llx",
        static_cast<unsigned long long>(fnv1a(jsonText(sumsJson(options, playRun(options, run)), -1))));
    return hex;
}

} // namespace tavelorn::sim
