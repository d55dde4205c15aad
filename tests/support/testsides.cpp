/*
 * Builds a fresh GameState for tests, with one batting and one bowling average shared by both
 * sides, so expected names follow from the indices.
 */
#include "testsides.h"

#include <string>

namespace tavelorn::testing {

GameState testSides(int batavg, int bowlavg, int matchdays)
{
    GameState state;
    // Index 0 is a filler, since sides count from 1.
    const char* names[] = {"", "North", "South"};
    const char* initials[] = {"", "N", "S"};
    for (int s = 1; s <= kSides; ++s) {
        state.sides.sidename[s] = names[s];
        for (int p = 1; p <= kBatsmen; ++p) {
            state.sides.sidebat[s][p] = initials[s] + std::to_string(p);
            state.sides.sidebatavg[s][p] = batavg;
        }
        for (int k = 1; k <= kBowlers; ++k) {
            // Bowler 3 of side 2 becomes "S9".
            state.sides.sidebowl[s][k] = initials[s] + std::to_string(k + 6);
            state.sides.sidebowlavg[s][k] = bowlavg;
        }
    }
    state.match.matchdays = matchdays;
    return state;
}

} // namespace tavelorn::testing
