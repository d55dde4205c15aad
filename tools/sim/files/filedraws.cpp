#include "files/filedraws.h"

#include "options/simerrors.h"

#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <string_view>
#include <system_error>

namespace tavelorn::sim {

namespace {

bool isBlank(char c)
{
    return c == ' ' || c == '\t' || c == '\r';
}

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

// Whether a decimal that reads as 1.0 is exactly 1 ("1", "1.000", "10e-1") rather than a number
// below 1 rounded up to it ("0.99999999999999999").
bool exactlyOne(std::string_view number)
{
    std::string digits;
    long point = 0; // the digits before the decimal point
    bool afterPoint = false;
    std::size_t i = 0;
    for (; i < number.size() && (isDigit(number[i]) || number[i] == '.'); ++i) {
        if (number[i] == '.') {
            afterPoint = true;
            continue;
        }
        digits += number[i];
        point += afterPoint ? 0 : 1;
    }
    long exponent = 0;
    if (i < number.size()) {
        const std::string_view tail = number.substr(i + 1);
        const std::size_t plus = tail.starts_with('+') ? 1 : 0;
        std::from_chars(tail.data() + plus, tail.data() + tail.size(), exponent);
    }
    const std::size_t first = digits.find_first_not_of('0');
    if (first == std::string::npos)
        return false;
    point -= static_cast<long>(first);
    digits = digits.substr(first, digits.find_last_not_of('0') - first + 1);
    return digits == "1" && point + exponent == 1;
}

// Why one line of a draws file is no draw, or nullptr when it is one (then held in `u`). Spaces
// around the number are allowed.
const char* drawFault(std::string_view line, double& u)
{
    const char* first = line.data();
    const char* last = first + line.size();
    while (first < last && isBlank(*first))
        ++first;
    while (last > first && isBlank(last[-1]))
        --last;
    double value = 0.0;
    const auto [end, error] = std::from_chars(first, last, value);
    if (first == last || end != last || error == std::errc::invalid_argument)
        return "is not a number in [0, 1)";
    if (error == std::errc::result_out_of_range) {
        // Too large or too small for a double; strtod tells which.
        const double rough = std::strtod(std::string(first, last).c_str(), nullptr);
        return std::fabs(rough) < 1.0 ? "is too small to be read: it underflows to 0"
                                      : "is not a number in [0, 1)";
    }
    if (value == 1.0 && !exactlyOne(std::string_view(first, static_cast<std::size_t>(last - first))))
        return "rounds to 1 when read, and a draw is below 1";
    if (!(value >= 0.0 && value < 1.0))
        return "is not a number in [0, 1)";
    u = value;
    return nullptr;
}

} // namespace

FileDraws::FileDraws(const std::string& path) : m_path(path), m_file(std::fopen(path.c_str(), "r"))
{
    // A directory opens but cannot be read: one character read and put back finds that out
    // before play.
    int first = EOF;
    if (m_file) {
        first = std::getc(m_file.get());
        std::ungetc(first, m_file.get());
    }
    if (!m_file || std::ferror(m_file.get())) {
        throw ArgumentError("cannot read draws file " + quote(path)
            + (errno ? std::string(": ") + std::strerror(errno) : ""));
    }
}

double FileDraws::nextBlock()
{
    std::FILE* file = m_file.get();
    m_line.clear();
    int c = 0;
    while ((c = getc_unlocked(file)) != EOF && c != '\n') {
        if (m_line.size() == kLongestDrawLine)
            throw DrawsError("draws file " + quote(m_path) + " line " + std::to_string(m_taken + 1)
                + " is longer than " + std::to_string(kLongestDrawLine)
                + " characters, too long for a draw: " + quote(m_line));
        m_line += static_cast<char>(c);
    }
    if (c == EOF && std::ferror(file))
        throw DrawsError("cannot read draws file " + quote(m_path) + " after " + std::to_string(m_taken)
            + " draws: " + std::strerror(errno));
    if (c == EOF && m_line.empty())
        throw DrawsError(
            "draws file " + quote(m_path) + " ran out after " + std::to_string(m_taken) + " draws");
    ++m_taken;
    double u = 0.0;
    if (const char* fault = drawFault(m_line, u))
        throw DrawsError("draws file " + quote(m_path) + " line " + std::to_string(m_taken) + ": "
            + quote(m_line) + " " + fault);
    return u;
}

} // namespace tavelorn::sim
