/*
 * Runs each command of the match and logs it so that the Test can be played again. A command that
 * goes through run() is checked with mayGive(), logged and then handed to the rules, and whatever
 * the rules ask meanwhile comes back through RecordingDialogs into that command's own answers. A
 * change of tactic is logged without going through the rules, and a confirmed newTest() empties
 * the log.
 */
#include "core/savedtest/recordedmatch.h"

#include <utility>

namespace tavelorn {

int RecordedMatch::RecordingDialogs::chooseBowler(const GameState& state)
{
    const int k = m_dialogs.chooseBowler(state);
    if (answers)
        answers->push_back({k, false});
    return k;
}

void RecordedMatch::RecordingDialogs::announceWeather(WeatherCause cause)
{
    m_dialogs.announceWeather(cause);
}

bool RecordedMatch::RecordingDialogs::confirm(const std::string& text, const std::string& title)
{
    const bool ok = m_dialogs.confirm(text, title);
    if (answers)
        answers->push_back({0, ok});
    return ok;
}

RecordedMatch::RecordedMatch(
    GameState& state, RandomSource& random, MatchDialogs& dialogs, const SeededRandom* generator, TestLog log)
    : m_state(state),
      m_generator(generator),
      m_log(std::move(log)),
      m_recording(dialogs),
      m_rules(state, random, m_recording)
{
}

// Presses of BOWL in a row are kept as one command with their count.
void RecordedMatch::run(CommandKind kind, void (MatchRules::*rule)())
{
    if (!mayGive(m_state.match, kind))
        return;
    std::vector<Command>& commands = m_log.commands;
    // A further press joins the last command, so its answers follow the earlier ones in the same
    // list, in the order they were asked. Another command in between, a change of tactic too,
    // starts a new count.
    if (kind == CommandKind::Bowl && !commands.empty() && commands.back().kind == kind)
        ++commands.back().presses;
    else
        commands.push_back({kind, 1, Tactic::Normal, {}});
    // Before the rules draw: the opening bowler's question may come from a player who draws.
    if (kind == CommandKind::Start && m_generator)
        m_log.generator = m_generator->state();
    if (kind == CommandKind::Start)
        m_log.started = m_today;
    // The pointer reaches into the vector's last element, so nothing may be added to the log's
    // commands until the rule has returned and the pointer is cleared.
    m_recording.answers = &commands.back().answers;
    (m_rules.*rule)();
    m_recording.answers = nullptr;
}

void RecordedMatch::beginTest()
{
    run(CommandKind::Start, &MatchRules::beginTest);
}

void RecordedMatch::bowl()
{
    run(CommandKind::Bowl, &MatchRules::bowl);
}

void RecordedMatch::closeInnings()
{
    run(CommandKind::CloseInnings, &MatchRules::closeInnings);
}

void RecordedMatch::declare()
{
    run(CommandKind::Declare, &MatchRules::declare);
}

void RecordedMatch::quickPlay()
{
    run(CommandKind::QuickPlay, &MatchRules::quickPlay);
}

// The tactic governs every delivery that follows, so only a change is kept.
void RecordedMatch::setTactic(Tactic tactic)
{
    if (tactic == m_state.match.tactic)
        return;
    m_log.commands.push_back({CommandKind::Tactic, 1, tactic, {}});
    m_state.match.tactic = tactic;
}

bool RecordedMatch::newTest()
{
    if (!m_rules.newTest())
        return false;
    m_log = {};
    return true;
}

bool RecordedMatch::exitGame()
{
    return m_rules.exitGame();
}

std::optional<SeededRandom::State> RecordedMatch::generatorNow() const
{
    if (!m_generator)
        return std::nullopt;
    return m_generator->state();
}

} // namespace tavelorn
