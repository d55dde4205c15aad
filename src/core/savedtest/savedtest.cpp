/*
 * Turns a Test into the JSON text of its file and back. Writing goes through savedTestText(),
 * which lays the lines out itself and leaves each value to the JSON library. Reading goes through
 * parsedSavedTest(): CheckedJson builds the JSON tree from the parser's events, then the Object
 * class and the functions around it take the tree apart key by key into a SavedTest. What does not
 * fit the format ends in refuse(), whose SavedTestError leaves the reader at once, so no half-read
 * Test is returned. The word tables serve both directions.
 */
#include "core/savedtest/savedtest.h"

#include "core/teams/customteam.h"
#include "core/teams/storedteams.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <initializer_list>
#include <optional>
#include <set>

namespace tavelorn {

namespace {

// The file is written with its keys in order, and read into objects that find a key at once.
using OrderedJson = nlohmann::ordered_json;
using Json = nlohmann::json;

// Read both ways: commandJson() looks a word up by its kind, commandOf() a kind by its word. A
// word changed here makes files that hold the old one unreadable, and a kind without a line here
// would be written as an empty text.
constexpr std::pair<CommandKind, std::string_view> kCommandWords[] = {
    {CommandKind::Start, "start"},
    {CommandKind::Bowl, "bowl"},
    {CommandKind::CloseInnings, "end of innings"},
    {CommandKind::Declare, "declare"},
    {CommandKind::QuickPlay, "quick play"},
    {CommandKind::Tactic, "tactic"},
};

constexpr std::pair<Tactic, std::string_view> kTacticWords[] = {
    {Tactic::Attacking, "attacking"},
    {Tactic::Normal, "normal"},
    {Tactic::Defensive, "defensive"},
};

// The format nests six deep (the file, its sides, a side, a custom team's players, their list, a
// player); anything deeper is no Test, and is refused before it is built.
constexpr std::size_t kMaxDepth = 6;

template<class Key, std::size_t N>
std::string_view wordFor(const std::pair<Key, std::string_view> (&words)[N], Key key)
{
    for (const auto& [each, word] : words) {
        if (each == key)
            return word;
    }
    return {};
}

// Pads with zeros in front to 16 digits, since generatorOf() takes no other length: 255 becomes
// 00000000000000ff. The seventeenth char is for the terminator.
std::string hex(std::uint64_t word)
{
    char text[17];
    std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(word));
    return text;
}

OrderedJson commandJson(const Command& command)
{
    OrderedJson json = OrderedJson::object();
    json["command"] = wordFor(kCommandWords, command.kind);
    if (command.kind == CommandKind::Bowl)
        json["presses"] = command.presses;
    if (command.kind == CommandKind::Tactic)
        json["tactic"] = wordFor(kTacticWords, command.tactic);
    // A command that asked nothing gets no "answers" key at all. A bowler of 0 marks the answer to
    // a yes-or-no question, so {3, false} is written as 3 and {0, true} as true; answerOf() tells
    // them apart again by the JSON type.
    if (!command.answers.empty()) {
        OrderedJson answers = OrderedJson::array();
        for (const Answer& answer : command.answers)
            answers.push_back(answer.bowler != 0 ? OrderedJson(answer.bowler) : OrderedJson(answer.ok));
        json["answers"] = answers;
    }
    return json;
}

// A day as the files write it, "2027-01-04".
std::string dayText(std::chrono::year_month_day day)
{
    char text[16];
    std::snprintf(text, sizeof text, "%04d-%02u-%02u", static_cast<int>(day.year()),
        static_cast<unsigned>(day.month()), static_cast<unsigned>(day.day()));
    return text;
}

std::optional<std::chrono::year_month_day> dayOf(const Json& value)
{
    if (!value.is_string())
        return std::nullopt;
    const std::string& text = value.get_ref<const std::string&>();
    int year = 0;
    unsigned month = 0;
    unsigned day = 0;
    char end = 0;
    // The %c is there to fail: it is filled only when something is left after the day, and the
    // count is then 4 instead of 3.
    if (text.size() != 10 || std::sscanf(text.c_str(), "%4d-%2u-%2u%c", &year, &month, &day, &end) != 3)
        return std::nullopt;
    const std::chrono::year_month_day date{
        std::chrono::year(year), std::chrono::month(month), std::chrono::day(day)};
    // sscanf skips blanks before a number, so "2027- 1- 4" gets this far with its ten characters;
    // writing the date out again and comparing refuses it. ok() refuses days the calendar lacks,
    // such as 2027-02-30.
    if (!date.ok() || dayText(date) != text)
        return std::nullopt;
    return date;
}

// It never returns, so the code after a refused test may count on the test having passed, and
// answerOf() can end in it without a value.
[[noreturn]] void refuse(const std::string& why)
{
    throw SavedTestError(why);
}

std::string inQuotes(std::string_view text)
{
    // Json::dump escapes what a message should not carry raw; a text that is not UTF-8 is
    // shown with its bad bytes replaced.
    return Json(std::string(text)).dump(-1, ' ', true, Json::error_handler_t::replace);
}

// How a message names the object at `number` (from 1) in the file's list `list`: "side 2", "command 7".
std::string objectName(std::string_view list, std::size_t number)
{
    return (list == "sides" ? "side " : "command ") + std::to_string(number);
}

// The value when it is a whole number from `least` to `most`; none for a number of any other
// kind or size, or a value that is no number.
std::optional<int> wholeNumberOf(const Json& value, int least, int most)
{
    std::int64_t number = 0;
    // The parser gives a number without a minus sign as unsigned. It is compared before the cast,
    // since one above the signed range, such as 2^64 - 1, would turn into -1. `most` must not be
    // negative, as it is cast to unsigned here. A number written with a fraction or an exponent,
    // even 3.0, comes as a float and is refused.
    if (value.is_number_unsigned()) {
        if (value.get<std::uint64_t>() > static_cast<std::uint64_t>(most))
            return std::nullopt;
        number = static_cast<std::int64_t>(value.get<std::uint64_t>());
    } else if (value.is_number_integer()) {
        number = value.get<std::int64_t>();
    } else {
        return std::nullopt;
    }
    if (number < least || number > most)
        return std::nullopt;
    return static_cast<int>(number);
}

// One JSON object of the file, read key by key; `where` names it in messages.
class Object {
public:
    // Keeps a reference, so the JSON must outlive this object. The test here lets the other
    // methods look up keys without asking again what kind of value they have.
    Object(const Json& json, std::string where) : m_json(json), m_where(std::move(where))
    {
        if (!json.is_object())
            refuse(m_where + " must be a JSON object");
    }

