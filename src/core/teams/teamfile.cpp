/*
 * Reads a CSV team file into custom teams, stopping at the first fault with a TeamFileError that
 * names the line. Each line passes through nextLine, csvFields and readLine, which checks the
 * fields and files the player under the team that teamOf finds or begins. Only after the last line
 * does finished check that each team is whole and tie its bowlers to their batting positions, so a
 * file may give its players in any order and mix its teams. labelOf also serves callers outside
 * the reader.
 */
#include "core/teams/teamfile.h"

#include "core/teams/quotedtext.h"

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cstring>
#include <fstream>
#include <limits>
#include <map>
#include <optional>
#include <string_view>

namespace tavelorn {

namespace {

// Must match the number of names in kTeamFileHeader, as readLine takes the fields by fixed index
// after checking this count.
constexpr std::size_t kColumns = 6;

// The longest line a team file may hold: room for the longest entry and name, every character
// four bytes and quoted, and small enough that a file without line ends is refused at once
// instead of read whole.
constexpr std::size_t kLongestTeamLine = 1024;

// What a spreadsheet may write before the header of a file it saves as UTF-8.
constexpr std::string_view kByteOrderMark = "\xef\xbb\xbf";

// The fields of one CSV line; a field in double quotes may hold commas, and "" stands for a
// quote inside it. Nothing when a quote is left open.
std::optional<std::vector<std::string>> csvFields(const std::string& line)
{
    // Starting with one empty field keeps back() valid from the first character, and a comma at
    // the end of the line still yields an empty last field.
    std::vector<std::string> fields(1);
    bool inQuotes = false;
    for (std::size_t i = 0; i < line.size(); ++i) {
        const char c = line[i];
        if (inQuotes) {
            // Inside quotes only a quote is special: a doubled one adds a single quote and skips
            // its twin, a lone one ends the quoting. The field "a""b" therefore reads as a"b.
            if (c != '"')
                fields.back() += c;
            else if (i + 1 < line.size() && line[i + 1] == '"')
                fields.back() += line[++i];
            else
                inQuotes = false;
        } else if (c == '"') {
            inQuotes = true;
        } else if (c == ',') {
            fields.emplace_back();
        } else {
            fields.back() += c;
        }
    }
    if (inQuotes)
        return std::nullopt;
    return fields;
}

// An average of 0 to 300 with at most two decimals, in hundredths.
std::optional<int> averageIn(const std::string& text)
{
    // Without a point, find gives npos and the whole text becomes the whole part.
    const std::size_t point = text.find('.');
    const std::string whole = text.substr(0, point);
    const std::string decimals = point == std::string::npos ? "" : text.substr(point + 1);
    const auto digits = [](const std::string& s) {
        return std::all_of(s.begin(), s.end(), [](char c) { return c >= '0' && c <= '9'; });
    };
    // Both sides of a point need digits, so ".5", "82." and "-3" are refused. The limits on length
    // also keep std::stoi below from throwing on an empty or overflowing text.
    if (whole.empty() || whole.size() > 3 || !digits(whole) || !digits(decimals) || decimals.size() > 2
        || (point != std::string::npos && decimals.empty()))
        return std::nullopt;
    int hundredths = std::stoi(whole) * 100;
    // A single decimal counts tenths: "82.5" gives 8200 + 5 * 10 = 8250, while "82.05" gives 8200
    // + 5 = 8205.
    if (!decimals.empty())
        hundredths += std::stoi(decimals) * (decimals.size() == 1 ? 10 : 1);
    // Three digits reach as far as 999.99, so the upper bound needs a check of its own.
    if (hundredths > kMaxCustomAverage)
        return std::nullopt;
    return hundredths;
}

// The whole text must be a number within least and most. from_chars skips no spaces and takes no
// plus sign, and comparing its end with the text's end refuses trailing characters such as those
// of "3x". A number too large for int comes back as an error, not as a wrapped value.
std::optional<int> wholeIn(const std::string& text, int least, int most)
{
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || error != std::errc{} || end != text.data() + text.size() || value < least
        || value > most)
        return std::nullopt;
    return value;
}

// A team as its lines build it up, each of its sixteen places with the line that filled it.
struct TeamLines {
    // Held as rewritten by std::to_string, without leading zeros.
    std::string number;
    int firstLine = 0;
    CustomTeam team;
    // Lines count from 1, so 0 marks a place not yet filled.
    std::array<int, kBatsmen> batLine{};
    std::array<int, kBowlers> bowlLine{};
    // A bowler's name waits here because the line of the batsman he is may come later; finished
    // turns it into a batting position.
    std::array<std::string, kBowlers> bowlerNames{};
};

// Good for one call of read(), since the teams gathered stay in m_teams. The path and the known
// teams are held by reference and must outlive the reader.
class TeamFileReader {
public:
    TeamFileReader(const std::string& path, const TeamList& known) : m_path(path), m_known(known) {}

