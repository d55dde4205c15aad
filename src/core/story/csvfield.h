#pragma once

#include <string>
#include <string_view>

namespace tavelorn {

// A CSV field: as it is, or in double quotes with its quotes doubled when it holds a comma, a
// quote, a carriage return or a line feed.
std::string csvField(std::string_view text);

} // namespace tavelorn
