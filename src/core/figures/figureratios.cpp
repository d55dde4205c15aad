/*
 * Turns summed or single-innings figures into averages and rates through one shared division,
 * which gives no value for a zero divisor.
 */
#include "core/figures/figureratios.h"

namespace tavelorn {

namespace {

std::optional<double> ratio(std::uint64_t part, std::uint64_t whole, double scale = 1.0)
{
    if (whole == 0)
        return std::nullopt;
    // Scaling before dividing turns 45 runs off 60 balls at scale 100 into 4500 / 60 = 75.
    return scale * static_cast<double>(part) / static_cast<double>(whole);
}

std::uint64_t count(int figure)
{
    return static_cast<std::uint64_t>(figure);
}

} // namespace

std::optional<double> battingAverage(const BattingSums& b)
{
    // The subtraction is unsigned, so notOuts must not exceed innings; BattingSums::addInnings
    // keeps this by raising innings whenever it raises notOuts.
    return ratio(b.runs, b.innings - b.notOuts);
}

std::optional<double> strikeRate(const BattingSums& b)
{
    return ratio(b.runs, b.balls, 100.0);
}

std::optional<double> strikeRate(const BattingLine& b)
{
    return ratio(count(b.runs), count(b.balls), 100.0);
}

std::optional<double> bowlingAverage(const BowlingSums& w)
{
    return ratio(w.runs, w.wickets);
}

std::optional<double> bowlingAverage(const BowlingLine& w)
{
    return ratio(count(w.runs), count(w.wickets));
}

std::optional<double> economy(const BowlingSums& w)
{
    return ratio(w.runs, w.balls, kBallsPerOver);
}

// An open over's balls count as sixths of an over.
std::optional<double> economy(const BowlingLine& w)
{
    return ratio(count(w.runs), count(kBallsPerOver * w.overs + w.openBalls), kBallsPerOver);
}

} // namespace tavelorn
