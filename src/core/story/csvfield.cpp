/*
 * Scans the text for a character that needs quoting, and only then copies it, doubling the inner
 * quotes.
 */
#include "core/story/csvfield.h"

namespace tavelorn {

std::string csvField(std::string_view text)
{
    if (text.find_first_of(",\"\r\n") == std::string_view::npos)
        return std::string(text);
    std::string quoted = "\"";
    for (const char c : text) {
        quoted += c;
        if (c == '"')
            quoted += '"';
    }
    return quoted + "\"";
}

} // namespace tavelorn
