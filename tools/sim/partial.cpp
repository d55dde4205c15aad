/*
 * Turns a shard's options and sums into the JSON of a partial file, and reads such a file back
 * with checks. The writers and readers come in pairs that must agree on keys and on the order
 * within rows: teamJson with teamFrom, runJson with optionsFrom, playersSums with playersFrom,
 * sumsJson with sumsFrom. The readers throw on a missing or impossible value, and readPartial
 * turns that into an ArgumentError naming the file. engineFingerprint hashes the same sums JSON
 * for a small fixed run, so a change to that layout changes the fingerprint too.
 */
#include "partial.h"

#include "jsontext.h"
#include "simerrors.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fstream>

namespace tavelorn::sim {

namespace {

using Json = nlohmann::ordered_json;

// partialText writes this marker and readPartial looks for it before anything else, so that other
// JSON is told apart from a damaged partial file.
constexpr const char* kFormat = "tavelorn-sim partial";

// Every sum of a summary by name, for writing it out and reading it back alike.
template<class SummaryType, class Field> void summaryFields(SummaryType& s, Field&& field)
{
    // The callback takes the value by copy when writing and by reference when reading, so one list
    // of names serves both. The order counts as well: ordered_json keeps it, so moving a line
    // changes the text that engineFingerprint hashes.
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
    // Outcomes are keyed by their index ("outcome0", "outcome1"), so renumbering them would change
    // the meaning of files already written.
    for (std::size_t o = 0; o < s.outcomes.size(); ++o)
        field("outcome" + std::to_string(o), s.outcomes[o]);
}

Json teamJson(const CustomTeam& team)
{
    // Starting from array() makes each pushed pair a row such as [name, number], and a list
    // without entries is written as [] rather than null.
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
    // Checked first because the loops read exactly kBatsmen and kBowlers rows and would ignore any
    // surplus.
    if (batting.size() != kBatsmen || bowling.size() != kBowlers)
        throw std::out_of_range("a team without 11 batsmen and 5 bowlers");
    for (std::size_t p = 0; p < kBatsmen; ++p) {
        team.names[p] = batting.at(p).at(0).get<std::string>();
        team.batting[p] = batting.at(p).at(1).get<int>();
    }
    for (std::size_t k = 0; k < kBowlers; ++k) {
        team.bowl[k] = {bowling.at(k).at(0).get<int>(), bowling.at(k).at(1).get<int>()};
        // Batsmen are numbered from 1 here, although names and batting are indexed from 0.
        if (team.bowl[k].batsman < 1 || team.bowl[k].batsman > kBatsmen)
            throw std::out_of_range("a bowler who is none of the batsmen");
    }
    return team;
}

// The parameters of the run, the same in every shard of it.
Json runJson(const SimOptions& options)
{
    // merge compares this object key by key between shards, so it holds only what all shards
    // share. The shard's own index stays outside it, in partialText.
    Json run;
    if (options.mode == Mode::League) {
        run["mode"] = "league";
        run["rounds"] = options.rounds;
        // The Tests of the whole run, not of this shard: readPartial works out each shard's share
        // from this number.
        run["tests"] = leagueTests(options.teams.size(), options.rounds);
    } else {
        run["mode"] = "series";
        run["team1"] = options.team1;
        run["team2"] = options.team2;
        // optionsFrom does not read these names back. They take part in merge's comparison, where
        // they catch a differing team at the same list position.
        run["teams"] = {options.teams[options.team1].listentry, options.teams[options.team2].listentry};
        run["tests"] = options.tests;
    }
    run["days"] = options.matchdays;
    run["tactic"] = static_cast<int>(options.tactic);
    run["seed"] = options.seed.value_or(0);
    run["shards"] = options.shard.count;
    run["players"] = options.players;
    Json custom = Json::array();
    for (const CustomTeam& team : options.teams.custom())
        custom.push_back(teamJson(team));
    run["teamFile"] = custom;
    return run;
}

SimOptions optionsFrom(const Json& run)
{
    SimOptions options;
    // The team list is rebuilt first, since the check of team1 and team2 below needs its size, and
    // so does sumsFrom for a league.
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
    // Checked before the cast, which would accept any number without complaint.
    if (tactic < 1 || tactic > 3)
        throw std::out_of_range("the tactic " + std::to_string(tactic));
    options.tactic = static_cast<Tactic>(tactic);
    options.seed = run.at("seed").get<std::uint64_t>();
    options.shard.count = run.at("shards").get<std::uint64_t>();
    options.players = run.at("players").get<bool>();
    // shard.index is still unset here, as it is not part of the run's parameters; readPartial
    // fills it in.
    return options;
}

Json playersSums(const std::vector<TeamPlayers>& players)
{
    Json teams = Json::array();
    for (const TeamPlayers& team : players) {
        Json bat = Json::array();
        // The figures are indexed from 1 in memory but their rows start at 0 in the JSON;
        // playersFrom shifts them back with p - 1 and k - 1.
        for (int p = 1; p <= kBatsmen; ++p) {
            const BattingSums& b = team.bat[p];
            // The flag is stored as 1 or 0 so that the whole row holds numbers, which playersFrom
            // reads through one helper. Column order is the only label these figures have, so both
            // functions must change together.
            bat.push_back({b.innings, b.notOuts, b.runs, b.balls, b.fifties, b.hundreds, b.highest,
                b.highestNotOut ? 1 : 0});
        }
        Json bowl = Json::array();
        for (int k = 1; k <= kBowlers; ++k) {
            const BowlingSums& w = team.bowl[k];
            bowl.push_back(
                {w.innings, w.overs, w.maidens, w.runs, w.wickets, w.fiveWickets, w.bestWickets, w.bestRuns});
        }
        teams.push_back({{"batting", bat}, {"bowling", bowl}});
    }
    return teams;
}

std::vector<TeamPlayers> playersFrom(const Json& json, std::size_t teams)
{
    // Guards the unchecked json[t] in the loop below.
    if (json.size() != teams)
        throw std::out_of_range("player figures of another number of teams");
    std::vector<TeamPlayers> players(teams);
    const auto at = [](const Json& row, std::size_t i) { return row.at(i).get<std::uint64_t>(); };
    for (std::size_t t = 0; t < teams; ++t) {
        for (int p = 1; p <= kBatsmen; ++p) {
            const Json& row = json[t].at("batting").at(static_cast<std::size_t>(p - 1));
            players[t].bat[p] = {at(row, 0), at(row, 1), at(row, 2), at(row, 3), at(row, 4), at(row, 5),
                at(row, 6), at(row, 7) != 0};
        }
        for (int k = 1; k <= kBowlers; ++k) {
            const Json& row = json[t].at("bowling").at(static_cast<std::size_t>(k - 1));
            players[t].bowl[k] = {at(row, 0), at(row, 1), at(row, 2), at(row, 3), at(row, 4), at(row, 5),
                at(row, 6), at(row, 7)};
        }
    }
    return players;
}

Json sumsJson(const SimOptions& options, const RunSums& sums)
{
    Json json;
    if (options.mode == Mode::League) {
        json["tests"] = sums.table.tests;
        Json standings = Json::array();
        // The team's position is not stored: row t belongs to team t, and sumsFrom sets `team`
        // from the row number.
        for (const Standing& s : sums.table.standings)
            standings.push_back({s.played, s.won, s.drawn, s.lost, s.tied});
        json["standings"] = standings;
    } else {
        summaryFields(sums.summary, [&](const std::string& key, std::uint64_t value) { json[key] = value; });
    }
    // Present only when the run kept player figures; sumsFrom asks for the key under the same
    // condition.
    if (options.players)
        json["players"] = playersSums(sums.players);
    return json;
}

RunSums sumsFrom(const SimOptions& options, const Json& json)
{
    RunSums sums;
    if (options.mode == Mode::League) {
        sums.table.rounds = options.rounds;
        sums.table.tests = json.at("tests").get<std::uint64_t>();
        const Json& standings = json.at("standings");
        // A row for each team of the rebuilt list is required, since merging adds the tables up by
        // position.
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
    // A league has player figures for every team of the list, a series only for its two sides.
    if (options.players)
        sums.players
            = playersFrom(json.at("players"), options.mode == Mode::League ? options.teams.size() : kSides);
    return sums;
}

std::uint64_t fnv1a(const std::string& text)
{
    // 64-bit FNV-1a: each byte is XORed in before the multiplication, which wraps modulo 2^64 as
    // unsigned arithmetic does.
    std::uint64_t hash = 0xcbf29ce484222325ULL;
    for (const char c : text) {
        // Without the cast, a byte from 0x80 up would be sign-extended where char is signed: 0xC3
        // would flip the upper 56 bits too, and the hash would differ between platforms.
        hash ^= static_cast<unsigned char>(c);
        hash *= 0x100000001b3ULL;
    }
    return hash;
}

} // namespace

std::string partialText(const SimOptions& options, const RunSums& sums)
{
    const Json run = runJson(options);
    // Both modes store "tests", so the share is found the same way for a league and a series.
    const TestRange tests = shareOf(run.at("tests").get<std::uint64_t>(), options.shard);
    Json json;
    json["format"] = kFormat;
    json["version"] = kPartialVersion;
    json["run"] = run;
    // Plays the fixed run of engineFingerprint each time a partial file is written.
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
    // Opening can succeed where reading fails, as with a directory; peek() forces a first read so
    // that bad() can report it.
    if (!file.is_open() || (file.peek(), file.bad()))
        throw ArgumentError("cannot read " + name + ": " + std::strerror(errno));
    Json json;
    try {
        json = Json::parse(file);
    } catch (const Json::exception&) {
        throw ArgumentError(name + " is not a partial file: it is not JSON");
    }
    // value() throws on anything but an object, so is_object() has to come first.
    if (!json.is_object() || json.value("format", "") != kFormat)
        throw ArgumentError(name + " is not a partial file of tavelorn-sim");
    // A file without a version reads as 0 and is refused too, with null shown in the message.
    if (json.value("version", 0) != kPartialVersion)
        throw ArgumentError(name + " is of layout version " + json.value("version", Json()).dump()
            + "; this merge reads version " + std::to_string(kPartialVersion));
    try {
        Partial partial;
        partial.run = json.at("run");
        partial.options = optionsFrom(partial.run);
        // Has to follow optionsFrom, which replaces the options as a whole, and precede shareOf,
        // which needs the index.
        partial.options.shard.index = json.at("shard").get<std::uint64_t>();
        partial.engine = json.at("engine").get<std::string>();
        partial.tests = {json.at("firstTest").get<std::uint64_t>(), json.at("lastTest").get<std::uint64_t>()};
        const TestRange expected
            = shareOf(partial.run.at("tests").get<std::uint64_t>(), partial.options.shard);
        // Recomputes the share instead of relying on the stored bounds, so a file whose index,
        // count and Tests disagree is refused. It also gives merge its guarantee that index is
        // below count.
        if (partial.options.shard.index >= partial.options.shard.count
            || partial.tests.first != expected.first || partial.tests.last != expected.last)
            throw std::out_of_range("a shard whose Tests are not its share of the run");
        partial.sums = sumsFrom(partial.options, json.at("sums"));
        return partial;
    } catch (const std::exception& error) {
        // Covers both the JSON library's exceptions for missing keys or wrong types and the
        // out_of_range errors thrown by the readers above.
        throw ArgumentError(name + " is damaged: " + error.what());
    }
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
    // Includes the batting and bowling figures in the hash, so engines that differ only there get
    // different fingerprints.
    options.players = true;
    RunSettings run;
    run.seed = 1;
    run.threads = 1;
    // Sixteen hex digits and the terminating zero. The format pads with leading zeros, so the
    // fingerprint has the same length for every hash.
    char hex[17];
    std::snprintf(hex, sizeof hex, "%016llx",
        static_cast<unsigned long long>(fnv1a(jsonText(sumsJson(options, playRun(options, run)), -1))));
    return hex;
}

} // namespace tavelorn::sim
