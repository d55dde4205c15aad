/*
 * Compares the figures that testFigures derives from a match state with the cards kept in that
 * state. figuresDisagreement reads the filed innings cards, while liveFiguresDisagreement reads
 * the cards of the innings in play, so it has to run before those are cleared. Both stop at the
 * first mismatch and return it as text, or an empty string.
 */
#include "figurescheck.h"

#include "core/figures/testfigures.h"

namespace tavelorn::testing {

namespace {

std::string where(int inn, const char* what, int who)
{
    return "innings " + std::to_string(inn) + ": " + what + " " + std::to_string(who);
}

} // namespace

std::string figuresDisagreement(const MatchState& m)
{
    const TestFigures figures = testFigures(m);
    for (int inn = 1; inn <= kInnings; ++inn) {
        const InningsRecord& card = m.innings[inn];
        if (!card.filed)
            continue;
        const InningsFigures& f = figures.innings[inn];
        if (f.side != card.side || f.total != card.inningstotal || f.wickets != card.fowcount)
            return where(inn, "side, total or wickets of side", card.side);
        for (int p = 1; p <= kBatsmen; ++p) {
            const BattingLine& b = f.bat[p];
            const CardStatus::Kind status = card.cardstatus[p].kind;
            // A batsman has been in exactly when his card has a status, and is out exactly when
            // that status is Bowled; the bowler is compared for those out alone.
            if (b.runs != card.cardbatruns[p] || b.in != (status != CardStatus::Kind::None)
                || b.out() != (status == CardStatus::Kind::Bowled)
                || (b.out() && b.bowler != card.cardstatus[p].bowler))
                return where(inn, "batsman", p);
        }
        for (int k = 1; k <= kBowlers; ++k) {
            const BowlingLine& w = f.bowl[k];
            if (w.overs != card.cardovers[k] || w.maidens != card.cardmaidens[k]
                || w.runs != card.cardbowlruns[k] || w.wickets != card.cardwickets[k])
                return where(inn, "bowler", k);
        }
        // Partnerships must account for the whole innings: their runs add up to the total, and
        // their balls to the balls of all the batsmen.
        int runs = 0;
        int balls = 0;
        for (int n = 1; n <= f.partnershipCount; ++n) {
            runs += f.partnerships[n].runs;
            balls += f.partnerships[n].balls;
        }
        int bowled = 0;
        for (int p = 1; p <= kBatsmen; ++p)
            bowled += f.bat[p].balls;
        if (runs != f.total || balls != bowled)
            return where(inn, "partnerships of side", card.side);
        // Wicket w must end partnership w, and the batsman who fell must be one of that pair.
        // f.wickets equals card.fowcount by now, so the card counts as many falls as this loop
        // reads.
        for (int w = 1; w <= f.wickets; ++w) {
            const WicketFall& fall = f.falls[w];
            const Partnership& ended = f.partnerships[w];
            if (fall.score != card.fowruns[w] || ended.wicket != w || !f.bat[fall.batsman].out()
                || (ended.first != fall.batsman && ended.second != fall.batsman))
                return where(inn, "fall of wicket", w);
        }
    }
    return {};
}

std::string liveFiguresDisagreement(const MatchState& m)
{
    const TestFigures figures = testFigures(m);
    const InningsFigures& f = figures.innings[m.inningsno];
    for (int p = 1; p <= kBatsmen; ++p) {
        // Balls are compared here batsman by batsman; figuresDisagreement checks them just as a
        // sum.
        if (f.bat[p].runs != m.batruns[p] || f.bat[p].balls != m.batballs[p])
            return where(m.inningsno, "batsman in play", p);
    }
    for (int k = 1; k <= kBowlers; ++k) {
        const BowlingLine& w = f.bowl[k];
        if (w.overs != m.bowlovrs[k] || w.maidens != m.bowlmdns[k] || w.runs != m.bowlruns[k]
            || w.wickets != m.bowlwkts[k])
            return where(m.inningsno, "bowler in play", k);
    }
    if (f.total != m.innruns || f.wickets != m.wickets)
        return where(m.inningsno, "score of side", m.batside);
    return {};
}

} // namespace tavelorn::testing
