#pragma once

#include "core/match/matchstate.h"

#include <string>

namespace tavelorn {

struct GameState;

// The rules' only way to the player. The match screen answers with the real modal dialogs;
// headless play and tests answer without a window.
class MatchDialogs {
public:
    virtual ~MatchDialogs() = default;

    // The bowling position (1..5) of the bowler picked for the next over; never `curbowler`.
    virtual int chooseBowler(const GameState& state) = 0;

    // Tells the player that rain or bad light has ended the day's play; returns once acknowledged.
    virtual void announceWeather(WeatherCause cause) = 0;

    // An OK/Cancel question; true for OK.
    virtual bool confirm(const std::string& text, const std::string& title) = 0;
};

// Exit, from either main window: true when confirmed.
inline bool confirmExit(MatchDialogs& dialogs)
{
    return dialogs.confirm("Exit TAVELORN?", "Exit");
}

} // namespace tavelorn
