#pragma once

#include <functional>
#include <limits>
#include <string>
#include <string_view>
#include <vector>

namespace tavelorn {

// One item of a card line: text written where the last item ended, or after first moving the
// print position to a character column (column 1 is the left edge).
struct CardItem {
    int column = 0; // 0: straight on from the print position
    std::string text;

    bool operator==(const CardItem&) const = default;
};

// One line of output; a line with no items is a blank line.
using CardLine = std::vector<CardItem>;
using CardLines = std::vector<CardLine>;

CardItem at(int column, std::string text);
CardItem then(std::string text);

// A whole number as the card writes it: a sign position (blank, or "-" when negative), the
// digits and one trailing blank, so 57 reads " 57 ".
std::string numberText(int value);

// The font of an output: columns lie `averageWidth` apart, and `width` measures a text.
struct TextMetrics {
    double averageWidth = 1;
    std::function<double(std::string_view)> width;
};

// One character a column, for plain text.
TextMetrics characterMetrics();

// A piece of text at its place: the output row (0 at the top) and its distance from the left.
struct PlacedText {
    int row = 0;
    double x = 0;
    std::string text;

    bool operator==(const PlacedText&) const = default;
};

struct CardLayout {
    std::vector<PlacedText> pieces;
    int rows = 0;
};

// Places the lines in `metrics`' font. A move to a column the print position has already
// passed goes on at that column one row down, so a long name pushes the rest of its line under.
// Text that would pass `rightEdge` goes on in the same way one row down, at the column where its
// line began, breaking after a blank so that no word is split: no line is cut at the edge.
CardLayout layOut(const CardLines& lines, const TextMetrics& metrics,
    double rightEdge = std::numeric_limits<double>::infinity());

// The lines laid out one character a column, every row ended by a newline.
std::string plainText(const CardLines& lines);

} // namespace tavelorn