    void allowOnly(std::initializer_list<std::string_view> keys) const
    {
        for (const auto& [key, value] : m_json.items()) {
            if (std::find(keys.begin(), keys.end(), key) == keys.end())
                refuse("unknown key " + inQuotes(key) + " in " + m_where);
        }
    }

    bool has(const char* key) const { return m_json.contains(key); }

    const Json& operator[](const char* key) const
    {
        const auto found = m_json.find(key);
        if (found == m_json.end())
            refuse(m_where + " has no " + inQuotes(key));
        return *found;
    }

    std::string name(const char* key) const { return inQuotes(key) + " in " + m_where; }

    int wholeNumber(const char* key, int least, int most) const
    {
        const std::optional<int> number = wholeNumberOf((*this)[key], least, most);
        if (!number)
            refuse(name(key) + " must be a whole number from " + std::to_string(least) + " to "
                + std::to_string(most));
        return *number;
    }

    const std::string& text(const char* key) const
    {
        const Json& value = (*this)[key];
        if (!value.is_string())
            refuse(name(key) + " must be a text");
        return value.get_ref<const std::string&>();
    }

    const Json& array(const char* key) const
    {
        const Json& value = (*this)[key];
        if (!value.is_array())
            refuse(name(key) + " must be a list");
        return value;
    }

private:
    const Json& m_json;
    std::string m_where;
};

// An order of positions 1..N: each of them once.
template<std::size_t N> std::array<int, N> order(const Object& side, const char* key)
{
    const Json& list = side.array(key);
    std::array<int, N> positions{};
    std::set<int> seen;
    // The length is tested first, so list[i] stays within the list. N entries, each within 1 to N
    // and none repeated, can only be a full order. With N = 5, [1, 2, 2, 4, 5] stops at the third
    // entry, where insert() reports that 2 is already there.
    bool valid = list.size() == N;
    for (std::size_t i = 0; valid && i < N; ++i) {
        const std::optional<int> position = wholeNumberOf(list[i], 1, static_cast<int>(N));
        valid = position && seen.insert(*position).second;
        if (valid)
            positions[i] = *position;
    }
    if (!valid)
        refuse(side.name(key) + " must hold each of 1 to " + std::to_string(N) + " once");
    return positions;
}

// A text of 1 to `most` characters as the card counts them.
std::string textOf(const Json& value, const std::string& where, std::size_t most)
{
    if (!value.is_string() || value.get_ref<const std::string&>().empty()
        || characters(value.get_ref<const std::string&>()) > most)
        refuse(where + " must be a text of 1 to " + std::to_string(most) + " characters");
    return value.get_ref<const std::string&>();
}

// A list of `size` entries, each itself a list of two.
const Json& pairsOf(const Object& players, const char* key, std::size_t size)
{
    const Json& list = players.array(key);
    // Both lengths are settled here, so customTeamOf() can index the entries and their halves
    // without asking again; what the halves hold is still to be checked there.
    const bool valid = list.size() == size && std::all_of(list.begin(), list.end(), [](const Json& pair) {
        return pair.is_array() && pair.size() == 2;
    });
    if (!valid)
        refuse(players.name(key) + " must hold " + std::to_string(size) + " pairs");
    return list;
}

// A custom team's players, held whole: eleven batsmen of different names with their averages in
// hundredths, and five bowlers, each a different one of them by batting position.
CustomTeam customTeamOf(const Json& json, const Json& entry, const std::string& where)
{
    const Object players(json, "\"players\" of " + where);
    players.allowOnly({"label", "batting", "bowling"});
    CustomTeam team;
    team.listentry = textOf(entry, "\"team\" of " + where, kMaxListEntry);
    team.label = textOf(players["label"], players.name("label"), kMaxLabel);
    const Json& batting = pairsOf(players, "batting", kBatsmen);
    const Json& bowling = pairsOf(players, "bowling", kBowlers);
    const auto average = [&](const Json& value, const char* key) {
        const std::optional<int> hundredths = wholeNumberOf(value, 0, kMaxCustomAverage);
        if (!hundredths)
            refuse(players.name(key) + " holds an average that is no whole number of hundredths from 0 to "
                + std::to_string(kMaxCustomAverage));
        return *hundredths;
    };
    // Names come before bowlers because a bowler is given only as a position, and the length of
    // his name is looked up in the list filled here.
    for (std::size_t p = 0; p < kBatsmen; ++p) {
        team.names[p] = textOf(batting[p][0], players.name("batting"), kMaxBatsmanName);
        team.batting[p] = average(batting[p][1], "batting");
        if (std::find(team.names.begin(), team.names.begin() + static_cast<std::ptrdiff_t>(p), team.names[p])
            != team.names.begin() + static_cast<std::ptrdiff_t>(p))
            refuse(players.name("batting") + " names " + inQuotes(team.names[p]) + " twice");
    }
    std::set<int> bowlers;
    for (std::size_t k = 0; k < kBowlers; ++k) {
        const std::optional<int> batsman = wholeNumberOf(bowling[k][0], 1, kBatsmen);
        // The order matters: the position must be known to be valid before it is used, and the
        // insert both tests for a repeat and notes the position for the bowlers after it. Position
        // 1 is names[0].
        if (!batsman || !bowlers.insert(*batsman).second
            || characters(team.names[static_cast<std::size_t>(*batsman - 1)]) > kMaxBowlerName)
            refuse(players.name("bowling") + " must name five different batsmen by position, each of at most "
                + std::to_string(kMaxBowlerName) + " characters");
        team.bowl[k] = {*batsman, average(bowling[k][1], "bowling")};
    }
    return team;
}

// A side with "players" is a custom team, and its "team" is not looked up among the stored ones; a
// side without them must name a stored team.
StoredSide storedSideOf(const Json& json, int side)
{
    const std::string where = objectName("sides", static_cast<std::size_t>(side));
    const Object object(json, where);
    object.allowOnly({"team", "players", "batting", "bowling"});
    const std::string& entry = object.text("team");
    StoredSide stored;
    if (object.has("players")) {
        stored.custom = customTeamOf(object["players"], object["team"], where);
    } else {
        const StoredTeam* team = findStoredTeam(entry);
        if (team == nullptr)
            refuse(where + ": " + inQuotes(entry) + " is not a stored team");
        // The index is the distance from the first stored team, which needs findStoredTeam() to
        // point into the storedTeams() array. savedTestText() finds the team's list entry again by
        // it.
        stored.team = static_cast<std::size_t>(team - storedTeams().data());
    }
    stored.batting = order<kBatsmen>(object, "batting");
    stored.bowling = order<kBowlers>(object, "bowling");
    return stored;
}

SeededRandom::State generatorOf(const Json& json)
{
    SeededRandom::State state{};
    bool valid = json.is_array() && json.size() == state.size();
    for (std::size_t i = 0; valid && i < state.size(); ++i) {
        valid = json[i].is_string() && json[i].get_ref<const std::string&>().size() == 16;
        if (!valid)
            break;
        const std::string& digits = json[i].get_ref<const std::string&>();
        const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), state[i], 16);
        // from_chars stops without an error at the first character that is no digit, so a word
        // with a "g" in its middle would pass with the digits before it if the end were not
        // compared. Sixteen digits fill 64 bits exactly and cannot overflow.
        valid = error == std::errc{} && end == digits.data() + digits.size();
    }
    if (!valid)
        refuse("\"generator\" must be a list of four words of 16 hexadecimal digits");
    // A generator whose state is all zeros draws 0 for ever; no seed gives it.
    if (std::all_of(state.begin(), state.end(), [](std::uint64_t word) { return word == 0; }))
        refuse("\"generator\" is all zeros, which is no state of the generator");
    return state;
}

