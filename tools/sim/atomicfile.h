#pragma once

#include <string>

namespace tavelorn::sim {

// Writes `text` to `path` through a file beside it renamed over it, so that no reader ever sees
// half of it; throws WriteError naming the `kind` of file, its path and the cause when the
// system refuses.
void writeAtomically(const std::string& path, const std::string& text, const std::string& kind);

} // namespace tavelorn::sim
