#pragma once

#include "core/game/gamestate.h"

#include <cstddef>
#include <string>
#include <string_view>

namespace tavelorn {

// What each outcome of a delivery is called: the word the commentary line says after the
// batsman's name ("" for a catch, whose line names the catcher), the name a count of it goes by,
// and that name as a key.
struct OutcomeNames {
    Outcome outcome;
    std::string_view said;
    std::string_view counted;
    std::string_view key;
};

// Every outcome but None, in the order of Outcome.
// clang-format off
inline constexpr OutcomeNames kOutcomeNames[] = {
    {Outcome::NoRuns, "no runs", "no runs", "noRuns"},
    {Outcome::Single, "single",  "single",  "single"},
    {Outcome::Double, "double",  "double",  "double"},
    {Outcome::Three,  "three",   "three",   "three"},
    {Outcome::Four,   "four",    "four",    "four"},
    {Outcome::Six,    "six",     "six",     "six"},
    {Outcome::LegBye, "leg bye", "leg bye", "legBye"},
    {Outcome::NoBall, "no ball", "no-ball", "noBall"},
    {Outcome::Bowled, "BOWLED",  "bowled",  "bowled"},
    {Outcome::Lbw,    "LBW",     "lbw",     "lbw"},
    {Outcome::Caught, "",        "caught",  "caught"},
};
// clang-format on

static_assert(
    [] {
        for (std::size_t i = 0; i < std::size(kOutcomeNames); ++i) {
            if (static_cast<std::size_t>(kOutcomeNames[i].outcome) != i + 1)
                return false;
        }
        return std::size(kOutcomeNames) == static_cast<std::size_t>(Outcome::Caught);
    }(),
    "one row for each outcome but None, in the order of Outcome");

// The words the screen and the scorecard show for what the rules hold as numbers.

std::string batstatText(BatStat stat);                  // "", "BAT", "OUT"
std::string outcomeWord(Outcome outcome);               // "four", "BOWLED"; "" for a catch
std::string outcomeText(const GameState& state);        // runsplay
std::string commentaryBowler(const MatchState& match);  // bowlplay
std::string commentaryBatsman(const MatchState& match); // batplay
std::string commentaryTo(const MatchState& match);      // Label9: "to" or ""
std::string commentaryCatch(const MatchState& match);   // Label10: "c " or ""

// The names on the cards of an innings once it is filed, "" before.
std::string inningsteamText(const GameState& state, int inn);
std::string cardbatnameText(const GameState& state, int inn, int pos);
std::string cardbowlnameText(const GameState& state, int inn, int k);

std::string cardstatusText(const GameState& state, int inn, int pos); // "b X", "NOT OUT", ""
std::string cardhowoutText(const GameState& state, int inn, int pos); // "c X", "lbw", ""
std::string inningsfowText(const MatchState& match, int inn);         // "FOW: 1-20, 2-31, "
std::string inningsnoteText(const MatchState& match, int inn);        // " (DECLARED)" or ""

// The result fields and the scorecard's result line; before the end of the Test the fields
// hold the screen's first captions and the line is empty.
std::string winteamText(const GameState& state);  // WINTEAM: the winner's name, or ""
std::string winsbyText(const MatchState& match);  // WINSBY: "wins by", "TIE" or "DRAW"
std::string winqtyText(const MatchState& match);  // WINQTY: "7", " 57", "innings and 50" or ""
std::string wintypeText(const MatchState& match); // WINTYPE: "Wickets", "runs" or ""
std::string resultlineText(const GameState& state);

} // namespace tavelorn