Answer answerOf(const Json& json, const std::string& where)
{
    if (json.is_boolean())
        return {0, json.get<bool>()};
    // 0 is refused as a bowler, because in an Answer it marks a yes-or-no reply.
    if (const std::optional<int> bowler = wholeNumberOf(json, 1, kBowlers))
        return {*bowler, false};
    refuse("an answer of " + where + " is neither a bowler (1 to 5) nor true or false");
}

Command commandOf(const Json& json, std::size_t number)
{
    const std::string where = objectName("commands", number);
    const Object object(json, where);
    Command command;
    const std::string& word = object.text("command");
    const auto known = std::find_if(std::begin(kCommandWords), std::end(kCommandWords),
        [&](const auto& pair) { return pair.second == word; });
    if (known == std::end(kCommandWords))
        refuse(where + " is " + inQuotes(word) + ", which is no command");
    command.kind = known->first;

    if (command.kind == CommandKind::Bowl) {
        object.allowOnly({"command", "presses", "answers"});
        // No Test has more presses than its longest length allows, a million being far more.
        command.presses = object.wholeNumber("presses", 1, 1'000'000);
    } else if (command.kind == CommandKind::Tactic) {
        object.allowOnly({"command", "tactic"});
        const std::string& tactic = object.text("tactic");
        const auto found = std::find_if(std::begin(kTacticWords), std::end(kTacticWords),
            [&](const auto& pair) { return pair.second == tactic; });
        if (found == std::end(kTacticWords))
            refuse(object.name("tactic") + " must be attacking, normal or defensive");
        command.tactic = found->first;
    } else {
        object.allowOnly({"command", "answers"});
    }
    // Not entered for a tactic, whose keys were limited above without "answers". An absent list
    // means that nothing was asked, as commandJson() leaves an empty one out.
    if (object.has("answers")) {
        for (const Json& answer : object.array("answers"))
            command.answers.push_back(answerOf(answer, where));
    }
    return command;
}

