#pragma once

#include "core/game/gamestate.h"

#include <string>

namespace tavelorn {

// How a delivery took its wicket, as a scorer writes it: the card's "c X b X" is caught and
// bowled.
enum class WicketKind { None, Bowled, Lbw, Caught, CaughtAndBowled };

// The players of a recorded delivery, named from the side tables: the batsmen from the side
// batting in its innings, the bowler and the catcher from the side in the field.
const std::string& bowlerName(const GameState& state, const DeliveryRecord& ball);
const std::string& strikerName(const GameState& state, const DeliveryRecord& ball);
const std::string& nonstrikerName(const GameState& state, const DeliveryRecord& ball);
const std::string& catcherName(const GameState& state, const DeliveryRecord& ball); // "" unless caught

WicketKind wicketKind(const GameState& state, const DeliveryRecord& ball);
std::string wicketWords(WicketKind kind); // "bowled", "lbw", "caught", "caught and bowled", ""

// The game's word for what a delivery did, as the commentary line shows it: "four", "leg bye",
// "BOWLED", or "c " and the catcher.
std::string outcomeWords(const GameState& state, const DeliveryRecord& ball);

// An innings' score: "112 for 2", or "324 all out" once ten wickets are down.
std::string scoreWords(int runs, int wickets);

// "1st" or "2nd": which of its side's innings innings `inn` is, as the scorecard numbers them
// (innings 1 and 2 are each side's first, 3 and 4 each side's second).
std::string inningsOrdinal(int inn);

// A side's label; where both sides bear the same label (one team chosen twice) each is told
// apart by its number: "1984 West Indies (side 1)".
std::string sideLabel(const GameState& state, int side);

// "1948 Australia vs 1984 West Indies", the sides' labels as above.
std::string matchWords(const GameState& state);

// The result line ("1984 West Indies wins by 1 Wickets", "DRAW"), its winner named as above;
// "" until the Test is over.
std::string resultWords(const GameState& state);

} // namespace tavelorn
