#pragma once

#include <string>

namespace tavelorn::sim {

// Writes `text` to `path`; throws WriteError naming the `kind` of file, its path and the cause
// when the system refuses. A regular file (or the regular file a symbolic link names, the link
// kept) is replaced whole: the text goes to a new file of a unique name beside it, on disk before
// it is renamed over the old one, so that a reader never sees half of it and a failed write
// leaves the earlier file as it was. Anything else (a device, a pipe, /dev/stdout, the file that
// stdout or stderr writes to) is written in place, as it stands.
void writeAtomically(const std::string& path, const std::string& text, const std::string& kind);

} // namespace tavelorn::sim
