#include "core/card/cardlayout.h"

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

// How much of `text` to write from `x` before the right edge: all of it when it fits, else up to
// and with the last blank that leaves the words before it inside; 0 when not even the first
// word fits.
std::size_t fittingPart(std::string_view text, double x, const TextMetrics& metrics, double rightEdge)
{
    if (x + metrics.width(text) <= rightEdge + kSlack)
        return text.size();
    std::size_t fits = 0;
    for (std::size_t blank = text.find(' '); blank != std::string_view::npos;
         blank = text.find(' ', blank + 1)) {
        if (x + metrics.width(text.substr(0, blank)) > rightEdge + kSlack)
            break;
        fits = blank + 1;
    }
    return fits;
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

CardLayout layOut(const CardLines& lines, const TextMetrics& metrics, double rightEdge)
{
    CardLayout layout;
    int row = 0;
    for (const CardLine& line : lines) {
        double x = 0;
        double indent = 0;
        for (std::size_t i = 0; i < line.size(); ++i) {
            const CardItem& item = line[i];
            if (item.column > 0) {
                const double target = (item.column - 1) * metrics.averageWidth;
                if (x > target + kSlack)
                    ++row;
                x = target;
            }
            if (i == 0)
                indent = x;
            std::string_view text = item.text;
            while (!text.empty()) {
                std::size_t part = fittingPart(text, x, metrics, rightEdge);
                if (part == 0 && x > indent + kSlack) {
                    ++row;
                    x = indent;
                    continue;
                }
                // A word wider than the whole line is written whole.
                if (part == 0) {
                    const std::size_t blank = text.find(' ');
                    part = blank == std::string_view::npos ? text.size() : blank + 1;
                }
                const std::string_view piece = text.substr(0, part);
                layout.pieces.push_back({row, x, std::string(piece)});
                x += metrics.width(piece);
                text.remove_prefix(part);
                if (!text.empty()) {
                    ++row;
                    x = indent;
                }
            }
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