    std::vector<CustomTeam> read()
    {
        std::ifstream file(m_path);
        // A directory opens as a stream but cannot be read: peek finds that out.
        if (!file.is_open() || (file.peek(), file.bad())) {
            // Taken before the message is built, as the string work could change errno.
            const int cause = errno;
            throw TeamFileError("cannot read team file " + quote(m_path)
                + (cause ? std::string(": ") + std::strerror(cause) : ""));
        }
        std::string text;
        int number = 0;
        // The line about to be read is number + 1, so a fault thrown inside nextLine already names
        // the right one.
        while (nextLine(file, number + 1, text)) {
            ++number;
            // Files with CR LF line ends would otherwise fail the header comparison and carry the
            // CR into the last name.
            if (text.ends_with('\r'))
                text.pop_back();
            if (number == 1) {
                if (text.starts_with(kByteOrderMark))
                    text.erase(0, kByteOrderMark.size());
                if (text != kTeamFileHeader)
                    fault(1, std::string("the first line must be the header ") + kTeamFileHeader);
            } else if (!text.empty()) {
                // Empty lines are skipped but still counted, which keeps the numbers in messages
                // equal to those an editor shows.
                readLine(number, text);
            }
        }
        // Even a lone line end counts as a line, so 0 means that nothing at all was read.
        if (number == 0)
            fault(1, std::string("the file is empty: it needs the header ") + kTeamFileHeader);

        std::vector<CustomTeam> teams;
        // A file with only its header leaves this loop idle and gives an empty list, not a fault.
        for (TeamLines& lines : m_teams)
            teams.push_back(finished(lines));
        return teams;
    }

private:
    // Since this never returns, code after a failed check may use the optional it tested without
    // an else.
    [[noreturn]] void fault(int line, const std::string& what) const
    {
        throw TeamFileError("team file " + quote(m_path) + " line " + std::to_string(line) + ": " + what);
    }

    // Line `line` of the file without its line end; false at the end of the file.
    bool nextLine(std::ifstream& file, int line, std::string& text) const
    {
        text.clear();
        std::streambuf& bytes = *file.rdbuf();
        // sbumpc hands each byte over as a non-negative int, so no byte of the file can be
        // mistaken for the end.
        for (int c = bytes.sbumpc(); c != std::char_traits<char>::eof(); c = bytes.sbumpc()) {
            if (c == '\n')
                return true;
            // Tested before the byte is added: a line of exactly 1024 bytes passes and the next
            // byte is refused. A CR before the line end counts too.
            if (text.size() == kLongestTeamLine)
                fault(line,
                    "the line is longer than " + std::to_string(kLongestTeamLine)
                        + " bytes, too long for a player: " + quote(text));
            text += static_cast<char>(c);
        }
        // Text here is a last line without a line end, which still counts; the call after it finds
        // nothing and returns false.
        return !text.empty();
    }

