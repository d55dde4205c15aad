#include "core/draws/randomsource.h"
#include "core/savedtest/recordedmatch.h"
#include "core/savedtest/testreplay.h"
#include "support/randomplayer.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tavelorn::testing {
namespace {

// Real saved Tests: just begun, in the first innings, later on, and one played to the end.
std::vector<std::string> realSavedTests()
{
    std::vector<std::string> files;
    const int cuts[] = {1, 40, 400, 1 << 30};
    for (std::size_t i = 0; i < std::size(cuts); ++i) {
        GameState state = shuffledStoredSides(i * 5, 25 - i * 3, 3 + static_cast<int>(i % 3), i);
        SeededRandom random(i + 90);
        RandomPlayer player(i + 91);
        RecordedMatch match(state, random, player, &random);
        for (int acts = 0; acts < cuts[i] && player.act(match, state.match); ++acts) {}
        files.push_back(savedTestText(*savedTest(state, match.log(), match.generatorNow())));
    }
    return files;
}

// One random change to a file: bits and bytes changed, cut out, put in or moved, digits changed
// (which keeps the JSON whole and reaches the checks of the Test itself), a number put in place
// of a digit that no field takes, a NUL byte and more put after the end, or the end cut off.
void mutate(std::string& text, RandomSource& random)
{
    const auto at
        = [&] { return static_cast<std::size_t>(drawInt(random, static_cast<double>(text.size()))); };
    if (text.empty()) {
        text = "{";
        return;
    }
    switch (drawInt(random, 9)) {
    case 0:
        text[at()] ^= static_cast<char>(1 << drawInt(random, 8));
        break;
    case 1:
        text[at()] = static_cast<char>(drawInt(random, 256));
        break;
    case 2:
        text.erase(at(), static_cast<std::size_t>(drawInt(random, 16) + 1));
        break;
    case 3: {
        const std::size_t from = at();
        text.insert(at(), text.substr(from, static_cast<std::size_t>(drawInt(random, 64) + 1)));
        break;
    }
    case 4:
    case 5: {
        const std::size_t digit = text.find_first_of("0123456789", at());
        if (digit != std::string::npos)
            text[digit] = static_cast<char>('0' + drawInt(random, 10));
        break;
    }
    case 6: {
        // Out of every range, below zero, and whole but written as a fraction.
        const std::string numbers[] = {"1e400", std::string(400, '7'), "-1", "2.0"};
        const std::size_t digit = text.find_first_of("0123456789", at());
        if (digit != std::string::npos)
            text.replace(digit, 1, numbers[static_cast<std::size_t>(drawInt(random, 4))]);
        break;
    }
    case 7: {
        const std::string after = text.substr(at());
        text += std::string(1, '\0') + after;
        break;
    }
    default:
        text.resize(at());
    }
}

// Thousands of mutated saved Tests through the loader: each is either loaded or refused with a
// message, and one that loads saves again into a file that loads into the same state. Run in the
// sanitizer build too, where any fault of memory or arithmetic on the way fails it.
TEST(SavedTestFuzz, MutatedFilesAreLoadedOrRefused)
{
    const std::vector<std::string> files = realSavedTests();
    SeededRandom random(20261220);
    int loaded = 0;
    for (int run = 0; run < 4000; ++run) {
        std::string text = files[static_cast<std::size_t>(run) % files.size()];
        for (int changes = drawInt(random, 3) + 1; changes > 0; --changes)
            mutate(text, random);
        const LoadResult result = loadTest(text);
        ASSERT_NE(result.test.has_value(), !result.error.empty()) << "run " << run;
        if (!result.test)
            continue;
        ++loaded;
        const LoadedTest& test = *result.test;
        const std::optional<SavedTest> saved = savedTest(test.state, test.log, test.random.state());
        ASSERT_TRUE(saved) << "run " << run;
        const LoadResult again = loadTest(savedTestText(*saved));
        ASSERT_TRUE(again.test) << "run " << run << ": " << again.error;
        EXPECT_TRUE(again.test->state == test.state) << "run " << run;
    }
    // Most changes break a file; some (a blank added, a key's value the same) do not.
    EXPECT_GT(loaded, 0);
    EXPECT_LT(loaded, 4000);
}

} // namespace
} // namespace tavelorn::testing
