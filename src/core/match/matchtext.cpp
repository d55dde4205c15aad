/*
 * Turns the numbers and positions the rules keep into the words shown on the match screen and the
 * scorecard. Each function builds its string afresh from the state passed in and changes nothing,
 * so the text follows the state at every call. The commentary functions read the delivery last
 * noted and the innings in progress; the card functions read one innings record and look its
 * positions up in the side tables. The result functions share one test for a won Test, and the
 * result line is joined from the separate result fields.
 */
#include "core/match/matchtext.h"

namespace tavelorn {

namespace {

// The Test is over and one side has won it.
bool decided(const MatchState& match)
{
    // A draw or a tie keeps winner at 0, so a true answer also means that winner can index the
    // side names.
    return match.stage == Stage::TestOver && match.result.winner != 0;
}

} // namespace

std::string batstatText(BatStat stat)
{
    switch (stat) {
    case BatStat::None:
        return {};
    case BatStat::Bat:
        return "BAT";
    case BatStat::Out:
        return "OUT";
    }
    return {};
}

std::string outcomeWord(Outcome outcome)
{
    // None has no row in the table, and taking 1 from its value 0 as an unsigned index would wrap
    // far past the end.
    if (outcome == Outcome::None)
        return {};
    // Rows start at NoRuns, whose value is 1: Four has the value 5 and sits in row 4.
    return std::string(kOutcomeNames[static_cast<std::size_t>(outcome) - 1].said);
}

std::string outcomeText(const GameState& state)
{
    const MatchState& m = state.match;
    // The catcher is a batting position, so the name comes from the fielding side's batting order,
    // not its bowlers.
    if (m.commentary.outcome == Outcome::Caught)
        return state.sides.sidebat[m.bowlside][m.commentary.catcher];
    return outcomeWord(m.commentary.outcome);
}

std::string commentaryBowler(const MatchState& match)
{
    return match.commentary.outcome == Outcome::None ? std::string()
                                                     : match.bowlname[match.commentary.bowler];
}

std::string commentaryBatsman(const MatchState& match)
{
    return match.commentary.outcome == Outcome::None ? std::string()
                                                     : match.Batname[match.commentary.batsman];
}

std::string commentaryTo(const MatchState& match)
{
    return match.commentary.outcome == Outcome::None ? std::string() : std::string("to");
}

std::string commentaryCatch(const MatchState& match)
{
    return match.commentary.outcome == Outcome::Caught ? std::string("c ") : std::string();
}

std::string inningsteamText(const GameState& state, int inn)
{
    const InningsRecord& record = state.match.innings[inn];
    // The side is known from the moment the innings is set up, but the name waits for filing, so
    // an innings in progress gives an empty string.
    return record.filed ? state.sides.sidename[record.side] : std::string();
}

std::string cardbatnameText(const GameState& state, int inn, int pos)
{
    const InningsRecord& record = state.match.innings[inn];
    return record.filed ? state.sides.sidebat[record.side][pos] : std::string();
}

std::string cardbowlnameText(const GameState& state, int inn, int k)
{
    const InningsRecord& record = state.match.innings[inn];
    return record.filed ? state.sides.sidebowl[fieldingSide(state.match, inn)][k] : std::string();
}

std::string cardstatusText(const GameState& state, int inn, int pos)
{
    const CardStatus& status = state.match.innings[inn].cardstatus[pos];
    switch (status.kind) {
    case CardStatus::Kind::None:
        return {};
    case CardStatus::Kind::Bowled:
        // Unlike the names, this does not wait for filing. The position is one in the bowling
        // order, whereas a catcher's is one in the batting order of the same side.
        return "b " + state.sides.sidebowl[fieldingSide(state.match, inn)][status.bowler];
    case CardStatus::Kind::NotOut:
        return "NOT OUT";
    }
    return {};
}

std::string cardhowoutText(const GameState& state, int inn, int pos)
{
    const CardHowOut& how = state.match.innings[inn].cardhowout[pos];
    switch (how.kind) {
    case CardHowOut::Kind::None:
        return {};
    case CardHowOut::Kind::Lbw:
        return "lbw";
    case CardHowOut::Kind::Caught:
        return "c " + state.sides.sidebat[fieldingSide(state.match, inn)][how.catcher];
    }
    return {};
}

std::string inningsfowText(const MatchState& match, int inn)
{
    const InningsRecord& record = match.innings[inn];
    if (!record.begun())
        return {};
    std::string text = "FOW: ";
    // With one wicket at 45 this gives "FOW: 1-45, "; the separator follows the last entry too.
    for (int w = 1; w <= record.fowcount; ++w)
        text += std::to_string(w) + "-" + std::to_string(record.fowruns[w]) + ", ";
    return text;
}

std::string inningsnoteText(const MatchState& match, int inn)
{
    return match.innings[inn].declared ? " (DECLARED)" : "";
}

std::string winteamText(const GameState& state)
{
    return decided(state.match) ? state.sides.sidename[state.match.result.winner] : std::string();
}

std::string winsbyText(const MatchState& match)
{
    // Draw is the default kind of a result, so without the stage check a Test still in play would
    // read "DRAW".
    if (match.stage == Stage::TestOver) {
        if (match.result.kind == ResultKind::Draw)
            return "DRAW";
        if (match.result.kind == ResultKind::Tie)
            return "TIE";
    }
    return "wins by";
}

// A margin in runs keeps a blank for its sign, so a plain win by runs reads "wins by  57 runs".
std::string winqtyText(const MatchState& match)
{
    if (!decided(match))
        return {};
    const std::string margin = std::to_string(match.result.margin);
    switch (match.result.kind) {
    case ResultKind::WicketsWin:
        return margin;
    case ResultKind::RunsWin:
        return " " + margin;
    case ResultKind::InningsWin:
        return "innings and " + margin;
    // Both have no winner and have already returned above; naming them keeps the switch complete.
    case ResultKind::Draw:
    case ResultKind::Tie:
        break;
    }
    return {};
}

std::string wintypeText(const MatchState& match)
{
    if (!decided(match))
        return {};
    return match.result.kind == ResultKind::WicketsWin ? "Wickets" : "runs";
}

std::string resultlineText(const GameState& state)
{
    const MatchState& m = state.match;
    if (m.stage != Stage::TestOver)
        return {};
    // The Test is over here, so no winner means that winsbyText gives "DRAW" or "TIE", which is
    // the whole line.
    if (!decided(m))
        return winsbyText(m);
    // An innings win by 50 ends in "wins by innings and 50 runs".
    return winteamText(state) + " wins by " + winqtyText(m) + " " + wintypeText(m);
}

} // namespace tavelorn