    // Checks the fields on their own first, then against the team. The list entry is left to
    // teamOf, which knows whether the team has already begun.
    void readLine(int line, const std::string& text)
    {
        const auto fields = csvFields(text);
        if (!fields)
            fault(line, "a quote is not closed");
        if (fields->size() != kColumns)
            fault(line,
                std::to_string(fields->size()) + " columns where the header has " + std::to_string(kColumns));
        const std::string& number = (*fields)[0];
        const std::string& listentry = (*fields)[1];
        const std::string& list = (*fields)[2];
        const std::string& position = (*fields)[3];
        const std::string& average = (*fields)[4];
        const std::string& name = (*fields)[5];

        if (!wholeIn(number, 0, std::numeric_limits<int>::max()))
            fault(line, "team " + quote(number) + " is not a whole number");
        if (list != "bat" && list != "bowl")
            fault(line, "list " + quote(list) + " is neither bat nor bowl");
        const bool batting = list == "bat";
        // The list decides the range of the position, so it has to be checked first.
        const int places = batting ? kBatsmen : kBowlers;
        const auto place = wholeIn(position, 1, places);
        if (!place)
            fault(line,
                (batting ? "batting position " : "bowling position ") + quote(position) + " is not 1 to "
                    + std::to_string(places));
        const auto hundredths = averageIn(average);
        if (!hundredths)
            fault(line,
                "average " + quote(average) + " is not a number from 0 to 300 with at most two decimals");
        if (name.empty())
            fault(line, "the name is empty");
        const std::size_t longest = batting ? kMaxBatsmanName : kMaxBowlerName;
        if (characters(name) > longest)
            fault(line, "name " + quote(name) + " is longer than " + std::to_string(longest) + " characters");

        // Parsing the number and writing it back makes "7" and "07" the same team.
        TeamLines& lines
            = teamOf(line, std::to_string(*wholeIn(number, 0, std::numeric_limits<int>::max())), listentry);
        const auto p = static_cast<std::size_t>(*place - 1);
        // Position 3 is index 2; the reference lets one check serve both lists.
        int& filledBy = batting ? lines.batLine[p] : lines.bowlLine[p];
        if (filledBy != 0)
            fault(line,
                std::string(batting ? "batting" : "bowling") + " position " + std::to_string(*place)
                    + " of team " + lines.number + " is given twice (line " + std::to_string(filledBy) + ")");
        // Records the line both to catch a second player for this place and to let finished point
        // at it.
        filledBy = line;
        if (batting) {
            lines.team.names[p] = name;
            lines.team.batting[p] = *hundredths;
        } else {
            lines.bowlerNames[p] = name;
            lines.team.bowl[p].average = *hundredths;
        }
    }

    // The team of a line's team number, begun at its first line.
    TeamLines& teamOf(int line, const std::string& number, const std::string& listentry)
    {
        // Later lines must repeat the list entry exactly, which is why the checks below run only
        // on a team's first line.
        if (const auto found = m_byNumber.find(number); found != m_byNumber.end()) {
            TeamLines& lines = m_teams[found->second];
            if (lines.team.listentry != listentry)
                fault(line,
                    "team " + number + " is " + quote(lines.team.listentry) + " (line "
                        + std::to_string(lines.firstLine) + "), not " + quote(listentry));
            return lines;
        }
        if (listentry.empty())
            fault(line, "the list entry is empty");
        if (characters(listentry) > kMaxListEntry)
            fault(line,
                "list entry " + quote(listentry) + " is longer than " + std::to_string(kMaxListEntry)
                    + " characters");
        const std::string label = labelOf(listentry);
        // An entry that is only a note, such as "(A)", leaves an empty label and is refused here.
        if (label.empty() || characters(label) > kMaxLabel)
            fault(line,
                "the label of " + quote(listentry)
                    + " (the entry without its note in parentheses) must be 1 to " + std::to_string(kMaxLabel)
                    + " characters");
        for (std::size_t t = 0; t < m_known.size(); ++t) {
            if (m_known[t].listentry == listentry)
                fault(line,
                    "list entry " + quote(listentry) + " is already that of stored team "
                        + std::to_string(t + 1));
        }
        for (const TeamLines& other : m_teams) {
            if (other.team.listentry == listentry)
                fault(line,
                    "list entry " + quote(listentry) + " is already that of team " + other.number + " (line "
                        + std::to_string(other.firstLine) + ")");
        }
        // The size before emplace_back is the index of the new team. The map keeps indexes because
        // growing the vector moves its elements; for the same reason the returned reference holds
        // only until another team begins.
        m_byNumber[number] = m_teams.size();
        TeamLines& lines = m_teams.emplace_back();
        lines.number = number;
        lines.firstLine = line;
        lines.team.listentry = listentry;
        lines.team.label = label;
        return lines;
    }

