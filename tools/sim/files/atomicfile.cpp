#include "files/atomicfile.h"

#include "options/simerrors.h"

#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace tavelorn::sim {

namespace {

bool writtenWhole(int fd, const std::string& text)
{
    for (std::size_t done = 0; done < text.size();) {
        const ssize_t wrote = ::write(fd, text.data() + done, text.size() - done);
        if (wrote < 0 && errno == EINTR)
            continue;
        if (wrote < 0)
            return false;
        done += static_cast<std::size_t>(wrote);
    }
    return true;
}

bool sameFile(const struct stat& file, int fd)
{
    struct stat open {};
    return ::fstat(fd, &open) == 0 && open.st_dev == file.st_dev && open.st_ino == file.st_ino;
}

// The mode a new file of the old open(..., 0644) had: mkstemp makes its file 0600.
mode_t newFileMode()
{
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return 0644 & ~mask;
}

} // namespace

void writeAtomically(const std::string& path, const std::string& text, const std::string& kind)
{
    std::string temporary;
    bool replacing = false;
    const auto refused = [&](const std::string& cause) {
        if (!temporary.empty())
            std::remove(temporary.c_str());
        return WriteError("cannot write " + kind + " " + quote(path) + ": " + cause
            + (replacing ? "; the earlier file is unchanged" : ""));
    };

    // Step 1. What the path names, its symbolic links followed.
    std::string target = path;
    struct stat file {};
    struct stat link {};
    const bool exists = ::stat(path.c_str(), &file) == 0;
    if (!exists && errno != ENOENT)
        throw refused(std::strerror(errno));
    if (!exists && ::lstat(path.c_str(), &link) == 0)
        throw refused("it is a symbolic link to no file");

    // Step 2. A device, a pipe or one of our own output streams takes the text as it comes.
    if (exists
        && (!S_ISREG(file.st_mode) || sameFile(file, STDOUT_FILENO) || sameFile(file, STDERR_FILENO))) {
        const int own = sameFile(file, STDOUT_FILENO) ? STDOUT_FILENO
            : sameFile(file, STDERR_FILENO)           ? STDERR_FILENO
                                                      : -1;
        const int fd = own >= 0 ? own : ::open(path.c_str(), O_WRONLY | O_NOCTTY | O_CLOEXEC);
        if (fd < 0)
            throw refused(std::strerror(errno));
        const bool whole = writtenWhole(fd, text);
        const int cause = errno;
        if (own < 0 && ::close(fd) != 0 && whole)
            throw refused(std::strerror(errno));
        if (!whole)
            throw refused(std::strerror(cause));
        return;
    }
    if (exists) {
        char resolved[PATH_MAX];
        if (!::realpath(path.c_str(), resolved))
            throw refused(std::strerror(errno));
        target = resolved;
    }

    // Step 3. A regular file: a new one of a unique name in the same folder, opened exclusively so
    // that nothing planted there is written through, renamed over the old once on disk.
    replacing = exists;
    temporary = target + ".part-XXXXXX";
    const int fd = ::mkostemp(temporary.data(), O_CLOEXEC);
    if (fd < 0) {
        const int cause = errno;
        temporary.clear();
        throw refused(std::strerror(cause));
    }
    if (::fchmod(fd, newFileMode()) != 0 || !writtenWhole(fd, text) || ::fsync(fd) != 0) {
        const int cause = errno;
        ::close(fd);
        throw refused(std::strerror(cause));
    }
    if (::close(fd) != 0 || std::rename(temporary.c_str(), target.c_str()) != 0)
        throw refused(std::strerror(errno));
}

} // namespace tavelorn::sim
