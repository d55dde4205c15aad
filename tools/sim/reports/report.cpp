/*
 * Turns the sums of a series or a league into text tables or JSON. Both kinds of report state the
 * run's length, tactic and seed or draws file from the options, and the number of Tests from the
 * sums. The series reports derive their means and shares through ratio, which yields no value for
 * a zero divisor; the text then shows a dash and the JSON a null. The league reports take their
 * order and win % from the table itself. Nothing is kept between calls, and the text rounds
 * figures that the JSON gives in full.
 */
#include "reports/report.h"

#include "core/match/matchtext.h"
#include "options/simerrors.h"

#include <cstdarg>
#include <cstdio>
#include <optional>

namespace tavelorn::sim {

namespace {

using Json = nlohmann::ordered_json;

// Gives scale * part / whole, or no value when `whole` is zero, so that an empty run never yields
// an infinity or a NaN. With part 1, whole 8 and scale 100 the result is 12.5.
std::optional<double> ratio(std::uint64_t part, std::uint64_t whole, double scale = 1.0)
{
    if (whole == 0)
        return std::nullopt;
    // Both counts become doubles before the division; dividing the integers would drop the
    // fraction.
    return scale * static_cast<double>(part) / static_cast<double>(whole);
}

std::string shown(std::optional<double> value, int decimals)
{
    if (!value)
        return "-";
    // snprintf is told the buffer's size, so an overlong number would be cut, not written past the
    // end.
    char text[64];
    std::snprintf(text, sizeof text, "%.*f", decimals, *value);
    return text;
}

// One decimal: 1 of 3 gives "33.3%". The sign is added after the dash too, so a zero `whole` gives
// "-%".
std::string percentShown(std::uint64_t part, std::uint64_t whole)
{
    return shown(ratio(part, whole, 100.0), 1) + "%";
}

// A missing figure becomes null, so its key is present in every report and a reader can tell it
// from a true 0.
Json jsonValue(std::optional<double> value)
{
    return value ? Json(*value) : Json(nullptr);
}

// `team` is a position in the options' list, from 0, not a side number, and must lie within the
// list.
std::string entry(const SimOptions& options, std::size_t team)
{
    return std::string(options.teams[team].listentry);
}

std::string lengthWords(int matchdays)
{
    return matchdays == kNoLimitDays ? "without a time limit" : "of " + std::to_string(matchdays) + " days";
}

std::string tacticWord(Tactic tactic)
{
    for (const auto& [each, word] : kTacticWords) {
        if (each == tactic)
            return std::string(word);
    }
    // Reached only for a tactic that has no row in kTacticWords.
    return "normal";
}

// A draws file takes precedence over a seed, as it does in describeRun. Its name goes through
// printable here because it lands in plain text; the JSON holds it as given.
std::string drawsWords(const SimOptions& options)
{
    if (!options.drawsFile.empty())
        return "draws from " + printable(options.drawsFile);
    // An unset seed would read as 0, so a seed chosen at random must be in the options before the
    // report is made.
    return "seed " + std::to_string(options.seed.value_or(0));
}

std::string runWords(const SimOptions& options, std::uint64_t tests)
{
    return std::to_string(tests) + (tests == 1 ? " Test " : " Tests ") + lengthWords(options.matchdays) + ", "
        + tacticWord(options.tactic) + " tactics, " + drawsWords(options);
}

// Writes into the caller's object, whose keys stay in the order of insertion: the place of the
// call decides where these keys stand. "days" is a number, or a word when there is no limit.
void describeRun(Json& json, const SimOptions& options, std::uint64_t tests)
{
    json["tests"] = tests;
    json["days"] = options.matchdays == kNoLimitDays ? Json(kNoLimitWord) : Json(options.matchdays);
    json["tactic"] = tacticWord(options.tactic);
    // Just one of the two keys is written, so a reader tells from its presence where the draws
    // came from.
    if (options.drawsFile.empty())
        json["seed"] = options.seed.value_or(0);
    else
        json["draws"] = options.drawsFile;
}

// The summary lists the dismissals apart from the other outcomes, each group in the order of
// Outcome.
enum class OutcomeGroup { Dismissals, Others };

// Comparing the two truth values puts each outcome in exactly one group: a wicket matches
// Dismissals as true == true, any other outcome matches Others as false == false.
bool inGroup(Outcome outcome, OutcomeGroup group)
{
    return isWicket(outcome) == (group == OutcomeGroup::Dismissals);
}

// A group's rows, each counted as a share of `whole`.
std::string countRows(const Summary& summary, OutcomeGroup group, std::uint64_t whole)
{
    std::string text;
    for (const OutcomeNames& row : kOutcomeNames) {
        // The %s conversions need terminated character strings; the temporaries behind c_str()
        // live until the whole statement ends, after line has copied them.
        if (inGroup(row.outcome, group))
            text += line("%-40s%10llu%8s", std::string(row.counted).c_str(),
                static_cast<unsigned long long>(summary.outcome(row.outcome)),
                percentShown(summary.outcome(row.outcome), whole).c_str());
    }
    return text;
}

// A group's keys and counts.
Json countJson(const Summary& summary, OutcomeGroup group)
{
    Json counts;
    for (const OutcomeNames& row : kOutcomeNames) {
        if (inGroup(row.outcome, group))
            counts[std::string(row.key)] = summary.outcome(row.outcome);
    }
    return counts;
}

} // namespace

// The caller must match arguments to the format, as the compiler checks through the attribute in
// the header. std::string cannot pass through the variable arguments, hence the c_str() calls.
std::string line(const char* format, ...)
{
    char text[256];
    va_list args;
    va_start(args, format);
    std::vsnprintf(text, sizeof text, format, args);
    va_end(args);
    // The newline is added after formatting, so a row cut to fit the buffer still ends its line.
    return std::string(text) + "\n";
}

// Without the number, a team playing itself would give two rows of the same name.
std::string sideName(const SimOptions& options, int side)
{
    const std::string name = entry(options, side == 1 ? options.team1 : options.team2);
    return options.team1 == options.team2 ? name + " (side " + std::to_string(side) + ")" : name;
}

// The column widths in each heading repeat those of the rows below it, so a width must be changed
// in both.
std::string seriesText(const SimOptions& options, const Summary& s)
{
    using ull = unsigned long long;
    std::string text = entry(options, options.team1) + " v " + entry(options, options.team2) + "\n"
        + runWords(options, s.tests) + "\n\n";

    text += line("%-40s%10s%8s%12s%10s%12s", "Result", "Tests", "%", "by innings", "by runs", "by wickets");
    for (int side = 1; side <= kSides; ++side) {
        const SideFigures& f = s.side[side];
        text += line("%-40s%10llu%8s%12llu%10llu%12llu", (sideName(options, side) + " won").c_str(),
            ull(f.wins()), percentShown(f.wins(), s.tests).c_str(), ull(f.inningsWins), ull(f.runsWins),
            ull(f.wicketsWins));
    }
    text += line("%-40s%10llu%8s", "Drawn", ull(s.draws), percentShown(s.draws, s.tests).c_str());
    text += line("%-40s%10llu%8s", "Tied", ull(s.ties), percentShown(s.ties, s.tests).c_str());

    text += "\n" + line("%-40s%14s%8s", "Mean score", "first innings", "match");
    // The two means have different divisors: the first-innings mean counts only Tests in which the
    // side began an innings, the match mean counts them all. A side that batted in 9 of 10 Tests
    // has its first-innings runs divided by 9 and its match runs by 10.
    for (int side = 1; side <= kSides; ++side) {
        const SideFigures& f = s.side[side];
        text += line("%-40s%14s%8s", sideName(options, side).c_str(),
            shown(ratio(f.firstInningsRuns, f.firstInnings), 1).c_str(),
            shown(ratio(f.matchRuns, s.tests), 1).c_str());
    }

    text += "\n";
    // Runs per over scales by the balls in an over before dividing by deliveries: at six balls,
    // 300 runs from 600 deliveries give 3.00.
    text += line("%-40s%10s", "Runs per wicket", shown(ratio(s.runs(), s.wickets), 2).c_str());
    text
        += line("%-40s%10s", "Runs per over", shown(ratio(s.runs(), s.deliveries, kBallsPerOver), 2).c_str());
    text += line("%-40s%10s", "Deliveries per Test", shown(ratio(s.deliveries, s.tests), 1).c_str());
    text += line(
        "%-40s%10s", "Leg byes per Test", shown(ratio(s.outcome(Outcome::LegBye), s.tests), 2).c_str());
    text += line(
        "%-40s%10s", "No-balls per Test", shown(ratio(s.outcome(Outcome::NoBall), s.tests), 2).c_str());
    text += line("%-40s%10s", "Weather interruptions per Test",
        shown(ratio(s.weatherInterruptions, s.tests), 3).c_str());

    text += "\n" + line("%-40s%10s%8s", "Dismissals", "count", "%");
    // Dismissals are shares of the wickets, while the outcomes further down are shares of all
    // deliveries.
    text += countRows(s, OutcomeGroup::Dismissals, s.wickets);
    text += line("%-40s%10llu%8s", "all wickets", ull(s.wickets), percentShown(s.wickets, s.wickets).c_str());

    text += "\n" + line("%-40s%10s%8s", "Delivery outcomes", "count", "%");
    text += countRows(s, OutcomeGroup::Others, s.deliveries);
    // The Others group leaves out each kind of dismissal, so this single row stands for them among
    // the deliveries.
    text += line("%-40s%10llu%8s", "wicket", ull(s.wickets), percentShown(s.wickets, s.deliveries).c_str());
    text += line("%-40s%10llu%8s", "all deliveries", ull(s.deliveries),
        percentShown(s.deliveries, s.deliveries).c_str());
    return text;
}

// Holds the figures of seriesText unrounded, with each team's label besides. Percentages are
// scaled to 100, not to 1.
Json seriesJson(const SimOptions& options, const Summary& s)
{
    Json json;
    describeRun(json, options, s.tests);
    Json sides = Json::array();
    for (int side = 1; side <= kSides; ++side) {
        const std::size_t team = side == 1 ? options.team1 : options.team2;
        const SideFigures& f = s.side[side];
        // Every element is a pair that begins with a string, so the JSON library reads the braces
        // as an object and not as an array.
        sides.push_back({
            {"side", side},
            {"team", entry(options, team)},
            {"label", std::string(options.teams[team].label)},
            {"won", f.wins()},
            {"wonPercent", jsonValue(ratio(f.wins(), s.tests, 100.0))},
            {"wonByInnings", f.inningsWins},
            {"wonByRuns", f.runsWins},
            {"wonByWickets", f.wicketsWins},
            {"meanFirstInnings", jsonValue(ratio(f.firstInningsRuns, f.firstInnings))},
            {"meanMatchScore", jsonValue(ratio(f.matchRuns, s.tests))},
        });
    }
    json["sides"] = sides;
    json["drawn"] = s.draws;
    json["drawnPercent"] = jsonValue(ratio(s.draws, s.tests, 100.0));
    json["tied"] = s.ties;
    json["tiedPercent"] = jsonValue(ratio(s.ties, s.tests, 100.0));
    json["runs"] = s.runs();
    json["wickets"] = s.wickets;
    json["deliveries"] = s.deliveries;
    json["runsPerWicket"] = jsonValue(ratio(s.runs(), s.wickets));
    json["runsPerOver"] = jsonValue(ratio(s.runs(), s.deliveries, kBallsPerOver));
    json["deliveriesPerTest"] = jsonValue(ratio(s.deliveries, s.tests));
    json["legByesPerTest"] = jsonValue(ratio(s.outcome(Outcome::LegBye), s.tests));
    json["noBallsPerTest"] = jsonValue(ratio(s.outcome(Outcome::NoBall), s.tests));
    json["weatherInterruptionsPerTest"] = jsonValue(ratio(s.weatherInterruptions, s.tests));
    json["dismissals"] = countJson(s, OutcomeGroup::Dismissals);
    // As in the text, one "wicket" count stands for the dismissals, which have their own object
    // above.
    Json outcomes = countJson(s, OutcomeGroup::Others);
    outcomes["wicket"] = s.wickets;
    json["outcomes"] = outcomes;
    return json;
}

// The heading speaks of the whole league, but table.tests is the number in this run's shard and
// may be smaller.
std::string leagueText(const SimOptions& options, const LeagueTable& table)
{
    using ull = unsigned long long;
    const std::string times = table.rounds == 1 ? "once" : std::to_string(table.rounds) + " times";
    std::string text = "League: every team plays every other " + times + " as side 1 and " + times
        + " as side 2\n" + runWords(options, table.tests) + "\n\n";
    text += line(
        "%3s  %-28s%8s%8s%8s%8s%8s%8s", "", "Team", "Played", "Won", "Drawn", "Lost", "Tied", "Win %");
    // The rank is the place in the ranking, so teams level on wins and losses still get successive
    // numbers. A team with no Tests shows 0.0, not a dash, since winPercent returns a plain
    // number.
    int rank = 0;
    for (const Standing& s : table.ranking())
        text += line("%3d  %-28s%8llu%8llu%8llu%8llu%8llu%8s", ++rank, entry(options, s.team).c_str(),
            ull(s.played), ull(s.won), ull(s.drawn), ull(s.lost), ull(s.tied),
            shown(s.winPercent(), 1).c_str());
    return text;
}

Json leagueJson(const SimOptions& options, const LeagueTable& table)
{
    Json json;
    json["rounds"] = table.rounds;
    describeRun(json, options, table.tests);
    Json ranking = Json::array();
    int rank = 0;
    for (const Standing& s : table.ranking()) {
        // The elements of a braced list are evaluated from left to right, and `rank` is raised
        // once for each team.
        ranking.push_back({
            {"rank", ++rank},
            {"team", entry(options, s.team)},
            {"label", std::string(options.teams[s.team].label)},
            {"played", s.played},
            {"won", s.won},
            {"drawn", s.drawn},
            {"lost", s.lost},
            {"tied", s.tied},
            {"winPercent", s.winPercent()},
        });
    }
    json["ranking"] = ranking;
    return json;
}

} // namespace tavelorn::sim
