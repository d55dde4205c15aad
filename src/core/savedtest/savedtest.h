#pragma once

#include "core/savedtest/storedside.h"
#include "core/savedtest/testlog.h"

#include <array>
#include <cstddef>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace tavelorn {

inline constexpr std::string_view kSavedTestFormat = "tavelorn-test";
// Version 2 checks the Test by a digest that holds the stored teams' list entries too; files of
// version 1 are still read, and checked by their own rule.
inline constexpr int kSavedTestVersion = 2;
// A whole Test of the longest length is a few tens of kilobytes; anything far larger is no Test.
inline constexpr std::size_t kMaxSavedTestBytes = 1 << 20;

// A saved Test as the file holds it: what the Test is made of, and a digest of the state it
// leads to, to check it by.
struct SavedTest {
    int version = kSavedTestVersion; // of the file, whose rule its digest follows
    std::string program;             // the version of the program that saved it
    std::array<StoredSide, kSides> sides{};
    int matchdays = 5;
    SeededRandom::State generator{};                    // at START
    std::optional<std::chrono::year_month_day> started; // the day START was pressed, where known
    std::vector<Command> commands;
    std::string digest;

    bool operator==(const SavedTest&) const = default;
};

// A file that is no saved Test, or one its commands do not play; the message names what is
// wrong (the key, or the command by its number from 1).
class SavedTestError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The file's text: JSON, one command a line.
std::string savedTestText(const SavedTest& saved);

// Reads the file's text, checking every key and value; throws SavedTestError.
SavedTest parsedSavedTest(std::string_view text);

} // namespace tavelorn
