#pragma once

#include "core/game/gamestate.h"

#include <string>
#include <vector>

namespace tavelorn {

// One table of the Test's figures as the Figures window shows it and its copy writes it: every
// cell already in words. Rows keep their place as play goes on; new ones are appended.
struct FiguresTable {
    std::string title;
    std::vector<std::string> headings; // the first column names the player or the wicket
    std::vector<std::vector<std::string>> rows;

    bool operator==(const FiguresTable&) const = default;
};

// Each side's batting and bowling over its innings of this Test, then the partnerships and the
// fall of wickets of every innings begun; none before the Test has begun.
std::vector<FiguresTable> figuresTables(const GameState& state);

// The tables as plain text, columns lined up, a blank line between tables.
std::string figuresText(const std::vector<FiguresTable>& tables);

} // namespace tavelorn
