/*
 * Derives chart data from the match record without changing it or keeping state between calls. The
 * worm copies the running score stored with each delivery, while the Manhattan adds up runs and
 * wickets over by over. Axis rounding and the step to the next begun innings work independently of
 * both.
 */
#include "core/story/chartdata.h"

#include "core/story/storywords.h"

#include <array>
#include <cmath>

namespace tavelorn {

std::vector<WormLine> wormLines(const MatchState& match)
{
    std::vector<WormLine> lines;
    // Index into `lines` by innings number. An innings not begun keeps 0, so every delivery must
    // belong to a begun innings.
    std::array<int, kInnings + 1> lineOf{};
    for (int inn = 1; inn <= kInnings; ++inn) {
        if (!match.innings[inn].begun())
            continue;
        lineOf[inn] = static_cast<int>(lines.size());
        WormLine line;
        line.innings = inn;
        line.side = match.innings[inn].side;
        line.points.push_back({});
        lines.push_back(std::move(line));
    }
    for (const DeliveryRecord& ball : match.record.deliveries) {
        WormLine& line = lines[static_cast<std::size_t>(lineOf[ball.innings])];
        // Ball 3 after 12 overs lies at 12 + 3/6 = 12.5; without the cast integer division could
        // drop the fraction.
        const WormPoint point{ball.overs + ball.ball / static_cast<double>(kBallsPerOver), ball.score};
        line.points.push_back(point);
        if (isWicket(ball.outcome))
            line.falls.push_back(point);
        line.total = ball.score;
        line.wickets = ball.wickets;
    }
    return lines;
}

std::vector<OverColumn> manhattanColumns(const MatchState& match, int inn)
{
    std::vector<OverColumn> columns;
    for (const DeliveryRecord& ball : match.record.deliveries) {
        if (ball.innings != inn)
            continue;
        if (columns.size() <= ball.overs)
            columns.resize(ball.overs + 1u);
        OverColumn& column = columns[ball.overs];
        column.runs += ball.runs;
        column.wickets += isWicket(ball.outcome) ? 1 : 0;
    }
    return columns;
}

Axis roundAxis(double most, int maxTicks)
{
    const double reach = std::max(most, 1.0);
    // For `most` 130 and `maxTicks` 5, step 20 needs 7 ticks and 50 needs 3, giving a top of 150.
    // `maxTicks` must be at least 1, or no step is ever accepted.
    for (int power = 1;; power *= 10) {
        for (const int mantissa : {1, 2, 5}) {
            const int step = mantissa * power;
            const int ticks = static_cast<int>(std::ceil(reach / step));
            if (ticks <= maxTicks)
                return {ticks * step, step};
        }
    }
}

int nextInningsShown(const MatchState& match, int inn)
{
    for (int i = 1; i <= kInnings; ++i) {
        // After innings 4 comes (4 + 1 - 1) % 4 + 1 = 1. The last pass returns to `inn` itself, so
        // a sole begun innings follows itself.
        const int candidate = (inn + i - 1) % kInnings + 1;
        if (match.innings[candidate].begun())
            return candidate;
    }
    return 0;
}

} // namespace tavelorn
