#include "filedraws.h"

#include "simerrors.h"

#include <cerrno>
#include <charconv>
#include <cstring>
#include <system_error>

namespace tavelorn::sim {

namespace {

bool isBlank(char c)
{
    return c == ' ' || c == '\t' || c == '\r';
}

// The u on one line of a draws file, spaces around it allowed; false when it is none.
bool parseDraw(const std::string& line, double& u)
{
    const char* first = line.data();
    const char* last = first + line.size();
    while (first < last && isBlank(*first))
        ++first;
    while (last > first && isBlank(last[-1]))
        --last;
    double value = 0.0;
    const auto [end, error] = std::from_chars(first, last, value);
    if (first == last || error != std::errc{} || end != last || !(value >= 0.0 && value < 1.0))
        return false;
    u = value;
    return true;
}

} // namespace

FileDraws::FileDraws(const std::string& path) : m_path(path), m_file(path)
{
    // A directory opens as a stream but cannot be read: peek finds that out before play.
    if (!m_file.is_open() || (m_file.peek(), m_file.bad())) {
        const int cause = errno;
        throw ArgumentError("cannot read draws file '" + path + "'"
            + (cause ? std::string(": ") + std::strerror(cause) : ""));
    }
}

double FileDraws::uniform()
{
    if (!std::getline(m_file, m_line))
        throw DrawsError("draws file '" + m_path + "' ran out after " + std::to_string(m_taken) + " draws");
    ++m_taken;
    double u = 0.0;
    if (!parseDraw(m_line, u))
        throw DrawsError("draws file '" + m_path + "' line " + std::to_string(m_taken) + ": '" + m_line
            + "' is not a number in [0, 1)");
    return u;
}

} // namespace tavelorn::sim
