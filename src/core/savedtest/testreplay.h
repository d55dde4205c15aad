#pragma once

#include "core/game/gamestate.h"
#include "core/savedtest/savedtest.h"

#include <optional>
#include <string>
#include <string_view>

namespace tavelorn {

// A saved Test played again: the state it had when saved, the generator where it was, and the
// log to go on recording in.
struct LoadedTest {
    GameState state;
    SeededRandom random;
    TestLog log;
};

// What the file gave: the Test, or why it was refused.
struct LoadResult {
    std::optional<LoadedTest> test;
    std::string error;
};

// The Test of `log` as it stands, for its file; none before START or when its draws do not come
// from the program's generator (`generatorNow`).
std::optional<SavedTest> savedTest(
    const GameState& state, const TestLog& log, const std::optional<SeededRandom::State>& generatorNow);

// Reads a saved Test and plays its commands again through the rules, the player's answers
// taken from the file; refused unless every command is one the rules take at its moment and the
// state they lead to has the file's digest. Nothing of the file is taken on trust.
LoadResult loadTest(std::string_view text);

} // namespace tavelorn
