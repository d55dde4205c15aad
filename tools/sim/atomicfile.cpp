/*
 * Replaces a file in one step: the text goes to a temporary file beside it, which is synced,
 * closed and then renamed over the path. Until the rename the old file stays as it was. A step
 * that fails removes the temporary file and throws a WriteError.
 */
#include "atomicfile.h"

#include "simerrors.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

namespace tavelorn::sim {

void writeAtomically(const std::string& path, const std::string& text, const std::string& kind)
{
    // Same directory, so the rename stays within one file system; the process id keeps concurrent
    // writers apart.
    const std::string temporary = path + ".part-" + std::to_string(getpid());
    const auto refused = [&] {
        // Copied first, as remove() may overwrite errno.
        const std::string cause = std::strerror(errno);
        std::remove(temporary.c_str());
        return WriteError("cannot write " + kind + " " + quote(path) + ": " + cause);
    };
    const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0)
        throw refused();
    // write() may take only part of the text, so the loop goes on from `done`.
    for (std::size_t done = 0; done < text.size();) {
        const ssize_t wrote = ::write(fd, text.data() + done, text.size() - done);
        if (wrote < 0 && errno == EINTR)
            continue;
        if (wrote < 0) {
            ::close(fd);
            throw refused();
        }
        done += static_cast<std::size_t>(wrote);
    }
    // On disk before the rename, so that the name never points at a file still being written.
    if (::fsync(fd) != 0) {
        ::close(fd);
        throw refused();
    }
    if (::close(fd) != 0)
        throw refused();
    if (std::rename(temporary.c_str(), path.c_str()) != 0)
        throw refused();
}

} // namespace tavelorn::sim
