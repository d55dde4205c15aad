#include "core/story/cricsheetjson.h"

#include "core/story/storywords.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <vector>

namespace tavelorn {

namespace {

using Json = nlohmann::ordered_json;

// The layout's version that this writer follows.
constexpr const char* kDataVersion = "1.1.0";

// What the file says of the ground: the game plays on none.
constexpr const char* kVenue = "No ground (a game of Tavelorn)";

std::string isoDate(std::chrono::year_month_day date)
{
    char text[16];
    std::snprintf(text, sizeof text, "%04d-%02u-%02u", static_cast<int>(date.year()),
        static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()));
    return text;
}

// The player's identifier: the first 8 hex digits of the 64-bit FNV-1a hash of his name.
std::string personId(const std::string& name)
{
    std::uint64_t hash = 0xcbf29ce484222325ULL;
    for (const unsigned char c : name) {
        hash ^= c;
        hash *= 0x100000001b3ULL;
    }
    char text[17];
    std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(hash));
    return std::string(text, 8);
}

// The day the Test started and one a day of play after it, up to the day now being played or
// the last day played.
Json playedDates(const MatchState& m, std::chrono::year_month_day started)
{
    Json dates = Json::array();
    const int days = std::max(1, std::min(m.daynbr, m.matchdays));
    for (int day = 0; day < days; ++day)
        dates.push_back(isoDate(std::chrono::sys_days(started) + std::chrono::days(day)));
    return dates;
}

// The same stored team may be both sides; the side's number then tells them apart.
std::string teamName(const GameState& state, int side)
{
    const auto& entry = state.sides.sideentry;
    if (entry[1] != entry[2])
        return entry[side];
    return entry[side] + " (side " + std::to_string(side) + ")";
}

// Every player of a side once: the batting order, then any bowler it does not name.
Json players(const GameState& state, int side)
{
    Json names = Json::array();
    std::vector<std::string> seen;
    const auto add = [&](const std::string& name) {
        if (name.empty() || std::find(seen.begin(), seen.end(), name) != seen.end())
            return;
        seen.push_back(name);
        names.push_back(name);
    };
    for (int p = 1; p <= kBatsmen; ++p)
        add(state.sides.sidebat[side][p]);
    for (int k = 1; k <= kBowlers; ++k)
        add(state.sides.sidebowl[side][k]);
    return names;
}

Json outcome(const GameState& state)
{
    const MatchResult& result = state.match.result;
    switch (result.kind) {
    case ResultKind::Draw:
        return {{"result", "draw"}};
    case ResultKind::Tie:
        return {{"result", "tie"}};
    case ResultKind::InningsWin:
        return {
            {"winner", teamName(state, result.winner)}, {"by", {{"innings", 1}, {"runs", result.margin}}}};
    case ResultKind::RunsWin:
        return {{"winner", teamName(state, result.winner)}, {"by", {{"runs", result.margin}}}};
    case ResultKind::WicketsWin:
        return {{"winner", teamName(state, result.winner)}, {"by", {{"wickets", result.margin}}}};
    }
    return {};
}

Json wicket(const GameState& state, const DeliveryRecord& ball)
{
    const WicketKind kind = wicketKind(state, ball);
    Json out = {{"player_out", strikerName(state, ball)}, {"kind", wicketWords(kind)}};
    // The bowler of a caught and bowled is no fielder of his own.
    if (kind == WicketKind::Caught)
        out["fielders"] = Json::array({{{"name", catcherName(state, ball)}}});
    return out;
}

Json delivery(const GameState& state, const DeliveryRecord& ball)
{
    const bool extra = isExtra(ball.outcome);
    Json out = {
        {"batter", strikerName(state, ball)},
        {"bowler", bowlerName(state, ball)},
        {"non_striker", nonstrikerName(state, ball)},
        {"runs",
            {{"batter", extra ? 0 : ball.runs}, {"extras", extra ? ball.runs : 0}, {"total", ball.runs}}},
    };
    if (extra)
        out["extras"] = {{ball.outcome == Outcome::LegBye ? "legbyes" : "noballs", ball.runs}};
    if (isWicket(ball.outcome))
        out["wickets"] = Json::array({wicket(state, ball)});
    return out;
}

} // namespace

std::string cricsheetJson(const GameState& state, const CricsheetDates& dates)
{
    const MatchState& m = state.match;

    Json team1 = players(state, 1);
    Json team2 = players(state, 2);
    Json people = Json::object();
    for (const Json* team : {&team1, &team2}) {
        for (const Json& name : *team)
            people[name.get<std::string>()] = personId(name.get<std::string>());
    }

    Json info;
    info["balls_per_over"] = kBallsPerOver;
    info["dates"] = playedDates(m, dates.started);
    info["gender"] = "male";
    info["match_type"] = "Test";
    if (m.stage == Stage::TestOver)
        info["outcome"] = outcome(state);
    info["players"] = {{teamName(state, 1), std::move(team1)}, {teamName(state, 2), std::move(team2)}};
    info["registry"] = {{"people", std::move(people)}};
    info["season"] = std::to_string(static_cast<int>(dates.started.year()));
    info["team_type"] = "international";
    info["teams"] = {teamName(state, 1), teamName(state, 2)};
    info["venue"] = kVenue;

    // The record keeps the deliveries in playing order, so each innings' overs follow one
    // another and each over's balls likewise.
    Json innings = Json::array();
    for (int inn = 1; inn <= kInnings; ++inn) {
        const InningsRecord& record = m.innings[inn];
        if (!record.begun())
            continue;
        Json overs = Json::array();
        for (const DeliveryRecord& ball : m.record.deliveries) {
            if (ball.innings != inn)
                continue;
            if (overs.empty() || overs.back()["over"] != ball.overs)
                overs.push_back({{"over", ball.overs}, {"deliveries", Json::array()}});
            overs.back()["deliveries"].push_back(delivery(state, ball));
        }
        Json one = {{"team", teamName(state, record.side)}, {"overs", std::move(overs)}};
        if (record.declared)
            one["declared"] = true;
        innings.push_back(std::move(one));
    }

    const Json match = {
        {"meta", {{"data_version", kDataVersion}, {"created", isoDate(dates.written)}, {"revision", 1}}},
        {"info", std::move(info)},
        {"innings", std::move(innings)},
    };
    return match.dump(2) + "\n";
}

} // namespace tavelorn