    // A whole team: eleven batsmen of different names, and five bowlers who are five of them.
    CustomTeam finished(TeamLines& lines) const
    {
        const auto filled = [](const auto& places) {
            return std::count_if(places.begin(), places.end(), [](int line) { return line != 0; });
        };
        const auto batsmen = filled(lines.batLine);
        const auto bowlers = filled(lines.bowlLine);
        // No place can be filled twice, so these counts mean that every place is filled. The name
        // checks below rely on it, as an unfilled place would have an empty name.
        if (batsmen != kBatsmen || bowlers != kBowlers)
            fault(lines.firstLine,
                "team " + lines.number + " has " + std::to_string(batsmen) + " batsmen and "
                    + std::to_string(bowlers) + " bowlers, not 11 and 5");
        CustomTeam& team = lines.team;
        for (std::size_t p = 0; p < kBatsmen; ++p) {
            // The search gives the first batsman of that name. With positions 2 and 7 alike, p = 6
            // finds index 1 and the fault names the line of position 7.
            const auto first = std::find(team.names.begin(), team.names.end(), team.names[p]);
            if (first != team.names.begin() + static_cast<std::ptrdiff_t>(p))
                fault(lines.batLine[p],
                    "two batsmen of team " + lines.number + " are named " + quote(team.names[p]));
        }
        for (std::size_t k = 0; k < kBowlers; ++k) {
            const std::string& name = lines.bowlerNames[k];
            const auto batsman = std::find(team.names.begin(), team.names.end(), name);
            if (batsman == team.names.end())
                fault(lines.bowlLine[k],
                    "bowler " + quote(name) + " is not one of team " + lines.number + "'s batsmen");
            const auto first = std::find(lines.bowlerNames.begin(), lines.bowlerNames.end(), name);
            if (first != lines.bowlerNames.begin() + static_cast<std::ptrdiff_t>(k))
                fault(lines.bowlLine[k], "bowler " + quote(name) + " is named twice in team " + lines.number);
            // The index found becomes a batting position from 1: a bowler matching names[8] is
            // batsman 9.
            team.bowl[k].batsman = static_cast<int>(batsman - team.names.begin()) + 1;
        }
        return team;
    }

    const std::string& m_path;
    const TeamList& m_known;
    std::vector<TeamLines> m_teams;
    // Team number to index in m_teams, which itself keeps the order of first lines.
    std::map<std::string, std::size_t> m_byNumber;
};

} // namespace

// Cuts from the last opening parenthesis, and only when the entry ends with a closing one: "A (b)
// (c)" becomes "A (b)", while "A (b) c" stays as it is.
std::string labelOf(const std::string& listentry)
{
    std::string label = listentry;
    if (label.ends_with(')')) {
        if (const std::size_t open = label.rfind('('); open != std::string::npos)
            label.erase(open);
    }
    // Removes the space before the note, and trailing spaces of an entry without one.
    while (!label.empty() && label.back() == ' ')
        label.pop_back();
    return label;
}

std::vector<CustomTeam> readTeamFile(const std::string& path, const TeamList& known)
{
    // The temporary reader lives until read() returns, within the lifetime of both arguments.
    return TeamFileReader(path, known).read();
}

} // namespace tavelorn
