/*
 * Turns the text a user gives for a team into a list position, and prints the list those numbers
 * come from. matchTeam tries the text as a number, then as a whole entry, then as part of one
 * entry, and throws ArgumentError when none of these settles on one team.
 */
#include "running/teammatch.h"

#include "options/simerrors.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cstdio>
#include <vector>

namespace tavelorn::sim {

namespace {

std::string lowered(std::string_view text)
{
    std::string result(text);
    // The lambda takes unsigned char because std::tolower is undefined for a negative char, which
    // a byte above 127 can be.
    std::transform(result.begin(), result.end(), result.begin(),
        [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return result;
}

std::string numbered(const TeamList& teams, std::size_t position)
{
    char line[512];
    // snprintf cuts a line longer than the buffer and still ends it with a null.
    std::snprintf(line, sizeof line, "%2zu  %-28s%s", position + 1,
        std::string(teams[position].listentry).c_str(), std::string(teams[position].label).c_str());
    return line;
}

} // namespace

std::size_t matchTeam(const TeamList& teams, std::string_view text)
{
    const std::string shown = quote(text);

    // A number below 100 is a place in the list, leading zeros or not ("004" is 4); a longer one
    // is a place when the list is that long (a team file's teams), else text, such as a year.
    const bool digits
        = !text.empty() && std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
    // For "000" nothing but zeros is found, so the view is empty, from_chars fails and the text is
    // refused below as a number.
    const std::string_view significant = text.substr(std::min(text.find_first_not_of('0'), text.size()));
    std::size_t number = 0;
    // "004" parses as 4 and gives position 3. A number too large for size_t makes from_chars fail,
    // so it is looked up as text.
    const bool inList = digits
        && std::from_chars(significant.data(), significant.data() + significant.size(), number).ec
            == std::errc{}
        && number >= 1 && number <= teams.size();
    if (inList)
        return number - 1;
    if (digits && significant.size() <= 2)
        throw ArgumentError(
            "there is no team " + shown + ": the teams are numbered 1 to " + std::to_string(teams.size()));

    const std::string wanted = lowered(text);
    std::vector<std::size_t> found;
    for (std::size_t i = 0; i < teams.size(); ++i) {
        const std::string entry = lowered(teams[i].listentry);
        // A whole entry wins at once, even when the same text is also part of entries already
        // found.
        if (entry == wanted)
            return i;
        // Empty text would be found in every entry, so it is kept out and can end as an unknown
        // team.
        if (!wanted.empty() && entry.find(wanted) != std::string::npos)
            found.push_back(i);
    }
    if (found.size() == 1)
        return found.front();
    if (found.empty())
        throw ArgumentError("unknown team " + shown + " (tavelorn-sim --list shows the "
            + std::to_string(teams.size()) + " teams)");
    std::string candidates;
    for (const std::size_t i : found)
        candidates += (candidates.empty() ? "" : ", ") + std::to_string(i + 1) + " \""
            + std::string(teams[i].listentry) + "\"";
    throw ArgumentError("team " + shown + " is ambiguous: it could be " + candidates);
}

std::string teamListText(const TeamList& list)
{
    const TeamList teams = list.printable();
    std::string text;
    for (std::size_t i = 0; i < teams.size(); ++i)
        text += numbered(teams, i) + "\n";
    return text;
}

} // namespace tavelorn::sim
