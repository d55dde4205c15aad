/*
 * Tests the match state rule by rule and returns the text of the first rule that fails. Rules on
 * stage, batsmen, ball and day come first, then the sums that tie batsmen, bowlers, innings and
 * side totals together. The sums are checked only while the Test is not over.
 */
#include "invariants.h"

#include <sstream>

namespace tavelorn::testing {

std::string brokenInvariant(const GameState& state)
{
    const MatchState& m = state.match;
    std::ostringstream why;
    // No batting side means the Test has not begun. Length and tactic may already be chosen, so
    // they are copied into a fresh state and everything else must equal its defaults.
    if (m.batside == 0) {
        MatchState empty;
        empty.matchdays = m.matchdays;
        empty.tactic = m.tactic;
        return m == empty ? "" : "state not empty before START";
    }
    if (m.stage == Stage::BeforeStart)
        why << "the Test has begun but the stage is before START";
    else if (m.bowlside != otherSide(m.batside))
        why << "bowlside " << m.bowlside << " is not the other side of " << m.batside;
    else if (m.striker == m.nonstriker || m.striker < 1 || m.striker > kBatsmen || m.nonstriker < 1
        || m.nonstriker > kBatsmen)
        why << "batsmen in are " << m.striker << " and " << m.nonstriker;
    else if (m.wickets < 0 || m.wickets > kWickets)
        why << "wickets " << m.wickets;
    else if (m.innball < 0 || m.innball > kBallsPerOver)
        why << "innball " << m.innball;
    else if (m.dayover < 1 || m.dayover > kOversPerDay || m.daynbr < 1 || m.daynbr > m.matchdays + 1)
        why << "day " << m.daynbr << " over " << m.dayover;
    // Leaving here keeps striker and nonstriker within the rows before they index batstat below.
    if (!why.str().empty())
        return why.str();

    const bool inningsInPlay = m.stage != Stage::TestOver;
    int batRuns = 0;
    int bats = 0;
    int outs = 0;
    for (int p = 1; p <= kBatsmen; ++p) {
        batRuns += m.batruns[p];
        bats += m.batstat[p] == BatStat::Bat;
        outs += m.batstat[p] == BatStat::Out;
        if (m.batruns[p] < 0 || m.batballs[p] < 0)
            return "negative figures for batsman " + std::to_string(p);
    }
    if (inningsInPlay) {
        // In the third innings, for example, exactly two must be done.
        const int inn = m.inningsno;
        if (inn < 1 || inn > kInnings || m.inningsdone != inn - 1)
            return "innings " + std::to_string(inn) + " with " + std::to_string(m.inningsdone) + " done";
        if (m.innruns != batRuns + m.innings[inn].inningsextras)
            return "innruns " + std::to_string(m.innruns) + " is not the batsmen's runs plus extras";
        // Adds up the batting side's earlier innings only; the current one enters through innruns.
        // With 250 filed and 40 now, the side's total must be 290.
        int filed = 0;
        for (int i = 1; i < inn; ++i)
            if (m.innings[i].side == m.batside)
                filed += m.innings[i].inningstotal;
        if (m.sidetotal[m.batside] != filed + m.innruns)
            return "sidetotal of the batting side is not the sum of its innings";
        if (m.batteamruns != m.sidetotal[m.batside])
            return "batteamruns differs from the batting side's total";
        // After the last wicket the striker's row no longer shows BAT, which leaves the
        // nonstriker's as the only one.
        const bool allOut = m.wickets == kWickets;
        if (bats != (allOut ? 1 : 2) || m.batstat[m.nonstriker] != BatStat::Bat
            || (!allOut && m.batstat[m.striker] != BatStat::Bat))
            return "the batsmen in are not the two rows showing BAT";
        if (outs != m.wickets)
            return "wickets differ from the rows showing OUT";
        if (m.curbowler < 1 || m.curbowler > kBowlers || m.curbowler == m.prevbowler)
            return "bowler " + std::to_string(m.curbowler) + " after " + std::to_string(m.prevbowler);
        // Extras count against the bowlers too: 200 off the bat and 10 extras need 210 here.
        int bowlRuns = 0;
        for (int k = 1; k <= kBowlers; ++k)
            bowlRuns += m.bowlruns[k];
        if (bowlRuns != m.innruns)
            return "the bowlers' runs differ from the innings runs";
        // Until an innings has its first ball, the last delivery belongs to the innings before and
        // is not compared.
        const auto& deliveries = m.record.deliveries;
        if (!deliveries.empty() && deliveries.back().innings == inn
            && (deliveries.back().score != m.innruns || deliveries.back().wickets != m.wickets))
            return "the last delivery recorded is not the innings score";
    }
    return {};
}

} // namespace tavelorn::testing
