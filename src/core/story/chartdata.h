#pragma once

#include "core/game/gamestate.h"

#include <vector>

namespace tavelorn {

// A point of a worm: the overs bowled (a ball is a sixth of an over) and the innings' runs then.
struct WormPoint {
    double overs = 0;
    int runs = 0;

    bool operator==(const WormPoint&) const = default;
};

// One innings of the worm: its runs ball by ball from 0 at the start, and the points at which
// its wickets fell.
struct WormLine {
    int innings = 0;
    int side = 0; // the side batting
    int total = 0;
    int wickets = 0;
    std::vector<WormPoint> points;
    std::vector<WormPoint> falls;
};

// Every innings begun, in playing order.
std::vector<WormLine> wormLines(const MatchState& match);

// One over of a Manhattan: the runs scored off it and the wickets that fell in it. The last
// over of an innings may be unfinished.
struct OverColumn {
    int runs = 0;
    int wickets = 0;

    bool operator==(const OverColumn&) const = default;
};

// The overs of innings `inn` in order, the first over first.
std::vector<OverColumn> manhattanColumns(const MatchState& match, int inn);

// An axis from 0 whose ticks are round numbers (1, 2 or 5 times a power of ten apart), reaching
// at least `most`, with no more than `maxTicks` steps.
struct Axis {
    int top = 1;
    int step = 1;

    bool operator==(const Axis&) const = default;
};
Axis roundAxis(double most, int maxTicks);

// The innings after `inn` among those begun, round to the first: the Manhattan's cycle.
int nextInningsShown(const MatchState& match, int inn);

} // namespace tavelorn
