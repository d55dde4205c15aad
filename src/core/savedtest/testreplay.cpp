/*
 * Saves a Test as its starting point plus its commands, and loads one by playing those commands
 * again. Saving gathers the arranged sides, the generator's state at START, the logged commands
 * and a digest of the present state. Loading commits the sides, sets the generator to the START
 * state, and drives a RecordedMatch whose questions are answered from the file instead of by the
 * player. The result is kept only if its digest equals the file's; refusals travel as
 * SavedTestError up to loadTest, which turns them into a message.
 */
#include "core/savedtest/testreplay.h"

#include "core/game/programid.h"
#include "core/savedtest/recordedmatch.h"
#include "core/savedtest/statedigest.h"

#include <deque>

namespace tavelorn {

namespace {

// The player's answers as the file gives them, to the command now being played.
class FileAnswers final : public MatchDialogs {
public:
    // Replaces the whole queue. It is filled once per command, not per press, so with presses = 3
    // and two answers, the first question takes the first answer whichever press asks it.
    void script(const Command& command) { m_answers.assign(command.answers.begin(), command.answers.end()); }
    // Names the command, and the press of BOWL, in what is refused.
    void at(std::string where) { m_where = std::move(where); }

    int chooseBowler(const GameState& state) override
    {
        // bowler tells the two kinds of answer apart: 0 means OK/Cancel, so a 0 here, or a
        // non-zero value in confirm, shows the file out of step with the rules.
        const Answer answer = next("a bowler");
        if (answer.bowler == 0)
            throw SavedTestError(m_where + ": the rules ask for a bowler and the file answers "
                + (answer.ok ? "true" : "false"));
        if (answer.bowler == state.match.curbowler)
            throw SavedTestError(m_where + ": bowler " + std::to_string(answer.bowler)
                + " bowled the last over and cannot bowl again");
        return answer.bowler;
    }

    // Asks nothing, so it must not take an answer from the queue.
    void announceWeather(WeatherCause) override {}

    bool confirm(const std::string& text, const std::string&) override
    {
        const Answer answer = next("OK or Cancel to \"" + text + "\"");
        if (answer.bowler != 0)
            throw SavedTestError(m_where + ": the rules ask \"" + text + "\" and the file answers bowler "
                + std::to_string(answer.bowler));
        return answer.ok;
    }

    const std::string& where() const { return m_where; }

    void finish() const
    {
        if (!m_answers.empty())
            throw SavedTestError(m_where + ": the file gives more answers than the rules ask for");
    }

private:
    Answer next(const std::string& wanted)
    {
        if (m_answers.empty())
            throw SavedTestError(m_where + ": the rules ask for " + wanted + " and the file gives none");
        // Copied, not referenced, because pop_front destroys the element.
        const Answer answer = m_answers.front();
        m_answers.pop_front();
        return answer;
    }

    std::deque<Answer> m_answers;
    std::string m_where;
};

void play(RecordedMatch& match, CommandKind kind)
{
    switch (kind) {
    case CommandKind::Start:
        match.beginTest();
        break;
    case CommandKind::Bowl:
        match.bowl();
        break;
    case CommandKind::CloseInnings:
        match.closeInnings();
        break;
    case CommandKind::Declare:
        match.declare();
        break;
    case CommandKind::QuickPlay:
        match.quickPlay();
        break;
    // Tactic needs the command's value, which kind alone lacks, so replayed sets it before
    // reaching this function.
    case CommandKind::Tactic:
    case CommandKind::Scorecard:
        break;
    }
}

LoadedTest replayed(const SavedTest& saved)
{
    LoadedTest loaded{GameState{}, SeededRandom(saved.generator), {}};
    GameState& state = loaded.state;
    for (int side = 1; side <= kSides; ++side)
        commitStoredSide(saved.sides[static_cast<std::size_t>(side - 1)], side, state.sides);
    state.match.matchdays = saved.matchdays;

    FileAnswers answers;
    // The match works on loaded's own state and generator, which is why the digest further down
    // can be taken from them.
    RecordedMatch match(state, loaded.random, answers, &loaded.random);
    for (std::size_t i = 0; i < saved.commands.size(); ++i) {
        const Command& command = saved.commands[i];
        const std::string where
            = "command " + std::to_string(i + 1) + " (" + std::string(commandName(command.kind)) + ")";
        answers.script(command);
        answers.at(where);
        if (command.kind == CommandKind::Tactic) {
            match.setTactic(command.tactic);
            continue;
        }
        for (int press = 1; press <= command.presses; ++press) {
            if (command.presses > 1)
                answers.at(where + ", press " + std::to_string(press));
            // Asked before every press, since the press before may have changed what the rules
            // allow.
            if (!mayGive(state.match, command.kind))
                throw SavedTestError(answers.where() + ": the rules do not take it at that moment");
            play(match, command.kind);
        }
        // Drops the press number again, as leftover answers belong to the whole command.
        answers.at(where);
        answers.finish();
    }
    if (!match.log().generator)
        throw SavedTestError("the Test was never started (no \"start\" command)");
    // The generator's position counts too, so a replay that made a different number of draws is
    // refused even if the scores agree.
    if (stateDigest(state, loaded.random.state(), saved.version) != saved.digest)
        throw SavedTestError("the digest does not match the Test that its commands play");
    loaded.log = match.log();
    // The day comes from the file, so saving the loaded Test again keeps it.
    loaded.log.started = saved.started;
    return loaded;
}

} // namespace

std::optional<SavedTest> savedTest(
    const GameState& state, const TestLog& log, const std::optional<SeededRandom::State>& generatorNow)
{
    // Both states are needed: the one at START to replay from, the present one for the digest.
    if (!log.generator || !generatorNow)
        return std::nullopt;
    SavedTest saved;
    saved.program = kVersion;
    for (int side = 1; side <= kSides; ++side) {
        const std::optional<StoredSide> stored = storedSide(state.sides, side, state.added);
        if (!stored)
            return std::nullopt;
        saved.sides[static_cast<std::size_t>(side - 1)] = *stored;
    }
    saved.matchdays = state.match.matchdays;
    saved.generator = *log.generator;
    saved.started = log.started;
    saved.commands = log.commands;
    saved.digest = stateDigest(state, *generatorNow, saved.version);
    return saved;
}

LoadResult loadTest(std::string_view text)
{
    // Only SavedTestError becomes a message; other exceptions pass through to the caller.
    try {
        return {replayed(parsedSavedTest(text)), {}};
    } catch (const SavedTestError& error) {
        return {std::nullopt, error.what()};
    }
}

} // namespace tavelorn
