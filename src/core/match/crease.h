#pragma once

#include "core/draws/randomsource.h"
#include "core/match/matchstate.h"
#include "core/match/packedball.h"

#include <cstddef>
#include <limits>
#include <utility>

// Stores into the state's tables and into the record could alias any field of the state, so a
// run of presses that kept the innings' figures in the state would reload them all at every
// ball. It holds them in a crease of locals instead, which stay in registers: the state gets
// them back when the run ends, and around a rare rule that reads the state (aside()). The
// members that the rare rules reach are always inlined, as a call would take the crease's
// address and keep the whole crease in memory.

namespace tavelorn {

// The innings in play as a run of presses holds it.
struct Crease {
    // The runs of the innings before this one and the target stay the same through a run of
    // presses: only the figures are taken up again after a rare rule.
    explicit Crease(MatchState& m)
    {
        earlierInnings = m.sidetotal[m.batside] - m.innruns;
        target
            = m.inningsdone == 3 ? m.sidetotal[m.bowlside] - earlierInnings : std::numeric_limits<int>::max();
        takeUp(m);
    }

    [[gnu::always_inline]] void takeUp(MatchState& m)
    {
        striker = static_cast<std::size_t>(m.striker);
        nonstriker = static_cast<std::size_t>(m.nonstriker);
        ball = PackedBall(DeliveryRecord{
            .innings = static_cast<std::uint8_t>(m.inningsno),
            .ball = static_cast<std::uint8_t>(m.innball),
            .bowler = static_cast<std::uint8_t>(m.curbowler),
            .striker = static_cast<std::uint8_t>(m.striker),
            .nonstriker = static_cast<std::uint8_t>(m.nonstriker),
            .tactic = m.tactic,
            .wickets = static_cast<std::uint8_t>(m.wickets),
            .overs = static_cast<std::uint16_t>(m.innovrs - 1),
            .score = m.innruns,
        });
        recorded = m.record.deliveries.size();
        startOver(m);
    }

    // After a ball recorded here, the commentary is that of its record.
    [[gnu::always_inline]] void handBack(MatchState& m) const
    {
        handBackRecord(m);
        m.innball = ball.ball();
        m.striker = static_cast<int>(striker);
        m.nonstriker = static_cast<int>(nonstriker);
        m.innruns = innruns();
        m.sidetotal[m.batside] = earlierInnings + innruns();
        m.batteamruns = m.sidetotal[m.batside];
        settleOver(m);
        if (m.record.deliveries.size() != recorded) {
            const DeliveryRecord& last = m.record.deliveries.back();
            m.wicketflag = false;
            m.commentary = {last.bowler, last.striker, last.outcome, 0};
        }
    }

    // A rare rule that reads or changes the state or draws from its source: the figures and the
    // reader's place go back before it, and are taken up again after it, with the commentary
    // as it then stands.
    template<class Rule> void aside(MatchState& m, RandomSource::Reader& random, const Rule& rule)
    {
        handBack(m);
        random.handBack();
        rule();
        random.takeUp();
        takeUp(m);
    }

    // The runs of the over so far, to its figures and its bowler's in the state: every run of an
    // innings, extras included, is one of its bowler's and of his over's.
    void settleOver(MatchState& m) const
    {
        m.overruns = innruns() - overStart;
        m.bowlruns[m.curbowler] = bowlerBefore + m.overruns;
    }

    // The over and the bowler in the state, from the runs as they stand.
    [[gnu::always_inline]] void startOver(MatchState& m)
    {
        overStart = innruns() - m.overruns;
        bowlerBefore = m.bowlruns[m.curbowler] - m.overruns;
        takeUpRecord(m);
    }

    // The place of the next delivery's record, with room for the rest of an over: no ball of it
    // then needs to look.
    [[gnu::always_inline]] void takeUpRecord(MatchState& m)
    {
        write = m.record.deliveries.lend(kBallsPerOver);
    }
    // The deliveries written here, to the state's record.
    void handBackRecord(MatchState& m) const { m.record.deliveries.written(write); }

    void writeRecord(PackedBall::Stroke stroke) { *write++ = ball.record(stroke); }

    void changeEnds()
    {
        ball.changeEnds(striker, nonstriker);
        std::swap(striker, nonstriker);
        std::swap(facing, other);
    }

    // Passing the other side's match total in the fourth innings.
    bool targetPassed() const { return innruns() > target; }

    // The runs of the innings: the score of the ball's record.
    int innruns() const { return ball.score(); }

    PackedBall ball;     // the record of the next ball, but for its stroke
    std::size_t striker; // batting positions, as the indices of the state's tables
    std::size_t nonstriker;
    double facing;         // M, the chance of a wicket, against the striker
    double other;          // and against the batsman at the other end
    int earlierInnings;    // the batting side's runs in its innings before this one
    int target;            // in the fourth innings the runs to pass in it; out of reach before
    int overStart;         // the runs of the innings before the over in progress
    int bowlerBefore;      // its bowler's runs before it
    std::size_t recorded;  // deliveries recorded when the commentary last stood
    DeliveryRecord* write; // where the next delivery is recorded
};

} // namespace tavelorn
