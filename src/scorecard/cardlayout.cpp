#include "scorecard/cardlayout.h"

#include <cmath>
#include <cstdlib>
#include <utility>

namespace tavelorn {

namespace {

// Text positions within a row are compared with this much slack, so that a text exactly as
// wide as the gap to the next column still leaves that column on the same row.
constexpr double kSlack = 1e-6;

// Characters, not bytes, so that a name with an accent still takes one column a letter.
double characterCount(std::string_view text)
{
    int count = 0;
    for (const char c : text) {
        if ((static_cast<unsigned char>(c) & 0xC0) != 0x80)
            ++count;
    }
    return count;
}

} // namespace

CardItem at(int column, std::string text)
{
    return {column, std::move(text)};
}

CardItem then(std::string text)
{
    return {0, std::move(text)};
}

std::string numberText(int value)
{
    std::string text(value < 0 ? "-" : " ");
    text += std::to_string(std::labs(static_cast<long>(value)));
    text += ' ';
    return text;
}

TextMetrics characterMetrics()
{
    return {1, characterCount};
}

CardLayout layOut(const CardLines& lines, const TextMetrics& metrics)
{
    CardLayout layout;
    int row = 0;
    for (const CardLine& line : lines) {
        double x = 0;
        for (const CardItem& item : line) {
            if (item.column > 0) {
                const double target = (item.column - 1) * metrics.averageWidth;
                if (x > target + kSlack)
                    ++row;
                x = target;
            }
            if (!item.text.empty())
                layout.pieces.push_back({row, x, item.text});
            x += metrics.width(item.text);
        }
        ++row;
    }
    layout.rows = row;
    return layout;
}

std::string plainText(const CardLines& lines)
{
    const CardLayout layout = layOut(lines, characterMetrics());
    std::vector<std::string> rows(static_cast<std::size_t>(layout.rows));
    std::vector<int> widths(rows.size(), 0);
    for (const PlacedText& piece : layout.pieces) {
        const auto r = static_cast<std::size_t>(piece.row);
        const int column = static_cast<int>(std::lround(piece.x));
        if (widths[r] < column) {
            rows[r].append(static_cast<std::size_t>(column - widths[r]), ' ');
            widths[r] = column;
        }
        rows[r] += piece.text;
        widths[r] += static_cast<int>(characterCount(piece.text));
    }
    std::string text;
    for (const std::string& row : rows)
        text += row + "\n";
    return text;
}

} // namespace tavelorn
