/*
 * Writes one row for each recorded delivery, in record order, with names and wording from the
 * story helpers.
 */
#include "core/story/deliveriescsv.h"

#include "core/story/csvfield.h"
#include "core/story/storywords.h"

namespace tavelorn {

std::string deliveriesCsv(const GameState& state)
{
    std::string csv = "innings,over,ball,bowler,striker,non_striker,batter_runs,extra_runs,extra_kind,"
                      "wicket_kind,catcher,score,wickets\n";
    for (const DeliveryRecord& ball : state.match.record.deliveries) {
        // The ball's runs go wholly to one of the two run columns, so together they give its
        // total.
        const bool extra = isExtra(ball.outcome);
        // The order must match the header row above, since nothing else ties a value to its
        // column.
        const std::string fields[] = {
            std::to_string(ball.innings),
            std::to_string(ball.overs),
            std::to_string(ball.ball),
            csvField(bowlerName(state, ball)),
            csvField(strikerName(state, ball)),
            csvField(nonstrikerName(state, ball)),
            std::to_string(extra ? 0 : ball.runs),
            std::to_string(extra ? ball.runs : 0),
            extra ? outcomeWords(state, ball) : std::string(),
            wicketWords(wicketKind(state, ball)),
            csvField(catcherName(state, ball)),
            std::to_string(ball.score),
            std::to_string(ball.wickets),
        };
        // The comma precedes every field but the first, so no separator trails the row.
        for (std::size_t i = 0; i < std::size(fields); ++i)
            csv += (i == 0 ? "" : ",") + fields[i];
        csv += "\n";
    }
    return csv;
}

} // namespace tavelorn
