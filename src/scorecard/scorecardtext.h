#pragma once

#include <string>

namespace tavelorn {

struct GameState;

// The printed card as plain text, one character a column; each print job ends with a line that
// holds a single form feed. (Stub: to be built.)
std::string printedScorecardText(const GameState& state);

} // namespace tavelorn
