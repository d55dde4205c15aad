#include "core/teams/quotedtext.h"

#include <cstdio>
#include <utility>

namespace tavelorn {

namespace {

// The quoted text is cut once it would pass this many bytes: enough for a file's path, short
// enough for one line.
constexpr std::size_t kQuotedMost = 100;

std::string escapedByte(unsigned char byte)
{
    switch (byte) {
    case '\n':
        return "\\n";
    case '\r':
        return "\\r";
    case '\t':
        return "\\t";
    case '\\':
        return "\\\\";
    default:
        break;
    }
    if (byte >= 0x20 && byte < 0x7f)
        return std::string(1, static_cast<char>(byte));
    char escape[5];
    std::snprintf(escape, sizeof escape, "\\x%02x", byte);
    return escape;
}

// The length of the UTF-8 character at the start of `text` when it is one that prints (no C1
// control, no line or paragraph separator, no direction override), else 0.
std::size_t printableUtf8(std::string_view text)
{
    const auto lead = static_cast<unsigned char>(text[0]);
    std::size_t length = 0;
    char32_t code = 0;
    char32_t least = 0;
    if ((lead & 0xe0) == 0xc0) {
        length = 2;
        code = lead & 0x1f;
        least = 0x80;
    } else if ((lead & 0xf0) == 0xe0) {
        length = 3;
        code = lead & 0x0f;
        least = 0x800;
    } else if ((lead & 0xf8) == 0xf0) {
        length = 4;
        code = lead & 0x07;
        least = 0x10000;
    } else {
        return 0;
    }
    if (text.size() < length)
        return 0;
    for (std::size_t i = 1; i < length; ++i) {
        const auto next = static_cast<unsigned char>(text[i]);
        if ((next & 0xc0) != 0x80)
            return 0;
        code = (code << 6) | (next & 0x3f);
    }
    const bool valid = code >= least && code <= 0x10ffff && !(code >= 0xd800 && code <= 0xdfff);
    const bool prints
        = code >= 0xa0 && !(code >= 0x2028 && code <= 0x202e) && !(code >= 0x2066 && code <= 0x2069);
    return valid && prints ? length : 0;
}

// The text escaped, cut once it would pass `most` bytes; whether it was cut.
std::pair<std::string, bool> escaped(std::string_view text, std::size_t most)
{
    std::string shown;
    std::size_t i = 0;
    while (i < text.size()) {
        const std::size_t length
            = static_cast<unsigned char>(text[i]) >= 0x80 ? printableUtf8(text.substr(i)) : 0;
        const std::string piece
            = length ? std::string(text.substr(i, length)) : escapedByte(static_cast<unsigned char>(text[i]));
        if (shown.size() + piece.size() > most)
            return {shown, true};
        shown += piece;
        i += length ? length : 1;
    }
    return {shown, false};
}

} // namespace

std::string quote(std::string_view text)
{
    const auto [shown, cut] = escaped(text, kQuotedMost);
    return "'" + shown + (cut ? "'..." : "'");
}

std::string printable(std::string_view text)
{
    return escaped(text, std::string::npos).first;
}

} // namespace tavelorn
