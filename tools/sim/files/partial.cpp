/*
 * Writes the sums of one shard as JSON text and reads such text back into a Partial, checking the
 * values it takes against ranges and against each other. On the way out, runJson gives the
 * parameters and sumsJson the figures. On the way in, readPartial restores the options first, then
 * the shard's range of Tests, then the sums, because each step sets the limits for the next. The
 * small readers throw std::out_of_range, which readPartial turns into an ArgumentError naming the
 * file. The writers and readers share key names and row positions, so a change to one side needs
 * the same change on the other.
 */
#include "files/partial.h"

#include "options/simerrors.h"
#include "reports/jsontext.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <limits>
#include <optional>

namespace tavelorn::sim {

namespace {

using Json = nlohmann::ordered_json;

// Compared before the version and the contents, so that some other JSON file is refused as no
// partial file rather than as a damaged one.
constexpr const char* kFormat = "tavelorn-sim partial";

// The default upper limit of whole(), which leaves a figure bounded by its type alone.
constexpr std::uint64_t kMost = std::numeric_limits<std::uint64_t>::max();

// The readers of a partial file's values, trusting none: a fault names the key as the file
// holds it ("run.shards", "sums.standings[3][1]").
[[noreturn]] void damaged(const std::string& key, const Json& value, const std::string& wanted)
{
    // The value is shown as JSON, so that the text "5" and the number 5 look different in the
    // message.
    throw std::out_of_range("its " + key + " is " + quote(value.dump()) + ", not " + wanted);
}

// Looks up `name`, while `key` is the full path for the message. A value that is no object counts
// as lacking the member, so callers need not test its type first. The reference points into
// `object`, which must outlive it.
const Json& member(const Json& object, const std::string& name, const std::string& key)
{
    const auto found = object.is_object() ? object.find(name) : object.end();
    if (!object.is_object() || found == object.end())
        throw std::out_of_range("its " + key + " is missing");
    return *found;
}

// Demands the exact size, so that callers may index from 0 to size - 1 without another check;
// indexing a const JSON array past its end is undefined.
const Json& elements(const Json& value, std::size_t size, const std::string& key)
{
    if (!value.is_array() || value.size() != size)
        damaged(key, value, "a list of " + std::to_string(size));
    return value;
}

// The parser keeps 5 as unsigned, but -5 as signed and 5.0 as floating point, so the last two are
// refused whatever the range. Passing the same number as `least` and `most` demands exactly that
// number.
std::uint64_t whole(
    const Json& value, const std::string& key, std::uint64_t least = 0, std::uint64_t most = kMost)
{
    if (!value.is_number_unsigned() || value.get<std::uint64_t>() < least
        || value.get<std::uint64_t>() > most)
        damaged(key, value, "a whole number from " + std::to_string(least) + " to " + std::to_string(most));
    return value.get<std::uint64_t>();
}

// An empty text is refused even where no `longest` is given. The limit is on what characters()
// counts, not on the size of the string.
std::string text(const Json& value, const std::string& key, std::size_t longest = std::string::npos)
{
    if (!value.is_string() || value.get<std::string>().empty()
        || characters(value.get<std::string>()) > longest)
        damaged(key, value,
            longest == std::string::npos ? std::string("a text")
                                         : "a text of 1 to " + std::to_string(longest) + " characters");
    return value.get<std::string>();
}

// Takes JSON true and false, not 1 and 0.
bool flag(const Json& value, const std::string& key)
{
    if (!value.is_boolean())
        damaged(key, value, "true or false");
    return value.get<bool>();
}

// The same sums of a run's figures must agree: `figure` is `expected`.
void agree(const std::string& figure, std::uint64_t value, const std::string& expected, std::uint64_t sum)
{
    // A failure shows both numbers, as in "its sums.tests is 10, not its wins, draws and ties
    // (9)".
    if (value != sum)
        throw std::out_of_range("its " + figure + " is " + std::to_string(value) + ", not " + expected + " ("
            + std::to_string(sum) + ")");
}

// Adds up figures from the file and treats overflow as a fault. A wrapped sum could agree with a
// wrong figure: 2^64 - 1 wins and 2 draws would wrap to 1 Test.
std::uint64_t added(std::initializer_list<std::uint64_t> values)
{
    std::uint64_t sum = 0;
    for (const std::uint64_t value : values) {
        if (__builtin_add_overflow(sum, value, &sum))
            throw std::out_of_range("its sums overflow");
    }
    return sum;
}

// Every sum of a summary by name, for writing it out and reading it back alike.
template<class SummaryType, class Field> void summaryFields(SummaryType& s, Field&& field)
{
    // `s` may be const, when `field` gets values to write or add, or not, when it gets references
    // to fill. The order of these calls is the order of the keys in the file, and overflowingSum
    // pairs two summaries by it.
    field("tests", s.tests);
    for (int side = 1; side <= kSides; ++side) {
        auto& f = s.side[side];
        // The dot is part of the name: "side1.runsWins" is one key of the sums object, not an
        // object within it.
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
    // The keys carry the index, so what a stored count means rests on the order of the outcomes
    // array.
    for (std::size_t o = 0; o < s.outcomes.size(); ++o)
        field("outcome" + std::to_string(o), s.outcomes[o]);
}

// Writes each batsman as [name, average] and each bowler as [batsman, average]. teamFrom reads
// these pairs by position, so their order is part of the layout.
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

// Reads back what teamJson wrote. `key` is the path of this team, such as "run.teamFile[0]", and
// grows with each step down, so that a fault in the second batsman's average is named
// "run.teamFile[0].batting[1][1]".
CustomTeam teamFrom(const Json& json, const std::string& key)
{
    CustomTeam team;
    team.listentry = text(member(json, "listEntry", key + ".listEntry"), key + ".listEntry", kMaxListEntry);
    team.label = text(member(json, "label", key + ".label"), key + ".label", kMaxLabel);
    const Json& batting = elements(member(json, "batting", key + ".batting"), kBatsmen, key + ".batting");
    const Json& bowling = elements(member(json, "bowling", key + ".bowling"), kBowlers, key + ".bowling");
    for (std::size_t p = 0; p < kBatsmen; ++p) {
        const std::string at = key + ".batting[" + std::to_string(p) + "]";
        const Json& batsman = elements(batting[p], 2, at);
        team.names[p] = text(batsman[0], at + "[0]", kMaxBatsmanName);
        // whole() checks the limit before the cast to int, so a huge number in the file is refused
        // and not cut down to a plausible average.
        team.batting[p] = static_cast<int>(whole(batsman[1], at + "[1]", 0, kMaxCustomAverage));
    }
    for (std::size_t k = 0; k < kBowlers; ++k) {
        const std::string at = key + ".bowling[" + std::to_string(k) + "]";
        const Json& bowler = elements(bowling[k], 2, at);
        // The bowler's batsman number starts at 1, unlike the indices of the lists here, so 0 is
        // refused.
        team.bowl[k] = {static_cast<int>(whole(bowler[0], at + "[0]", 1, kBatsmen)),
            static_cast<int>(whole(bowler[1], at + "[1]", 0, kMaxCustomAverage))};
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
        // A league's Tests follow from its teams and rounds, yet they are written under the same
        // key as a series' Tests, because partialText and readPartial take "tests" from here in
        // either mode.
        run["tests"] = leagueTests(options.teams.size(), options.rounds);
    } else {
        run["mode"] = "series";
        run["team1"] = options.team1;
        run["team2"] = options.team2;
        run["teams"] = {options.teams[options.team1].listentry, options.teams[options.team2].listentry};
        run["tests"] = options.tests;
    }
    run["days"] = options.matchdays == kNoLimitDays ? Json(kNoLimitWord) : Json(options.matchdays);
    run["tactic"] = static_cast<int>(options.tactic);
    run["seed"] = options.seed.value_or(0);
    // Just the count: the shard's own index would make this object differ between shards, so
    // partialText writes it outside the run.
    run["shards"] = options.shard.count;
    run["players"] = options.players;
    // Starts as an empty array, so that a run without custom teams writes [] and not null, which
    // optionsFrom refuses.
    Json custom = Json::array();
    for (const CustomTeam& team : options.teams.custom())
        custom.push_back(teamJson(team));
    run["teamFile"] = custom;
    return run;
}

// Rebuilds the options from runJson's object. The shard's index is not in it and is left to
// readPartial.
SimOptions optionsFrom(const Json& run)
{
    // Ties the name looked up to the path in the message, so that a missing member is reported as
    // "run." and its name.
    const auto at = [&](const std::string& name) -> const Json& { return member(run, name, "run." + name); };
    SimOptions options;
    // The teams come first, since their number limits team1 and team2 and decides how many Tests a
    // league has.
    options.teams = TeamList([&] {
        std::vector<CustomTeam> custom;
        const Json& teams = at("teamFile");
        if (!teams.is_array())
            damaged("run.teamFile", teams, "a list of teams");
        for (std::size_t t = 0; t < teams.size(); ++t)
            custom.push_back(teamFrom(teams[t], "run.teamFile[" + std::to_string(t) + "]"));
        return custom;
    }());
    const Json& mode = at("mode");
    const std::uint64_t lastTeam = options.teams.size() - 1;
    if (mode == "league") {
        options.mode = Mode::League;
        // At least one round, as leagueTestsOf divides by the rounds.
        options.rounds = whole(at("rounds"), "run.rounds", 1, kMaxRounds);
        const std::uint64_t tests = leagueTests(options.teams.size(), options.rounds);
        // The Tests in the file must be exactly those that its teams and rounds give; the number
        // is checked, not stored in the options.
        whole(at("tests"), "run.tests", tests, tests);
    } else if (mode == "series") {
        options.team1 = whole(at("team1"), "run.team1", 0, lastTeam);
        options.team2 = whole(at("team2"), "run.team2", 0, lastTeam);
        options.tests = whole(at("tests"), "run.tests", 1, kMaxTests);
    } else {
        damaged("run.mode", mode, "\"league\" or \"series\"");
    }
    // A length is a number of days or the word for no limit; files from before write 99.
    const Json& days = at("days");
    if (days == kNoLimitWord || (days.is_number_unsigned() && days == kNoLimitDays))
        options.matchdays = kNoLimitDays;
    else if (days.is_number_unsigned() && days >= 3 && days <= 5)
        options.matchdays = days.get<int>();
    else
        damaged("run.days", days, std::string("3, 4, 5 or \"") + kNoLimitWord + "\"");
    // The range is checked before the cast, so that no other number turns into a Tactic.
    options.tactic = static_cast<Tactic>(whole(at("tactic"), "run.tactic", 1, 3));
    options.seed = whole(at("seed"), "run.seed");
    // At least 1, so that the highest index readPartial allows, the count less one, does not fall
    // below 0.
    options.shard.count = whole(at("shards"), "run.shards", 1, kMaxShards);
    options.players = flag(at("players"), "run.players");
    return options;
}

// Batsmen and bowlers count from 1 in memory and from 0 in the file: batsman 1 is batting[0]. The
// eight figures of a row have no names, so playersFrom must read them in the same order.
Json playersSums(const std::vector<TeamPlayers>& players)
{
    Json teams = Json::array();
    for (const TeamPlayers& team : players) {
        Json bat = Json::array();
        for (int p = 1; p <= kBatsmen; ++p) {
            const BattingSums& b = team.bat[p];
            // The not-out mark is written as 1 or 0, because playersFrom reads all eight figures
            // with whole(), which refuses true and false.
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

// The players' figures of teams that played `tests` Tests each: a side bats twice at most in a
// Test, and a bowler takes ten wickets at most in an innings.
std::vector<TeamPlayers> playersFrom(const Json& json, const std::vector<std::uint64_t>& tests)
{
    // One entry for each element of `tests`, in the same order: the two sides of a series or the
    // teams of a league.
    elements(json, tests.size(), "sums.players");
    std::vector<TeamPlayers> players(tests.size());
    for (std::size_t t = 0; t < tests.size(); ++t) {
        const std::string team = "sums.players[" + std::to_string(t) + "]";
        // Twice the Tests, the most innings a player can have: 5 Tests allow 10.
        const std::uint64_t innings = added({tests[t], tests[t]});
        const Json& batting
            = elements(member(json[t], "batting", team + ".batting"), kBatsmen, team + ".batting");
        const Json& bowling
            = elements(member(json[t], "bowling", team + ".bowling"), kBowlers, team + ".bowling");
        // Returns a reader for one row's figures. It holds the row by reference, as that lives in
        // `json`, but `at` by copy, as that ends with this call.
        const auto row = [](const Json& rows, std::size_t i, const std::string& key) {
            const std::string at = key + "[" + std::to_string(i) + "]";
            const Json& figures = elements(rows[i], 8, at);
            return [&figures, at](std::size_t f, std::uint64_t most = kMost) {
                return whole(figures[f], at + "[" + std::to_string(f) + "]", 0, most);
            };
        };
        for (int p = 1; p <= kBatsmen; ++p) {
            const auto figure = row(batting, static_cast<std::size_t>(p - 1), team + ".batting");
            BattingSums& b = players[t].bat[p];
            // The innings are read first, because they limit the not outs, fifties and hundreds
            // below.
            b.innings = figure(0, innings);
            b.notOuts = figure(1, b.innings);
            b.runs = figure(2);
            b.balls = figure(3);
            b.fifties = figure(4, b.innings);
            // An innings counts as a fifty or a hundred, not both: with 10 innings and 4 fifties,
            // at most 6 hundreds. The subtraction cannot wrap, since the fifties were just held to
            // the innings.
            b.hundreds = figure(5, b.innings - b.fifties);
            b.highest = figure(6, b.runs);
            // A batsman without an innings must have 0 here.
            b.highestNotOut = figure(7, b.innings ? 1 : 0) != 0;
        }
        for (int k = 1; k <= kBowlers; ++k) {
            const auto figure = row(bowling, static_cast<std::size_t>(k - 1), team + ".bowling");
            BowlingSums& w = players[t].bowl[k];
            w.innings = figure(0, innings);
            w.overs = figure(1);
            w.maidens = figure(2, w.overs);
            w.runs = figure(3);
            // 3 innings allow 30 wickets. Where ten times the innings would overflow, the limit is
            // the largest number instead of a wrapped, smaller one.
            w.wickets = figure(4, w.innings > kMost / 10 ? kMost : 10 * w.innings);
            w.fiveWickets = figure(5, w.innings);
            // The best figures come from one innings, so they exceed neither ten wickets nor the
            // bowler's total.
            w.bestWickets = figure(6, std::min<std::uint64_t>(w.wickets, 10));
            w.bestRuns = figure(7, w.runs);
        }
    }
    return players;
}

// engineFingerprint hashes this object's text too, so a renamed or moved key changes the
// fingerprint even when the Tests play alike.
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
    if (options.players)
        json["players"] = playersSums(sums.players);
    return json;
}

// The Tests each team plays among the Tests `range` of a league of `teams` teams and `rounds`
// rounds: pairing p, team p / (n - 1) at home to the others in list order, is Tests p * rounds on.
std::vector<std::uint64_t> leagueTestsOf(std::size_t teams, std::uint64_t rounds, TestRange range)
{
    std::vector<std::uint64_t> played(teams);
    // Without this, an empty range ending at 0 would wrap in range.last - 1 and the loop would run
    // on far too long.
    if (range.size() == 0)
        return played;
    // With 3 teams, 2 rounds and Tests 3 up to but not including 7, the pairings are 3 / 2 = 1 to
    // 6 / 2 = 3. They have 1, 2 and 1 Tests in the range, which gives the teams 3, 3 and 2 Tests.
    for (std::uint64_t pairing = range.first / rounds; pairing <= (range.last - 1) / rounds; ++pairing) {
        // The part of this pairing's Tests that lies in the range, as a shard may begin or end in
        // the middle of a pairing.
        const std::uint64_t tests
            = std::min(range.last, (pairing + 1) * rounds) - std::max(range.first, pairing * rounds);
        const auto home = static_cast<std::size_t>(pairing / (teams - 1));
        const auto other = static_cast<std::size_t>(pairing % (teams - 1));
        played[home] += tests;
        // `other` counts the opponents without the home team, so from the home team's place on it
        // is one short: for home team 1 of 3, 0 is team 0 and 1 is team 2.
        played[other < home ? other : other + 1] += tests;
    }
    return played;
}

// The sums of a shard that played the Tests `range`, every count checked against the others.
RunSums sumsFrom(const SimOptions& options, const Json& json, TestRange range)
{
    const auto at
        = [&](const std::string& name) -> const Json& { return member(json, name, "sums." + name); };
    RunSums sums;
    // In a series both sides play every Test of the shard; a league replaces this with a count for
    // each team.
    std::vector<std::uint64_t> tests(kSides, range.size());
    if (options.mode == Mode::League) {
        sums.table.rounds = options.rounds;
        sums.table.tests = whole(at("tests"), "sums.tests", range.size(), range.size());
        tests = leagueTestsOf(options.teams.size(), options.rounds, range);
        const Json& standings = elements(at("standings"), tests.size(), "sums.standings");
        sums.table.standings.resize(tests.size());
        std::uint64_t won = 0;
        std::uint64_t lost = 0;
        for (std::size_t t = 0; t < tests.size(); ++t) {
            const std::string key = "sums.standings[" + std::to_string(t) + "]";
            const Json& row = elements(standings[t], 5, key);
            Standing& s = sums.table.standings[t];
            // The team is not in the file: the row's place in the list is its index.
            s.team = t;
            // The Tests played must be those that the shard's range gives this team, so the figure
            // has just one valid value.
            s.played = whole(row[0], key + "[0]", tests[t], tests[t]);
            s.won = whole(row[1], key + "[1]", 0, s.played);
            s.drawn = whole(row[2], key + "[2]", 0, s.played);
            s.lost = whole(row[3], key + "[3]", 0, s.played);
            s.tied = whole(row[4], key + "[4]", 0, s.played);
            agree(key + "[0]", s.played, "its wins, draws, losses and ties",
                added({s.won, s.drawn, s.lost, s.tied}));
            won = added({won, s.won});
            lost = added({lost, s.lost});
        }
        // A Test won by one team is lost by another in the same shard, so the totals match even
        // though a single team's need not.
        agree("sums.standings' losses", lost, "their wins", won);
    } else {
        Summary& s = sums.summary;
        // The figures are read without limits of their own; the checks below hold them to the
        // range and to each other.
        summaryFields(
            s, [&](const std::string& key, std::uint64_t& value) { value = whole(at(key), "sums." + key); });
        agree("sums.tests", s.tests, "the Tests of its shard", range.size());
        // Each Test ends in exactly one of these ways.
        agree("sums.tests", s.tests, "its wins, draws and ties",
            added({s.side[1].wins(), s.side[2].wins(), s.draws, s.ties}));
        agree("sums.side1.firstInnings", s.side[1].firstInnings, "its Tests", s.tests);
        // Read again just for its upper limit: side 2 may have fewer first innings than there are
        // Tests, but not more.
        whole(at("side2.firstInnings"), "sums.side2.firstInnings", 0, s.tests);
        agree("sums.outcome0", s.outcome(Outcome::None), "no delivery", 0);
        std::uint64_t outcomes = 0;
        for (const std::uint64_t count : s.outcomes)
            outcomes = added({outcomes, count});
        agree("sums.deliveries", s.deliveries, "its outcomes", outcomes);
        agree("sums.wickets", s.wickets, "its dismissals",
            added({s.outcome(Outcome::Bowled), s.outcome(Outcome::Lbw), s.outcome(Outcome::Caught)}));
        agree("sums.extras", s.extras, "its leg byes and no-balls",
            added({s.outcome(Outcome::LegBye), s.outcome(Outcome::NoBall)}));
    }
    // Without players the list stays empty, and everySum then passes none of their figures.
    if (options.players)
        sums.players = playersFrom(at("players"), tests);
    return sums;
}

// Every count of a run's sums that adds up over its shards, by its key in the partial file.
template<class Field> void everySum(const SimOptions& options, const RunSums& sums, Field&& field)
{
    // Builds the same keys as the readers above, numbering the values of a row from 0.
    const auto row = [&](const std::string& key, std::initializer_list<std::uint64_t> values) {
        std::size_t f = 0;
        for (const std::uint64_t value : values)
            field(key + "[" + std::to_string(f++) + "]", value);
    };
    if (options.mode == Mode::League) {
        field("sums.tests", sums.table.tests);
        for (std::size_t t = 0; t < sums.table.standings.size(); ++t) {
            const Standing& s = sums.table.standings[t];
            row("sums.standings[" + std::to_string(t) + "]", {s.played, s.won, s.drawn, s.lost, s.tied});
        }
    } else {
        summaryFields(
            sums.summary, [&](const std::string& key, std::uint64_t value) { field("sums." + key, value); });
    }
    for (std::size_t t = 0; t < sums.players.size(); ++t) {
        const std::string team = "sums.players[" + std::to_string(t) + "]";
        for (int p = 1; p <= kBatsmen; ++p) {
            // The highest score and its not-out mark are left out, since they do not add up over
            // shards. They come last in the row, so the figures before them keep their positions
            // in the file.
            const BattingSums& b = sums.players[t].bat[p];
            row(team + ".batting[" + std::to_string(p - 1) + "]",
                {b.innings, b.notOuts, b.runs, b.balls, b.fifties, b.hundreds});
        }
        for (int k = 1; k <= kBowlers; ++k) {
            // The best bowling figures are left out for the same reason, again from the end of the
            // row.
            const BowlingSums& w = sums.players[t].bowl[k];
            row(team + ".bowling[" + std::to_string(k - 1) + "]",
                {w.innings, w.overs, w.maidens, w.runs, w.wickets, w.fiveWickets});
        }
    }
}

std::uint64_t fnv1a(const std::string& text)
{
    std::uint64_t hash = 0xcbf29ce484222325ULL;
    for (const char c : text) {
        // Through unsigned char, since a negative char would be widened with ones and change the
        // upper bits of the hash as well.
        hash ^= static_cast<unsigned char>(c);
        hash *= 0x100000001b3ULL;
    }
    return hash;
}

} // namespace

std::string partialText(const SimOptions& options, const RunSums& sums)
{
    const Json run = runJson(options);
    // The range follows from the run's Tests and the shard alone, so readPartial can work it out
    // again and compare.
    const TestRange tests = shareOf(run.at("tests").get<std::uint64_t>(), options.shard);
    Json json;
    json["format"] = kFormat;
    json["version"] = kPartialVersion;
    json["run"] = run;
    json["engine"] = engineFingerprint();
    json["shard"] = options.shard.index;
    json["firstTest"] = tests.first;
    // The end of the range, one past the last Test played: 3 and 7 stand for Tests 3 to 6.
    json["lastTest"] = tests.last;
    json["sums"] = sumsJson(options, sums);
    return jsonText(json, 1) + "\n";
}

// Goes from the general to the particular: readable, JSON, this format, this version, then the
// contents. A file thus gets the message for the first of these it fails.
Partial readPartial(const std::string& path)
{
    const std::string name = "partial file " + quote(path);
    std::ifstream file(path);
    // Opening can succeed where reading fails, as with a directory on Linux, so peek() forces a
    // first read. An empty file sets end-of-file and not bad(), and is refused below as not JSON.
    if (!file.is_open() || (file.peek(), file.bad()))
        throw ArgumentError("cannot read " + name + ": " + std::strerror(errno));
    Json json;
    try {
        json = Json::parse(file);
    } catch (const Json::exception&) {
        throw ArgumentError(name + " is not a partial file: it is not JSON");
    }
    // Gives null for a missing key or a document that is no object, so the comparisons below fail
    // without throwing.
    const auto valueOf
        = [&](const char* key) { return json.is_object() && json.contains(key) ? json[key] : Json(); };
    if (valueOf("format") != kFormat)
        throw ArgumentError(name + " is not a partial file of tavelorn-sim");
    // Checked before the other keys are read, since another layout may name or arrange them
    // differently.
    if (valueOf("version") != kPartialVersion)
        throw ArgumentError(name + " is of layout version " + quote(valueOf("version").dump())
            + "; this merge reads version " + std::to_string(kPartialVersion));
    try {
        Partial partial;
        partial.run = member(json, "run", "run");
        partial.options = optionsFrom(partial.run);
        // Needs no check of its own, as optionsFrom has already held it to a whole number in
        // range.
        const std::uint64_t tests = partial.run.at("tests").get<std::uint64_t>();
        partial.options.shard.index
            = whole(member(json, "shard", "shard"), "shard", 0, partial.options.shard.count - 1);
        partial.engine = text(member(json, "engine", "engine"), "engine");
        const TestRange expected = shareOf(tests, partial.options.shard);
        // Both ends must be exactly those that shareOf gives for this index and count.
        partial.tests
            = {whole(member(json, "firstTest", "firstTest"), "firstTest", expected.first, expected.first),
                whole(member(json, "lastTest", "lastTest"), "lastTest", expected.last, expected.last)};
        partial.sums = sumsFrom(partial.options, member(json, "sums", "sums"), partial.tests);
        return partial;
    } catch (const std::exception& error) {
        throw ArgumentError(name + " is damaged: " + error.what());
    }
}

// Walks both sums with everySum and pairs the values by position, so `total` must hold as many
// standings and players as `more`. Nothing is added to `total` here, so a caller can test before
// it changes anything.
std::optional<std::string> overflowingSum(
    const SimOptions& options, const RunSums& total, const RunSums& more)
{
    std::vector<std::uint64_t> theirs;
    everySum(options, more, [&](const std::string&, std::uint64_t value) { theirs.push_back(value); });
    std::optional<std::string> key;
    std::size_t i = 0;
    everySum(options, total, [&](const std::string& name, std::uint64_t value) {
        std::uint64_t sum = 0;
        // The first key found is kept; the walk cannot stop early, so later values are just passed
        // over.
        if (!key && __builtin_add_overflow(value, theirs[i], &sum))
            key = name;
        ++i;
    });
    return key;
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
    // Brings the players' figures into the hash, so that a change that leaves the results alone
    // but moves runs between batsmen shows too.
    options.players = true;
    RunSettings run;
    run.seed = 1;
    run.threads = 1;
    // 16 hexadecimal digits and the closing null; the format keeps leading zeros, so the length
    // does not vary.
    char hex[17];
    std::snprintf(hex, sizeof hex, "%016llx",
        static_cast<unsigned long long>(fnv1a(jsonText(sumsJson(options, playRun(options, run)), -1))));
    return hex;
}

} // namespace tavelorn::sim
