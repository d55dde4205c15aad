#include "core/match/commands.h"

namespace tavelorn {

bool mayGive(const MatchState& match, CommandKind command)
{
    const Stage stage = match.stage;
    switch (command) {
    case CommandKind::Start:
        return stage == Stage::BeforeStart;
    case CommandKind::Bowl:
    case CommandKind::Declare:
        return stage == Stage::InPlay;
    case CommandKind::CloseInnings:
        return stage == Stage::InningsOver;
    // Quick play plays to the next wicket; with the innings over short of all out it bowls nothing.
    case CommandKind::QuickPlay:
        return (stage == Stage::InPlay || stage == Stage::InningsOver) && match.wickets < kWickets;
    // The tactic may be set at any time, before START and after the end of the Test included.
    case CommandKind::Tactic:
        return true;
    case CommandKind::Scorecard:
        return stage == Stage::TestOver;
    }
    return false;
}

std::string_view commandName(CommandKind kind)
{
    switch (kind) {
    case CommandKind::Start:
        return "START";
    case CommandKind::Bowl:
        return "BOWL";
    case CommandKind::CloseInnings:
        return "END OF INNINGS";
    case CommandKind::Declare:
        return "Declare";
    case CommandKind::QuickPlay:
        return "quick play";
    case CommandKind::Tactic:
        return "Tactics";
    case CommandKind::Scorecard:
        return "End of Test";
    }
    return "";
}

} // namespace tavelorn
