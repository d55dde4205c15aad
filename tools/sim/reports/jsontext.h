#pragma once

#include <nlohmann/json.hpp>

#include <string>

namespace tavelorn::sim {

// JSON as the simulator writes it. A file's name or a team file's entry need not be UTF-8, and
// JSON text must be: each byte that is not is written as U+FFFD, where dump() alone would throw.
std::string jsonText(const nlohmann::ordered_json& json, int indent);

} // namespace tavelorn::sim
