/*
 * Writes a saved Test as JSON text and reads such text back, refusing whatever does not fit the
 * format. savedTestText builds the outer object by hand, one command a line, and leaves the values
 * to the JSON library. parsedSavedTest goes from coarse to fine: size, syntax, format, version,
 * then each part through its own reader. Those readers wrap a JSON object in Object, whose checked
 * getters name the place in their messages, and a failed check ends in refuse, which throws
 * SavedTestError. The word tables serve both directions, so writer and reader agree on the words.
 */
#include "savedtest/savedtest.h"

#include "teams/storedteams.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <initializer_list>
#include <set>

namespace tavelorn {

namespace {

using Json = nlohmann::ordered_json;

// wordFor goes from kind to word and commandOf from word to kind. Changing a word here makes files
// that hold the old one unreadable.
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

// The format nests four deep (the file, its commands, a command, its answers); anything deeper
// is no Test, and is refused before it is built.
constexpr int kMaxDepth = 4;

// A key without a row gives an empty word, which would be written without complaint and refused on
// reading, so a new kind or tactic needs its row in the table.
template<class Key, std::size_t N>
std::string_view wordFor(const std::pair<Key, std::string_view> (&words)[N], Key key)
{
    for (const auto& [each, word] : words) {
        if (each == key)
            return word;
    }
    return {};
}

// Padded with zeros to 16 digits, because generatorOf takes no other length: 255 becomes
// 00000000000000ff. The seventeenth char is for the terminator.
std::string hex(std::uint64_t word)
{
    char text[17];
    std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(word));
    return text;
}

Json commandJson(const Command& command)
{
    Json json = Json::object();
    json["command"] = wordFor(kCommandWords, command.kind);
    // Presses and tactic are written only for the kind they belong to; commandOf refuses them as
    // unknown keys on any other.
    if (command.kind == CommandKind::Bowl)
        json["presses"] = command.presses;
    if (command.kind == CommandKind::Tactic)
        json["tactic"] = wordFor(kTacticWords, command.tactic);
    if (!command.answers.empty()) {
        Json answers = Json::array();
        // The bowler decides which half of the answer counts: {3, false} is written as 3, {0,
        // true} as true.
        for (const Answer& answer : command.answers)
            answers.push_back(answer.bowler != 0 ? Json(answer.bowler) : Json(answer.ok));
        json["answers"] = answers;
    }
    return json;
}

// Being noreturn lets a function such as answerOf end in a refusal without returning a value.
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

// One JSON object of the file, read key by key; `where` names it in messages.
class Object {
public:
    // Keeps a reference, so the JSON must outlive the Object. The body uses m_where because
    // `where` has already been moved from.
    Object(const Json& json, std::string where) : m_json(json), m_where(std::move(where))
    {
        if (!json.is_object())
            refuse(m_where + " must be a JSON object");
    }

    // Makes a misspelt key an error instead of a value that is quietly ignored.
    void allowOnly(std::initializer_list<std::string_view> keys) const
    {
        for (const auto& [key, value] : m_json.items()) {
            if (std::find(keys.begin(), keys.end(), key) == keys.end())
                refuse("unknown key " + inQuotes(key) + " in " + m_where);
        }
    }

    bool has(const char* key) const { return m_json.contains(key); }

    // The library's own const lookup has undefined behaviour for a missing key; this one refuses
    // with a message.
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
        const Json& value = (*this)[key];
        // The range is checked in 64 bits before the value is narrowed to int; otherwise
        // 4294967297 could pass as 1. A number written with a fraction, even 1.0, is not an
        // integer to the library and is refused.
        if (!value.is_number_integer() || value.get<std::int64_t>() < least
            || value.get<std::int64_t>() > most)
            refuse(name(key) + " must be a whole number from " + std::to_string(least) + " to "
                + std::to_string(most));
        return value.get<int>();
    }

    // The reference points into the parsed JSON and lasts only as long as that does.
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
    std::set<std::int64_t> seen;
    bool valid = list.size() == N;
    for (std::size_t i = 0; valid && i < N; ++i) {
        const Json& value = list[i];
        // N values, all within 1..N and none repeated, must cover every position, so no separate
        // search for gaps is needed. With N = 5, the list 1, 2, 2, 4, 5 fails at the second 2,
        // where insert reports that the value was already there.
        valid = value.is_number_integer() && value.get<std::int64_t>() >= 1
            && value.get<std::int64_t>() <= static_cast<std::int64_t>(N)
            && seen.insert(value.get<std::int64_t>()).second;
        if (valid)
            positions[i] = value.get<int>();
    }
    if (!valid)
        refuse(side.name(key) + " must hold each of 1 to " + std::to_string(N) + " once");
    return positions;
}

