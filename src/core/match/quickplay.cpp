#include "core/match/matchrules.h"

namespace tavelorn {

// Plays on by itself until the next wicket, the end of the innings, or the sixth ball of the
// tenth over after the one in progress. Overs closed meanwhile get their bowler automatically.
void MatchRules::quickPlay()
{
    MatchState& m = m_match;
    if (m.stage == Stage::BeforeStart || m.stage == Stage::TestOver)
        return;
    const int target = m.wickets + 1;
    if (target > kWickets)
        return;
    m.stopover = m.innovrs + kQuickPlayOvers;
    m.autoplay = true;
    while (m.stage == Stage::InPlay && !m.fowShown(target)
        && !(m.innovrs == m.stopover && m.innball == kBallsPerOver))
        bowl();
    m.autoplay = false;
}

} // namespace tavelorn
