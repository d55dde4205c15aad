/*
 * Folds one innings' figures into running whole-number sums, and sums into larger sums.
 * addTestPlayers hands each filed innings to addInningsPlayers, which calls addInnings for the men
 * who took part; add merges totals already made. Ratios are not kept, since they cannot be added
 * up as counts can.
 */
#include "core/figures/figuresums.h"

#include "core/figures/testfigures.h"

namespace tavelorn {

// Each call counts an innings, so the caller must leave out a man who did not go in.
void BattingSums::addInnings(const BattingLine& line)
{
    const auto score = static_cast<std::uint64_t>(line.runs);
    const bool notOut = !line.out();
    innings += 1;
    notOuts += notOut ? 1 : 0;
    runs += score;
    balls += static_cast<std::uint64_t>(line.balls);
    fours += static_cast<std::uint64_t>(line.fours);
    sixes += static_cast<std::uint64_t>(line.sixes);
    fifties += score >= 50 && score < 100 ? 1 : 0;
    hundreds += score >= 100 ? 1 : 0;
    // Of two equal scores the one not out is the better.
    if (score > highest || (score == highest && notOut && !highestNotOut)) {
        highest = score;
        highestNotOut = notOut;
    }
}

void BattingSums::add(const BattingSums& other)
{
    // Empty sums hold 0 and out, which can never be better, so no test of other.innings is needed.
    const bool better = other.highest > highest || (other.highest == highest && other.highestNotOut);
    innings += other.innings;
    notOuts += other.notOuts;
    runs += other.runs;
    balls += other.balls;
    fours += other.fours;
    sixes += other.sixes;
    fifties += other.fifties;
    hundreds += other.hundreds;
    if (better) {
        highest = other.highest;
        highestNotOut = other.highestNotOut;
    }
}

void BowlingSums::addInnings(const BowlingLine& line)
{
    const auto r = static_cast<std::uint64_t>(line.runs);
    const auto w = static_cast<std::uint64_t>(line.wickets);
    // Decided before innings goes up, because a first innings is the best whatever its figures: 0
    // for 45 would otherwise lose to the initial 0 for 0.
    const bool best = innings == 0 || w > bestWickets || (w == bestWickets && r < bestRuns);
    innings += 1;
    overs += static_cast<std::uint64_t>(line.overs);
    balls += static_cast<std::uint64_t>(kBallsPerOver * line.overs + line.openBalls);
    maidens += static_cast<std::uint64_t>(line.maidens);
    runs += r;
    wickets += w;
    fiveWickets += w >= 5 ? 1 : 0;
    if (best) {
        bestWickets = w;
        bestRuns = r;
    }
}

void BowlingSums::add(const BowlingSums& other)
{
    // A bowler without an innings holds 0 for 0, which would wrongly beat 0 for 30, so empty sums
    // are ruled out first.
    const bool best = other.innings > 0
        && (innings == 0 || other.bestWickets > bestWickets
            || (other.bestWickets == bestWickets && other.bestRuns < bestRuns));
    innings += other.innings;
    overs += other.overs;
    balls += other.balls;
    maidens += other.maidens;
    runs += other.runs;
    wickets += other.wickets;
    fiveWickets += other.fiveWickets;
    if (best) {
        bestWickets = other.bestWickets;
        bestRuns = other.bestRuns;
    }
}

void TeamPlayers::add(const TeamPlayers& other)
{
    // Players are matched by position alone, so both totals must list the same men in the same
    // order.
    for (int p = 1; p <= kBatsmen; ++p)
        bat[p].add(other.bat[p]);
    for (int k = 1; k <= kBowlers; ++k)
        bowl[k].add(other.bowl[k]);
}

// A batsman went in when the wickets before him had fallen; a bowler bowled when he closed an
// over or bowled the innings' last ball.
void addInningsPlayers(const InningsFigures& f, TeamPlayers& batting, TeamPlayers& fielding)
{
    for (int p = 1; p <= kBatsmen; ++p) {
        if (f.bat[p].in)
            batting.bat[p].addInnings(f.bat[p]);
    }
    for (int k = 1; k <= kBowlers; ++k) {
        if (f.bowl[k].bowled())
            fielding.bowl[k].addInnings(f.bowl[k]);
    }
}

void addTestPlayers(const MatchState& m, TeamPlayers& first, TeamPlayers& second)
{
    const TestFigures figures = testFigures(m);
    const std::array<TeamPlayers*, kSides + 1> sides{nullptr, &first, &second};
    for (int inn = 1; inn <= kInnings; ++inn) {
        const InningsFigures& f = figures.innings[inn];
        // An innings still in play is left out here. A filed one must have side 1 or 2, as slot 0
        // holds a null pointer.
        if (m.innings[inn].filed)
            addInningsPlayers(f, *sides[f.side], *sides[otherSide(f.side)]);
    }
}

} // namespace tavelorn
