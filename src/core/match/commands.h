#pragma once

#include "core/match/matchstate.h"

#include <string_view>

namespace tavelorn {

// The commands of the match screen that the stage of the Test governs, each named for the
// control or menu item that gives it.
enum class CommandKind {
    Start,        // START
    Bowl,         // BOWL
    CloseInnings, // a click on "END OF INNINGS"
    Declare,      // menu Declare
    QuickPlay,    // a click on "Fall of Wickets"
    Tactic,       // menu Tactics
    Scorecard,    // a click on "End of Test"
};

// Whether `command` does something at this moment of the Test. The rules ignore a command that
// may not be given; the match screen shows the controls of those that may, and "Fall of Wickets"
// from START on, doing nothing while no wicket is left to fall or the Test is over.
bool mayGive(const MatchState& match, CommandKind command);

// How the match screen names a command.
std::string_view commandName(CommandKind kind);

} // namespace tavelorn
