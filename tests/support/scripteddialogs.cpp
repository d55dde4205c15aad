/*
 * Stands in for the player's dialogs: each call is counted or logged, and bowlers and
 * confirmations are answered from the front of their queues.
 */
#include "scripteddialogs.h"

#include "core/game/gamestate.h"

namespace tavelorn::testing {

int ScriptedDialogs::chooseBowler(const GameState& state)
{
    ++bowlerRequests;
    if (bowlers.empty())
        return state.match.curbowler == 1 ? 2 : 1;
    const int k = bowlers.front();
    bowlers.pop_front();
    // The fault is noted, but the queued bowler is returned all the same.
    if (k == state.match.curbowler)
        faults.push_back("bowler " + std::to_string(k) + " bowled the last over and cannot bowl again");
    return k;
}

void ScriptedDialogs::announceWeather(WeatherCause cause)
{
    weather.push_back(cause);
}

bool ScriptedDialogs::confirm(const std::string& text, const std::string& title)
{
    questions.push_back({text, title});
    if (answers.empty()) {
        // With no answer queued, the question counts as refused.
        faults.push_back("unexpected question \"" + text + "\"");
        return false;
    }
    const bool answer = answers.front();
    answers.pop_front();
    return answer;
}

} // namespace tavelorn::testing
