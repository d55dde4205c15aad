/*
 * Returns an empty text whatever match it is given; the state is not read.
 */
#include "scorecard/scorecardtext.h"

namespace tavelorn {

std::string printedScorecardText(const GameState&)
{
    return {};
}

} // namespace tavelorn