// The file's text read into JSON, refusing what a JSON reader would otherwise take silently: a
// key given twice in one object (it would keep the last value), nesting deeper than the format's
// (refused before it is built), and a NUL byte (it would take it for the end of the text). A
// number past what any number read can hold (1e400, 400 digits) is refused naming its key.
// The JSON is built here rather than by the reader's own callback, which looks through the whole
// list an object ends in, and so would read a Test in the square of its number of commands.
class CheckedJson {
public:
    explicit CheckedJson(std::size_t size) : m_size(size) {}

    Json& json() { return m_json; }

    bool null() { return add(nullptr); }
    bool boolean(bool value) { return add(value); }
    bool number_integer(Json::number_integer_t value) { return add(value); }
    bool number_unsigned(Json::number_unsigned_t value) { return add(value); }
    bool number_float(Json::number_float_t value, const std::string&) { return add(value); }
    bool string(std::string& value) { return add(std::move(value)); }
    bool binary(Json::binary_t& value) { return add(std::move(value)); }
    bool start_object(std::size_t) { return open(Json::object()); }
    bool start_array(std::size_t) { return open(Json::array()); }
    bool end_object() { return close(); }
    bool end_array() { return close(); }

    bool key(std::string& key)
    {
        // A repeat shows here because the earlier value is already in the object by the time the
        // next key is read.
        if (m_open.back().json->contains(key))
            refuse("the key " + inQuotes(key) + " is given twice in one object");
        m_open.back().key = std::move(key);
        return true;
    }

