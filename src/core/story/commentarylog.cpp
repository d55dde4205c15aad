#include "core/story/commentarylog.h"

#include "core/story/storywords.h"

namespace tavelorn {

namespace {

std::string runsWords(int runs)
{
    return runs == 1 ? "1 run" : std::to_string(runs) + " runs";
}

// Where an innings stood: an over whose six balls are bowled counts whole, though the rules close
// it only with the next press.
std::string oversWords(int overs, int balls)
{
    if (balls == kBallsPerOver) {
        overs += 1;
        balls = 0;
    }
    return oversText(overs, balls) + (overs == 1 && balls == 0 ? " over" : " overs");
}

// The mark a score passes as it goes from `before` to `after`: "Fifty", "Hundred" or none. A
// ball scores six at most, so it passes one mark at most.
const char* markPassed(int before, int after)
{
    if (before < 50 && 50 <= after)
        return "Fifty";
    if (before < 100 && 100 <= after)
        return "Hundred";
    return nullptr;
}

// How the batsman was out as the card writes it, the bowler always named: "b J Garner",
// "lbw b J Garner", "c CH Lloyd b J Garner" (a caught and bowled names the bowler twice).
std::string howOutWords(const GameState& state, const DeliveryRecord& ball)
{
    const std::string bowled = "b " + bowlerName(state, ball);
    switch (ball.outcome) {
    case Outcome::Lbw:
        return "lbw " + bowled;
    case Outcome::Caught:
        return "c " + catcherName(state, ball) + " " + bowled;
    default:
        return bowled;
    }
}

} // namespace

std::string oversText(int overs, int balls)
{
    return balls == 0 ? std::to_string(overs) : std::to_string(overs) + "." + std::to_string(balls);
}

// Overs and events sit among the deliveries by the count of deliveries before them; at an equal
// count the close of an over comes first, then the events in the order they happened.
void CommentaryLog::appendNew(const GameState& state, std::vector<std::string>& lines)
{
    const MatchRecord& record = state.match.record;
    // A new Test starts an empty record: the log starts again with it.
    if (record.deliveries.size() < m_deliveries || record.overs.size() < m_overs
        || record.events.size() < m_events)
        *this = {};

    for (;;) {
        const std::size_t before = m_deliveries;
        const bool overDue = m_overs < record.overs.size() && record.overs[m_overs].deliveries <= before;
        const bool eventDue = m_events < record.events.size() && record.events[m_events].deliveries <= before;
        if (overDue && (!eventDue || record.overs[m_overs].deliveries <= record.events[m_events].deliveries))
            overClosed(state, record.overs[m_overs++], lines);
        else if (eventDue)
            event(state, record.events[m_events++], lines);
        else if (m_deliveries < record.deliveries.size())
            delivery(state, record.deliveries[m_deliveries++], lines);
        else
            return;
    }
}

void CommentaryLog::delivery(
    const GameState& state, const DeliveryRecord& ball, std::vector<std::string>& lines)
{
    lines.push_back(oversText(ball.overs, ball.ball) + "  " + bowlerName(state, ball) + " to "
        + strikerName(state, ball) + "  " + outcomeWords(state, ball));

    InningsFigures& f = m_figures;
    const int scoreBefore = f.score;
    const int batBefore = f.batruns[ball.striker];
    f.score = ball.score;
    f.wickets = ball.wickets;
    f.overs = ball.overs;
    f.balls = ball.ball;
    f.bowlruns[ball.bowler] += ball.runs;
    // Every ball bowled to him counts as faced, an extra too; an extra's run is nobody's.
    f.batballs[ball.striker] += 1;
    if (!isExtra(ball.outcome))
        f.batruns[ball.striker] += ball.runs;
    m_inningsRuns[ball.innings] = ball.score;

    if (isWicket(ball.outcome)) {
        f.bowlwickets[ball.bowler] += 1;
        f.partnershipFrom = ball.score;
        lines.push_back(strikerName(state, ball) + " " + howOutWords(state, ball) + " "
            + std::to_string(f.batruns[ball.striker]) + " (" + std::to_string(f.batballs[ball.striker])
            + ")");
        return;
    }
    milestones(state, ball, scoreBefore, batBefore, lines);
}

// The striker's fifty or hundred, then the partnership's, passed with this ball.
void CommentaryLog::milestones(const GameState& state, const DeliveryRecord& ball, int scoreBefore,
    int batBefore, std::vector<std::string>& lines) const
{
    const InningsFigures& f = m_figures;
    if (const char* mark = markPassed(batBefore, f.batruns[ball.striker]))
        lines.push_back(std::string(mark) + " for " + strikerName(state, ball) + " ("
            + std::to_string(f.batballs[ball.striker]) + " balls)");

    // The pair named in the order they came in.
    if (const char* mark = markPassed(scoreBefore - f.partnershipFrom, f.score - f.partnershipFrom)) {
        const bool strikerFirst = ball.striker < ball.nonstriker;
        lines.push_back(std::string(mark) + " partnership ("
            + (strikerFirst ? strikerName(state, ball) : nonstrikerName(state, ball)) + " and "
            + (strikerFirst ? nonstrikerName(state, ball) : strikerName(state, ball)) + ")");
    }
}

// In the fourth innings: the runs that pass the other side's total, while any are wanted.
void CommentaryLog::runsNeeded(const GameState& state, std::vector<std::string>& lines) const
{
    if (m_figures.inn != kInnings)
        return;
    const int batting = battingSide(state.match, kInnings);
    int needed = 1 - m_figures.score;
    for (int inn = 1; inn < kInnings; ++inn)
        needed += battingSide(state.match, inn) == batting ? -m_inningsRuns[inn] : m_inningsRuns[inn];
    if (needed > 0)
        lines.push_back(std::to_string(needed) + " needed to win");
}

// "End of over 24: 7 runs, 1948 Australia 112 for 2; AK Davidson 8-2-21-1": the over just
// completed, and the bowler's figures with it.
void CommentaryLog::overClosed(
    const GameState& state, const OverRecord& over, std::vector<std::string>& lines)
{
    InningsFigures& f = m_figures;
    const int k = over.bowler;
    f.bowlovers[k] += 1;
    f.bowlmaidens[k] += over.maiden ? 1 : 0;
    f.overs = over.number;
    f.balls = 0;
    const std::string& bowler = state.sides.sidebowl[fieldingSide(state.match, over.innings)][k];
    lines.push_back("End of over " + std::to_string(over.number) + ": "
        + (over.maiden ? std::string("maiden") : runsWords(over.runs)) + ", " + teamScore(state) + "; "
        + bowler + " " + std::to_string(f.bowlovers[k]) + "-" + std::to_string(f.bowlmaidens[k]) + "-"
        + std::to_string(f.bowlruns[k]) + "-" + std::to_string(f.bowlwickets[k]));
    runsNeeded(state, lines);
}

void CommentaryLog::event(const GameState& state, const MatchEvent& event, std::vector<std::string>& lines)
{
    switch (event.kind) {
    case EventKind::InningsBegun:
        if (event.innings == 1)
            lines.push_back(matchWords(state));
        m_figures = {};
        m_figures.inn = event.innings;
        lines.emplace_back();
        lines.push_back(inningsOrdinal(event.innings) + " innings: " + sideLabel(state, event.side));
        if (event.followOn)
            lines.push_back(sideLabel(state, event.side) + " follow on");
        runsNeeded(state, lines);
        return;
    case EventKind::Weather:
        lines.push_back(std::string(event.cause == WeatherCause::Rain ? "Rain" : "Bad light")
            + " stops play: no more cricket today");
        return;
    case EventKind::Stumps:
        lines.push_back("Stumps, day " + std::to_string(event.day) + ": " + teamScore(state));
        return;
    case EventKind::Declaration:
        lines.push_back(sideLabel(state, event.side) + " declares");
        return;
    case EventKind::InningsClosed: {
        const char* how = "";
        switch (event.end) {
        case InningsEnd::AllOut:
            break;
        case InningsEnd::Declared:
            how = " declared";
            break;
        case InningsEnd::TargetPassed:
            how = ", target passed";
            break;
        case InningsEnd::TimeUp:
            how = ", time up";
            break;
        }
        lines.push_back("End of innings: " + teamScore(state) + how + " ("
            + oversWords(m_figures.overs, m_figures.balls) + ")");
        return;
    }
    case EventKind::Result:
        lines.emplace_back();
        lines.push_back("Result: " + resultWords(state));
        return;
    }
}

std::string CommentaryLog::teamScore(const GameState& state) const
{
    const InningsFigures& f = m_figures;
    return sideLabel(state, battingSide(state.match, f.inn)) + " " + scoreWords(f.score, f.wickets);
}

std::string commentaryText(const GameState& state)
{
    CommentaryLog log;
    std::vector<std::string> lines;
    log.appendNew(state, lines);
    std::string text;
    for (const std::string& line : lines)
        text += line + "\n";
    return text;
}

} // namespace tavelorn