StoredSide storedSideOf(const Json& json, int side)
{
    const Object object(json, "side " + std::to_string(side));
    object.allowOnly({"team", "batting", "bowling"});
    const std::string& entry = object.text("team");
    const StoredTeam* team = findStoredTeam(entry);
    if (team == nullptr)
        refuse("side " + std::to_string(side) + ": " + inQuotes(entry) + " is not a stored team");
    StoredSide stored;
    // The team is kept as its index in storedTeams, so findStoredTeam has to return a pointer into
    // that same array. savedTestText uses the index to get back to the entry.
    stored.team = static_cast<std::size_t>(team - storedTeams().data());
    stored.batting = order<kBatsmen>(object, "batting");
    stored.bowling = order<kBowlers>(object, "bowling");
    return stored;
}

SeededRandom::State generatorOf(const Json& json)
{
    SeededRandom::State state{};
    bool valid = json.is_array() && json.size() == state.size();
    for (std::size_t i = 0; valid && i < state.size(); ++i) {
        // from_chars would also take fewer digits, so the length is checked first.
        valid = json[i].is_string() && json[i].get_ref<const std::string&>().size() == 16;
        if (!valid)
            break;
        const std::string& digits = json[i].get_ref<const std::string&>();
        const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), state[i], 16);
        // from_chars stops at the first character that is no hexadecimal digit and still reports
        // success if digits came before it, so the end has to be compared as well.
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
    // 0 is refused as a bowler, since an Answer with bowler 0 stands for a yes or no.
    if (json.is_number_integer() && json.get<std::int64_t>() >= 1 && json.get<std::int64_t>() <= kBowlers)
        return {json.get<int>(), false};
    refuse("an answer of " + where + " is neither a bowler (1 to 5) nor true or false");
}

Command commandOf(const Json& json, std::size_t number)
{
    const std::string where = "command " + std::to_string(number);
    const Object object(json, where);
    Command command;
    const std::string& word = object.text("command");
    const auto known = std::find_if(std::begin(kCommandWords), std::end(kCommandWords),
        [&](const auto& pair) { return pair.second == word; });
    if (known == std::end(kCommandWords))
        refuse(where + " is " + inQuotes(word) + ", which is no command");
    command.kind = known->first;

    // The keys allowed depend on the kind, so they can be checked only once the command word is
    // known.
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
    // A missing list means no answers, which is how commandJson writes an empty one. A tactic with
    // answers has already been refused above.
    if (object.has("answers")) {
        for (const Json& answer : object.array("answers"))
            command.answers.push_back(answerOf(answer, where));
    }
    return command;
}

// Refuses nesting deeper than the format's and a key given twice in one object, which a JSON
// reader would otherwise take silently as its last value.
Json parsedJson(std::string_view text)
{
    // A stack with one set for each object still open, the innermost last. The same key may
    // therefore appear in two different commands, but not twice in one.
    std::vector<std::set<std::string>> keys;
    const auto check = [&](int depth, Json::parse_event_t event, Json& parsed) {
        // The file itself is at depth 0, its commands at 1, a command at 2, its answers at 3 and a
        // single answer at 4. A value at depth 5 is refused.
        if (depth > kMaxDepth)
            refuse("it nests deeper than a saved Test does");
        if (event == Json::parse_event_t::object_start)
            keys.emplace_back();
        else if (event == Json::parse_event_t::object_end)
            keys.pop_back();
        else if (event == Json::parse_event_t::key && !keys.back().insert(parsed.get<std::string>()).second)
            refuse("the key " + inQuotes(parsed.get<std::string>()) + " is given twice in one object");
        // Returning false would make the parser drop the value from the result.
        return true;
    };
    try {
        // A refusal from the callback is no parse_error, so it passes the catch below and keeps
        // its own message.
        return Json::parse(text.begin(), text.end(), check);
    } catch (const Json::parse_error& error) {
        // The parser counts the end of input as one more byte read: a text of 100 bytes that
        // breaks off gives byte 101. An error at or before the last byte is a real fault in the
        // syntax.
        if (error.byte > text.size())
            refuse(
                "it ends before the Test does (cut short after " + std::to_string(text.size()) + " bytes)");
        refuse("it is not JSON (at byte " + std::to_string(error.byte) + ")");
    }
}

} // namespace