    [[noreturn]] bool parse_error(std::size_t byte, const std::string&, const Json::exception& error)
    {
        if (dynamic_cast<const Json::out_of_range*>(&error) != nullptr)
            refuse(keyOfNumber() + " holds a number far out of range");
        // Reading past the last byte counts as one more, so a text of 100 bytes that is cut short
        // fails at byte 101, while a fault inside it is at byte 100 at most.
        if (byte > m_size)
            refuse("it ends before the Test does (cut short after " + std::to_string(m_size) + " bytes)");
        refuse("it is not JSON (at byte " + std::to_string(byte) + ")");
    }

private:
    // An object or list not yet closed, and in an object the key last read.
    struct Open {
        Json* json;
        std::string key;
    };

    // Puts the value where the parser stands: as the whole document when nothing is open, at the
    // end of an open list, or under the last key of an open object. The reference it returns is to
    // the value in its final place, which open() needs so that later values can be put into it.
    Json& place(Json value)
    {
        if (m_open.empty())
            return m_json = std::move(value);
        Json& parent = *m_open.back().json;
        if (parent.is_array()) {
            parent.push_back(std::move(value));
            return parent.back();
        }
        return parent[m_open.back().key] = std::move(value);
    }

    bool add(Json value)
    {
        place(std::move(value));
        return true;
    }

    bool open(Json value)
    {
        // Counts the objects and lists open now: with six open a seventh is refused, while plain
        // values may still stand in the sixth.
        if (m_open.size() == kMaxDepth)
            refuse("it nests deeper than a saved Test does");
        // Nothing more is put in the parent until this one is closed, so the address holds.
        m_open.push_back({&place(std::move(value)), {}});
        return true;
    }

    bool close()
    {
        // The value has been in its parent since it was opened, so closing moves nothing and costs
        // the same however long the list is.
        m_open.pop_back();
        return true;
    }

    // The key of the number being read, with the side or command it belongs to: "\"presses\" in
    // command 2"; "it" when the number is in no object.
    std::string keyOfNumber() const
    {
        // Goes from the innermost outwards past the lists, so a number in a list is named by the
        // key that holds the list: one among a command's answers goes by "answers".
        const auto object = std::find_if(
            m_open.rbegin(), m_open.rend(), [](const Open& open) { return open.json->is_object(); });
        if (object == m_open.rend())
            return "it";
        // Depth 1 is the file's own object. Depth 3 is an object in one of its lists: file, list,
        // then side or command. That object entered the list when it was opened, so the list's
        // size is its number from 1: while the second command is read, the size is 2.
        const auto depth = m_open.rend() - object;
        if (depth == 1)
            return inQuotes(object->key) + " in the file";
        if (depth == 3 && m_open[1].json->is_array()
            && (m_open[0].key == "sides" || m_open[0].key == "commands"))
            return inQuotes(object->key) + " in " + objectName(m_open[0].key, m_open[1].json->size());
        return inQuotes(object->key);
    }

    std::size_t m_size;
    Json m_json;
    std::vector<Open> m_open;
};

Json parsedJson(std::string_view text)
{
    CheckedJson checked(text.size());
    Json::sax_parse(text.begin(), text.end(), &checked);
    if (const std::size_t nul = text.find('\0'); nul != std::string_view::npos)
        refuse("it is not JSON (at byte " + std::to_string(nul + 1) + ")");
    return std::move(checked.json());
}

} // namespace

