/*
 * Puts scores, sides, results and deliveries into words. A delivery's innings settles which side
 * bats and which fields, and that side's table gives the name. The name functions return
 * references into the state, so these last no longer than it does. Wicket kinds build on those
 * names, and the match and result lines build on the side labels.
 */
#include "core/story/storywords.h"

#include "core/match/matchtext.h"

namespace tavelorn {

std::string scoreWords(int runs, int wickets)
{
    return std::to_string(runs) + (wickets == kWickets ? " all out" : " for " + std::to_string(wickets));
}

std::string inningsOrdinal(int inn)
{
    return inn <= 2 ? "1st" : "2nd";
}

std::string sideLabel(const GameState& state, int side)
{
    const auto& sidename = state.sides.sidename;
    // Side 0 takes its entry as stored, even when both sides share a name.
    if (side == 0 || sidename[1] != sidename[2])
        return sidename[side];
    return sidename[side] + " (side " + std::to_string(side) + ")";
}

std::string matchWords(const GameState& state)
{
    return sideLabel(state, 1) + " vs " + sideLabel(state, 2);
}

// The result line opens with the winner's label, when there is a winner.
std::string resultWords(const GameState& state)
{
    const std::string line = resultlineText(state);
    const std::string winner = winteamText(state);
    if (winner.empty())
        return line;
    // Swaps the winner's plain name for the label by cutting its length off the front, so the line
    // must open with exactly that name. "1984 West Indies" has 16 characters, and what follows
    // them, " wins by 1 Wickets", is kept.
    return sideLabel(state, state.match.result.winner) + line.substr(winner.size());
}

const std::string& bowlerName(const GameState& state, const DeliveryRecord& ball)
{
    return state.sides.sidebowl[fieldingSide(state.match, ball.innings)][ball.bowler];
}

const std::string& strikerName(const GameState& state, const DeliveryRecord& ball)
{
    return state.sides.sidebat[battingSide(state.match, ball.innings)][ball.striker];
}

const std::string& nonstrikerName(const GameState& state, const DeliveryRecord& ball)
{
    return state.sides.sidebat[battingSide(state.match, ball.innings)][ball.nonstriker];
}

// Entry 0 of every table is empty, so a ball without a catch names nobody.
const std::string& catcherName(const GameState& state, const DeliveryRecord& ball)
{
    // Any other ball reads entry 0, whatever its own catcher field holds.
    const int catcher = ball.outcome == Outcome::Caught ? ball.catcher : 0;
    return state.sides.sidebat[fieldingSide(state.match, ball.innings)][catcher];
}

WicketKind wicketKind(const GameState& state, const DeliveryRecord& ball)
{
    switch (ball.outcome) {
    case Outcome::Bowled:
        return WicketKind::Bowled;
    case Outcome::Lbw:
        return WicketKind::Lbw;
    case Outcome::Caught:
        // Compares names rather than numbers: the catcher is an index into the batting table and
        // the bowler into the bowling table, so one player may have a different number in each.
        return catcherName(state, ball) == bowlerName(state, ball) ? WicketKind::CaughtAndBowled
                                                                   : WicketKind::Caught;
    default:
        return WicketKind::None;
    }
}

std::string wicketWords(WicketKind kind)
{
    switch (kind) {
    case WicketKind::None:
        return {};
    case WicketKind::Bowled:
        return "bowled";
    case WicketKind::Lbw:
        return "lbw";
    case WicketKind::Caught:
        return "caught";
    case WicketKind::CaughtAndBowled:
        return "caught and bowled";
    }
    // Reached only by a value outside the enum, since each kind returns above.
    return {};
}

std::string outcomeWords(const GameState& state, const DeliveryRecord& ball)
{
    return ball.outcome == Outcome::Caught ? "c " + catcherName(state, ball) : outcomeWord(ball.outcome);
}

} // namespace tavelorn
