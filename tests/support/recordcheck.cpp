/*
 * Rebuilds the figures of each innings from the record and compares them with the cards. One pass
 * over the deliveries fills a Tally per innings, a pass over the closed overs adds overs and
 * maidens, the events are checked for order, and the tallies are then held against the cards. The
 * first disagreement is returned as text.
 */
#include "recordcheck.h"

#include <array>

namespace tavelorn::testing {

namespace {

// The figures of one innings as the record gives them.
struct Tally {
    int deliveries = 0;
    int runs = 0;
    int score = 0; // after the last delivery
    int extras = 0;
    int wickets = 0;
    // Players and wickets count from 1 in these arrays, so slot 0 stays unused.
    std::array<int, kWickets + 1> fow{};
    std::array<int, kBatsmen + 1> batruns{};
    std::array<int, kBowlers + 1> overs{};
    std::array<int, kBowlers + 1> maidens{};
    std::array<int, kBowlers + 1> bowlruns{};
    std::array<int, kBowlers + 1> bowlwickets{};
};

std::string inningsDisagreement(const InningsRecord& card, const Tally& t)
{
    if (t.runs != card.inningstotal || t.score != card.inningstotal)
        return "runs " + std::to_string(t.runs) + ", last score " + std::to_string(t.score) + ", total "
            + std::to_string(card.inningstotal);
    if (t.extras != card.inningsextras)
        return "extras";
    if (t.wickets != card.fowcount)
        return "wickets";
    // The wicket counts were found equal above, so the tally and the card list the same number of
    // falls.
    for (int w = 1; w <= t.wickets; ++w)
        if (t.fow[w] != card.fowruns[w])
            return "fall of wicket " + std::to_string(w);
    for (int p = 1; p <= kBatsmen; ++p)
        if (t.batruns[p] != card.cardbatruns[p])
            return "runs of batsman " + std::to_string(p);
    for (int k = 1; k <= kBowlers; ++k)
        if (t.overs[k] != card.cardovers[k] || t.maidens[k] != card.cardmaidens[k]
            || t.bowlruns[k] != card.cardbowlruns[k] || t.bowlwickets[k] != card.cardwickets[k])
            return "figures of bowler " + std::to_string(k);
    return {};
}

} // namespace

std::string recordDisagreement(const MatchState& m)
{
    const MatchRecord& record = m.record;
    std::array<Tally, kInnings + 1> tallies{};
    for (const DeliveryRecord& d : record.deliveries) {
        // The innings number is used as an index next, so it is checked first.
        if (d.innings < 1 || d.innings > kInnings || d.ball < 1 || d.ball > kBallsPerOver)
            return "a delivery out of place";
        Tally& t = tallies[d.innings];
        t.deliveries += 1;
        t.runs += d.runs;
        t.score = d.score;
        // Extras count in the total and against the bowler, but further down they go to extras and
        // not to the striker.
        t.bowlruns[d.bowler] += d.runs;
        if (isWicket(d.outcome)) {
            t.wickets += 1;
            t.bowlwickets[d.bowler] += 1;
            t.fow[t.wickets] = d.score;
        } else if (isExtra(d.outcome)) {
            t.extras += d.runs;
        } else {
            t.batruns[d.striker] += d.runs;
        }
        // The score must fit at each delivery, not just at the end: after 45, a delivery of 4 has
        // to record 49.
        if (d.wickets != t.wickets || d.score != t.runs)
            return "a delivery's score is not the sum of those before it";
    }

    // over.deliveries is how many deliveries the record held when the over closed, and may not
    // fall from one over to the next. It must be at least six, or the unsigned subtraction below
    // would wrap round.
    std::size_t counted = 0;
    for (const OverRecord& over : record.overs) {
        // A closed over is the six deliveries before its close, of its innings and number.
        if (over.deliveries < kBallsPerOver || over.deliveries < counted || over.innings < 1
            || over.innings > kInnings)
            return "an over out of place";
        counted = over.deliveries;
        int runs = 0;
        int wickets = 0;
        // An over closed at 12 deliveries covers elements 6 to 11.
        for (std::size_t i = over.deliveries - kBallsPerOver; i < over.deliveries; ++i) {
            const DeliveryRecord& d = record.deliveries[i];
            // d.overs runs one behind the over's number, so the deliveries of over 3 carry 2.
            if (d.innings != over.innings || d.overs + 1 != over.number || d.bowler != over.bowler)
                return "over " + std::to_string(over.number) + " is not its six deliveries";
            runs += d.runs;
            wickets += isWicket(d.outcome) ? 1 : 0;
        }
        // Extras are in runs too, so a single extra spoils a maiden.
        if (runs != over.runs || wickets != over.wickets || over.maiden != (runs == 0))
            return "over " + std::to_string(over.number) + " has other figures than its deliveries";
        Tally& t = tallies[over.innings];
        t.overs[over.bowler] += 1;
        t.maidens[over.bowler] += over.maiden ? 1 : 0;
    }

    int begun = 0;
    for (const MatchEvent& event : record.events) {
        // Equal is allowed: the event then follows the last delivery.
        if (event.deliveries > record.deliveries.size())
            return "an event after the last delivery";
        if (event.kind == EventKind::InningsBegun) {
            begun += 1;
            if (event.innings != begun || event.side != m.innings[begun].side)
                return "innings " + std::to_string(begun) + " begun out of turn";
        }
    }
    if (record.events.empty() || record.events.back().kind != EventKind::Result)
        return "the record does not end with the result";

    for (int inn = 1; inn <= kInnings; ++inn) {
        const InningsRecord& card = m.innings[inn];
        if (!card.begun())
            continue;
        if (const std::string why = inningsDisagreement(card, tallies[inn]); !why.empty())
            return "innings " + std::to_string(inn) + ": " + why;
    }
    return {};
}

} // namespace tavelorn::testing
