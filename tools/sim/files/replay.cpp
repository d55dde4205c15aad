/*
 * Reads a saved Test, has loadTest play it again and returns it in one of three forms: story, card
 * or JSON. The bytes go from fileText to loadTest, and the state that comes back feeds whichever
 * form the options choose. The JSON also takes the program and the number of commands from the
 * saved file itself.
 */
#include "files/replay.h"

#include "core/card/scorecardtext.h"
#include "core/savedtest/testreplay.h"
#include "options/simerrors.h"
#include "reports/jsontext.h"
#include "reports/storylog.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fstream>

namespace tavelorn::sim {

namespace {

using Json = nlohmann::ordered_json;

// The file whole, or one byte past the largest saved Test, which is enough to refuse it.
std::string fileText(const std::string& path)
{
    std::ifstream file(path, std::ios::binary);
    std::string text(kMaxSavedTestBytes + 1, '\0');
    if (file.is_open())
        file.read(text.data(), static_cast<std::streamsize>(text.size()));
    // A file shorter than the buffer sets the end-of-file and fail bits but not the bad bit, so a
    // short read is no error here.
    if (!file.is_open() || file.bad()) {
        // Kept before the message is built, as the calls that build it may change errno. When it
        // is 0 the message names no cause.
        const int cause = errno;
        throw ArgumentError("cannot read saved Test " + quote(path)
            + (cause ? std::string(": ") + std::strerror(cause) : ""));
    }
    // Cuts the buffer to the bytes really read, or its zero filling would count as part of the
    // Test.
    text.resize(static_cast<std::size_t>(file.gcount()));
    return text;
}

const char* stageWord(Stage stage)
{
    switch (stage) {
    case Stage::BeforeStart:
        return "before start";
    case Stage::InPlay:
        return "in play";
    case Stage::InningsOver:
        return "innings over";
    case Stage::TestOver:
        return "over";
    }
    // Reached just by a value outside the enumeration; the switch has no default.
    return "";
}

const char* resultWord(ResultKind kind)
{
    switch (kind) {
    case ResultKind::InningsWin:
        return "innings";
    case ResultKind::RunsWin:
        return "runs";
    case ResultKind::WicketsWin:
        return "wickets";
    case ResultKind::Draw:
        return "draw";
    case ResultKind::Tie:
        return "tie";
    }
    return "";
}

// Each innings begun: its side, runs, wickets, extras, whether declared, and its deliveries and
// closed overs as the record holds them.
Json inningsJson(const MatchState& m)
{
    Json list = Json::array();
    for (int inn = 1; inn <= kInnings; ++inn) {
        const InningsRecord& record = m.innings[inn];
        if (!record.begun())
            continue;
        // The record keeps the deliveries and overs of all innings together, so they are counted
        // by innings number.
        const auto ofInnings = [inn](const auto& item) { return item.innings == inn; };
        list.push_back({
            {"innings", inn},
            {"side", record.side},
            {"runs", record.filed ? record.inningstotal : m.innruns},
            {"wickets", record.fowcount},
            {"extras", record.inningsextras},
            {"declared", record.declared},
            {"deliveries", std::count_if(m.record.deliveries.begin(), m.record.deliveries.end(), ofInnings)},
            {"overs", std::count_if(m.record.overs.begin(), m.record.overs.end(), ofInnings)},
        });
    }
    return list;
}

Json testJson(const SimOptions& options, const SavedTest& saved, const GameState& state)
{
    const MatchState& m = state.match;
    Json json;
    json["file"] = options.replayFile;
    json["program"] = saved.program;
    json["days"] = m.matchdays == kNoLimitDays ? Json(kNoLimitWord) : Json(m.matchdays);
    Json sides = Json::array();
    for (int side = 1; side <= kSides; ++side)
        sides.push_back({{"side", side}, {"team", state.sides.sideentry[side]}});
    json["sides"] = sides;
    json["commands"] = saved.commands.size();
    json["stage"] = stageWord(m.stage);
    json["day"] = m.daynbr;
    json["innings"] = inningsJson(m);
    if (m.stage == Stage::TestOver)
        json["result"] = {{"kind", resultWord(m.result.kind)},
            {"winner", m.result.winner == 0 ? Json(nullptr) : Json(m.result.winner)},
            {"margin", m.result.margin}};
    else
        json["result"] = nullptr;
    return json;
}

} // namespace

std::string replayedText(const SimOptions& options)
{
    const std::string text = fileText(options.replayFile);
    const LoadResult loaded = loadTest(text);
    if (!loaded.test)
        throw SavedTestRefused("saved Test " + quote(options.replayFile) + ": " + loaded.error);
    // The log comes first: with options.log set, options.json has no effect.
    if (options.log)
        return storyLog(loaded.test->state, *options.log, options.date);
    if (!options.json)
        return printedScorecardText(loaded.test->state);
    return jsonText(testJson(options, parsedSavedTest(text), loaded.test->state), 2) + "\n";
}

} // namespace tavelorn::sim
