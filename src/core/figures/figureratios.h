#pragma once

#include "core/figures/figuresums.h"
#include "core/figures/testfigures.h"

#include <optional>

namespace tavelorn {

// The figures that are ratios: none where the count below is nought (no innings out, no
// ball faced, no wicket, no ball bowled).

std::optional<double> battingAverage(const BattingSums& b);
std::optional<double> strikeRate(const BattingSums& b);
std::optional<double> strikeRate(const BattingLine& b);
std::optional<double> bowlingAverage(const BowlingSums& w);
std::optional<double> bowlingAverage(const BowlingLine& w);
std::optional<double> economy(const BowlingSums& w); // runs an over
std::optional<double> economy(const BowlingLine& w);

} // namespace tavelorn