// Each side and each command gets a line of its own, which one dump() of the whole would not give.
// So the braces, commas and line breaks between the fields are written by hand, and the order of
// the steps is the order of the keys in the file.
std::string savedTestText(const SavedTest& saved)
{
    OrderedJson sides = OrderedJson::array();
    for (const StoredSide& side : saved.sides) {
        if (!side.custom) {
            sides.push_back({
                {"team", std::string(storedTeams()[side.team].listentry)},
                {"batting", side.batting},
                {"bowling", side.bowling},
            });
            continue;
        }
        const CustomTeam& team = *side.custom;
        OrderedJson batting = OrderedJson::array();
        // A text and a number in braces become a JSON list. The library makes an object only of
        // braces whose entries are all pairs that begin with a text, as for the side below.
        for (std::size_t p = 0; p < kBatsmen; ++p)
            batting.push_back({team.names[p], team.batting[p]});
        OrderedJson bowling = OrderedJson::array();
        for (const StoredBowler& bowler : team.bowl)
            bowling.push_back({bowler.batsman, bowler.average});
        sides.push_back({
            {"team", team.listentry},
            {"players", {{"label", team.label}, {"batting", batting}, {"bowling", bowling}}},
            {"batting", side.batting},
            {"bowling", side.bowling},
        });
    }
    OrderedJson generator = OrderedJson::array();
    for (const std::uint64_t word : saved.generator)
        generator.push_back(hex(word));

    std::string text = "{\n";
    // Ends in a comma, so it cannot write the last field: "digest" is put together by hand below.
    const auto field = [&](const char* key, const OrderedJson& value) {
        text += "  " + OrderedJson(key).dump() + ": " + value.dump() + ",\n";
    };
    field("format", kSavedTestFormat);
    field("version", saved.version);
    field("program", saved.program);
    text += "  \"sides\": [\n    " + sides[0].dump() + ",\n    " + sides[1].dump() + "\n  ],\n";
    field("matchdays",
        saved.matchdays == kNoLimitDays ? OrderedJson(kNoLimitWord) : OrderedJson(saved.matchdays));
    if (saved.started)
        field("started", dayText(*saved.started));
    field("generator", generator);
    text += "  \"commands\": [";
    // The comma goes before each command but the first, which also leaves a valid empty list when
    // there are none.
    for (std::size_t i = 0; i < saved.commands.size(); ++i)
        text += (i == 0 ? "\n    " : ",\n    ") + commandJson(saved.commands[i]).dump();
    text += "\n  ],\n";
    text += "  \"digest\": " + OrderedJson(saved.digest).dump() + "\n}\n";
    return text;
}

SavedTest parsedSavedTest(std::string_view text)
{
    if (text.size() > kMaxSavedTestBytes)
        refuse(
            "it is larger than a saved Test can be (" + std::to_string(kMaxSavedTestBytes / 1024) + " kB)");
    const Json json = parsedJson(text);
    // The tests before the comparison keep json["format"] from being asked of a value that is no
    // object or lacks the key.
    if (!json.is_object() || !json.contains("format") || json["format"] != kSavedTestFormat)
        refuse("it is not a saved Test (it has no \"format\": " + inQuotes(kSavedTestFormat) + ")");
    const Object file(json, "the file");
    // The version is judged before the keys are: a newer format may have keys unknown here, and
    // the message should then speak of the version, not of an unknown key.
    const int version = file.wholeNumber("version", 1, 1'000'000);
    if (version > kSavedTestVersion)
        refuse("it was saved by a newer version of the program (format version " + std::to_string(version)
            + "; this one reads version " + std::to_string(kSavedTestVersion) + ")");
    file.allowOnly(
        {"format", "version", "program", "sides", "matchdays", "started", "generator", "commands", "digest"});

    SavedTest saved;
    saved.version = version;
    saved.program = file.text("program");
    const Json& sides = file.array("sides");
    if (sides.size() != kSides)
        refuse("\"sides\" must hold the two sides");
    for (int side = 1; side <= kSides; ++side)
        saved.sides[static_cast<std::size_t>(side - 1)]
            = storedSideOf(sides[static_cast<std::size_t>(side - 1)], side);
    const Json& matchdays = file["matchdays"];
    // 0 stands for a value that cannot be used. So 4 stays 4, 2 becomes 0, and 7 passes the range
    // but is refused below, where nothing between 5 and kNoLimitDays is accepted.
    saved.matchdays
        = matchdays == kNoLimitWord ? kNoLimitDays : wholeNumberOf(matchdays, 3, kNoLimitDays).value_or(0);
    if (saved.matchdays == 0 || (saved.matchdays > 5 && saved.matchdays != kNoLimitDays))
        refuse("\"matchdays\" must be 3, 4, 5 or \"unlimited\" (99 in older files)");
    if (file.has("started")) {
        saved.started = dayOf(file["started"]);
        if (!saved.started)
            refuse("\"started\" must be a day as YYYY-MM-DD");
    }
    saved.generator = generatorOf(file["generator"]);
    const Json& commands = file.array("commands");
    for (std::size_t i = 0; i < commands.size(); ++i)
        saved.commands.push_back(commandOf(commands[i], i + 1));
    // Taken as it stands: nothing here compares it with the commands.
    saved.digest = file.text("digest");
    return saved;
}

} // namespace tavelorn
