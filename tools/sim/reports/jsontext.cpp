/*
 * Serialises ordered JSON through the library's dump, leaving non-ASCII characters unescaped.
 */
#include "reports/jsontext.h"

namespace tavelorn::sim {

std::string jsonText(const nlohmann::ordered_json& json, int indent)
{
    return json.dump(indent, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

} // namespace tavelorn::sim
