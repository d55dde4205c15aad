#pragma once

#include "core/card/cardlayout.h"

#include <string>
#include <vector>

namespace tavelorn {

struct GameState;

// The card of innings `inn` (1..4) as "To Screen" shows it: the heading and the innings, two
// columns in. After an innings victory the fourth innings was never played: the heading stands
// alone.
CardLines screenCard(const GameState& state, int inn);

// The card as "To Printer" prints it, from the left edge, one entry per print job: innings 1
// and 2, then innings 3 and 4 (innings 3 alone after an innings victory), each under the heading.
std::vector<CardLines> printedCard(const GameState& state);

// The printed card as plain text, one character a column; each print job ends with a line that
// holds a single form feed.
std::string printedScorecardText(const GameState& state);

} // namespace tavelorn
