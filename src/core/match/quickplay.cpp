#include "core/match/matchrules.h"

#include "core/match/commands.h"

namespace tavelorn {

// Plays on by itself until the next wicket, the end of the innings, or the sixth ball of the
// tenth over after the one in progress. Overs closed meanwhile get their bowler automatically.
void MatchRules::quickPlay()
{
    MatchState& m = m_match;
    if (!mayGive(m, CommandKind::QuickPlay))
        return;
    const int target = m.wickets + 1;
    m.stopover = m.innovrs + kQuickPlayOvers;
    m.autoplay = true;
    while (m.stage == Stage::InPlay && !m.fowShown(target)
        && !(m.innovrs == m.stopover && m.innball == kBallsPerOver))
        bowl();
    m.autoplay = false;
}

} // namespace tavelorn