std::string savedTestText(const SavedTest& saved)
{
    Json sides = Json::array();
    // The team is written by its list entry, so the file does not depend on its position in
    // storedTeams.
    for (const StoredSide& side : saved.sides)
        sides.push_back({
            {"team", std::string(storedTeams()[side.team].listentry)},
            {"batting", side.batting},
            {"bowling", side.bowling},
        });
    Json generator = Json::array();
    for (const std::uint64_t word : saved.generator)
        generator.push_back(hex(word));

    std::string text = "{\n";
    // Ends each line with a comma, so it cannot write the last field; the digest is added without
    // it below.
    const auto field = [&](const char* key, const Json& value) {
        text += "  " + Json(key).dump() + ": " + value.dump() + ",\n";
    };
    field("format", kSavedTestFormat);
    field("version", kSavedTestVersion);
    field("program", saved.program);
    text += "  \"sides\": [\n    " + sides[0].dump() + ",\n    " + sides[1].dump() + "\n  ],\n";
    field("matchdays", saved.matchdays);
    field("generator", generator);
    text += "  \"commands\": [";
    // The separator comes before each command but the first, so an empty list still gives valid
    // JSON.
    for (std::size_t i = 0; i < saved.commands.size(); ++i)
        text += (i == 0 ? "\n    " : ",\n    ") + commandJson(saved.commands[i]).dump();
    text += "\n  ],\n";
    text += "  \"digest\": " + Json(saved.digest).dump() + "\n}\n";
    return text;
}

SavedTest parsedSavedTest(std::string_view text)
{
    // Checked before parsing, so an oversized text costs no parsing time or memory.
    if (text.size() > kMaxSavedTestBytes)
        refuse(
            "it is larger than a saved Test can be (" + std::to_string(kMaxSavedTestBytes / 1024) + " kB)");
    const Json json = parsedJson(text);
    // The order matters: only an object can have the key, and the lookup on a const JSON value
    // needs the key to exist.
    if (!json.is_object() || !json.contains("format") || json["format"] != kSavedTestFormat)
        refuse("it is not a saved Test (it has no \"format\": " + inQuotes(kSavedTestFormat) + ")");
    const Object file(json, "the file");
    const int version = file.wholeNumber("version", 1, 1'000'000);
    // Comes before the check for unknown keys, so that a file from a newer format is reported as
    // such and not for a key this version does not know.
    if (version > kSavedTestVersion)
        refuse("it was saved by a newer version of the program (format version " + std::to_string(version)
            + "; this one reads version " + std::to_string(kSavedTestVersion) + ")");
    file.allowOnly({"format", "version", "program", "sides", "matchdays", "generator", "commands", "digest"});

    SavedTest saved;
    saved.program = file.text("program");
    const Json& sides = file.array("sides");
    // The loop below indexes the list without further checks and relies on this count.
    if (sides.size() != kSides)
        refuse("\"sides\" must hold the two sides");
    for (int side = 1; side <= kSides; ++side)
        saved.sides[static_cast<std::size_t>(side - 1)]
            = storedSideOf(sides[static_cast<std::size_t>(side - 1)], side);
    saved.matchdays = file.wholeNumber("matchdays", 3, kNoLimitDays);
    // The range above lets 6 to 98 through; this refuses them, leaving 3, 4, 5 and the value for
    // no limit.
    if (saved.matchdays > 5 && saved.matchdays != kNoLimitDays)
        refuse("\"matchdays\" must be 3, 4, 5 or 99 (no limit)");
    saved.generator = generatorOf(file["generator"]);
    const Json& commands = file.array("commands");
    // Messages count commands from 1, the list from 0.
    for (std::size_t i = 0; i < commands.size(); ++i)
        saved.commands.push_back(commandOf(commands[i], i + 1));
    // Only checked to be a text here; it is not compared with any state while reading.
    saved.digest = file.text("digest");
    return saved;
}

} // namespace tavelorn
