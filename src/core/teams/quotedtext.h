#pragma once

#include <string>
#include <string_view>

namespace tavelorn {

// Input as an error line shows it: in single quotes, cut after a short prefix (marked by "..."
// after the closing quote), with every byte that does not print as itself escaped (\n, \r, \t,
// \\, \xNN), so that a NUL, a newline or a terminal escape from a file or an argument can neither
// cut, split nor colour the line. UTF-8 letters stay as they are. Every message that repeats input
// quotes it with this.
std::string quote(std::string_view text);

// Text from a file or an argument as a report prints it: escaped as quote() escapes it, whole and
// without the quotes, so that a team's entry or a name can no more colour stdout than stderr.
std::string printable(std::string_view text);

} // namespace tavelorn
