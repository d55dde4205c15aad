#include "core/story/cricsheetjson.h"

#include "core/story/storywords.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <vector>

namespace tavelorn {

namespace {

using Json = nlohmann::ordered_json;

// The layout's version that this writer follows.
constexpr const char* kDataVersion = "1.1.0";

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

std::string cricsheetJson(const GameState& state)
{
    const MatchState& m = state.match;

    Json info;
    info["balls_per_over"] = kBallsPerOver;
    info["gender"] = "male";
    info["match_type"] = "Test";
    if (m.stage == Stage::TestOver)
        info["outcome"] = outcome(state);
    info["players"] = {{teamName(state, 1), players(state, 1)}, {teamName(state, 2), players(state, 2)}};
    info["team_type"] = "international";
    info["teams"] = {teamName(state, 1), teamName(state, 2)};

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
        {"meta", {{"data_version", kDataVersion}, {"revision", 1}}},
        {"info", std::move(info)},
        {"innings", std::move(innings)},
    };
    return match.dump(2) + "\n";
}

} // namespace tavelorn
