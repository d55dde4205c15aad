#pragma once

#include "core/draws/randomsource.h"
#include "core/match/matchstate.h"

#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <utility>

// The figures of the innings in play that every ball of a run of presses reads and changes,
// held in locals. Stores into the state's tables and into the record could alias any field of
// the state, so with the figures in the state the compiler would reload them all at every ball;
// in a crease they stay in registers, and the state gets them back when the run ends or a rare
// rule that reads the state runs.

namespace tavelorn {

// What a tactic does to a delivery: the wicket factor f, and the range of the runs draw.
struct TacticPlay {
    double wicketFactor;
    double runsRange;
};

// Indexed by the tactic's value.
constexpr std::array<TacticPlay, 4> kTacticPlay{{
    {1.6, 50}, // not a tactic
    {1.0, 30}, // Tactic::Attacking
    {1.6, 50}, // Tactic::Normal
    {2.2, 75}, // Tactic::Defensive
}};

inline const TacticPlay& tacticPlay(Tactic tactic)
{
    return kTacticPlay[static_cast<std::size_t>(tactic)];
}

// A delivery's record is written as its two 64-bit words, put together with shifts: the
// compiler would otherwise build it a byte at a time. A field's place in them is its offset.
static_assert(std::endian::native == std::endian::little);
using RecordWords = std::array<std::uint64_t, 2>;
static_assert(sizeof(RecordWords) == sizeof(DeliveryRecord));

// `value` where the field at `offset` of the first word sits.
constexpr std::uint64_t inFirstWord(std::size_t offset, std::uint64_t value)
{
    return value << (8 * offset);
}
// The same for a field of the second word.
constexpr std::uint64_t inSecondWord(std::size_t offset, std::uint64_t value)
{
    return value << (8 * (offset - 8));
}

constexpr std::size_t kInningsAt = offsetof(DeliveryRecord, innings);
constexpr std::size_t kBallAt = offsetof(DeliveryRecord, ball);
constexpr std::size_t kBowlerAt = offsetof(DeliveryRecord, bowler);
constexpr std::size_t kScoreAt = offsetof(DeliveryRecord, score);
// The score fills the top of the second word: shifted down, that word is the innings' runs.
static_assert(kScoreAt + sizeof(DeliveryRecord::score) == sizeof(DeliveryRecord));
static_assert(offsetof(DeliveryRecord, catcher) < 8 && offsetof(DeliveryRecord, tactic) >= 8);

// The outcome and the runs of a delivery in the first word of its record.
constexpr std::uint64_t strokeBits(Outcome outcome, int runs)
{
    return inFirstWord(offsetof(DeliveryRecord, outcome), static_cast<std::uint64_t>(outcome))
        | inFirstWord(offsetof(DeliveryRecord, runs), static_cast<std::uint64_t>(runs));
}

// The innings in play as a run of presses holds it. The chance of a wicket against each batsman
// in, M, is worked out when the crease is taken up and at every new bowler, as neither the
// averages nor the tactic change from ball to ball; so are the words of the record that stay the
// same through an over. The members that the rare rules call are always inlined: a call would
// take the crease's address, and the whole crease would then be kept in memory.
struct Crease {
    explicit Crease(MatchState& m) { takeUp(m); }

    [[gnu::always_inline]] void takeUp(MatchState& m)
    {
        batsmen = inFirstWord(kBallAt, static_cast<std::uint64_t>(m.innball));
        striker = static_cast<std::size_t>(m.striker);
        nonstriker = static_cast<std::size_t>(m.nonstriker);
        innings = inSecondWord(kScoreAt, static_cast<std::uint32_t>(m.innruns));
        earlierInnings = m.sidetotal[m.batside] - m.innruns;
        target
            = m.inningsdone == 3 ? m.sidetotal[m.bowlside] - earlierInnings : std::numeric_limits<int>::max();
        startOver(m);
        runsRange = tacticPlay(m.tactic).runsRange;
        wicketFactor = tacticPlay(m.tactic).wicketFactor;
        commentaryStands(m);
        newBowler(m);
    }

    // After a ball recorded here, the commentary is that of its record.
    [[gnu::always_inline]] void handBack(MatchState& m) const
    {
        handBackRecord(m);
        m.innball = ball();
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

    // The commentary the state shows stands: a hand-back replaces it only after a ball recorded
    // from here on.
    [[gnu::always_inline]] void commentaryStands(const MatchState& m)
    {
        recorded = m.record.deliveries.size();
    }

    // What a wicket reads of the state: the batsmen and the score it falls at. The rest is handed
    // back only if the innings ends with it.
    void handBackBatsmen(MatchState& m) const
    {
        handBackRecord(m);
        m.striker = static_cast<int>(striker);
        m.nonstriker = static_cast<int>(nonstriker);
        m.innruns = innruns();
    }

    // A wicket has fallen on the state, with its ball recorded there: the next man in has the
    // strike, and one more wicket is down.
    [[gnu::always_inline]] void newBatsman(const MatchState& m)
    {
        striker = static_cast<std::size_t>(m.striker);
        commentaryStands(m);
        facing = m.curbatavg[striker] * wicketFactor + m.curbowlavg[m.curbowler] * wicketFactor;
        constexpr std::size_t strikerAt = offsetof(DeliveryRecord, striker);
        batsmen = (batsmen & ~inFirstWord(strikerAt, 0xff)) | inFirstWord(strikerAt, striker);
        innings += inSecondWord(offsetof(DeliveryRecord, wickets), 1);
    }

    // The runs of the over so far, to its figures and its bowler's in the state: every run of
    // an innings, extras included, is one of its bowler's and of his over's.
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

    // The place of the next delivery's record, with room for the rest of an over: no ball of
    // it then needs to look.
    [[gnu::always_inline]] void takeUpRecord(MatchState& m)
    {
        write = m.record.deliveries.room(kBallsPerOver);
    }
    // The deliveries written here, to the state's record.
    void handBackRecord(MatchState& m) const { m.record.deliveries.written(write); }

    // The ball just bowled, to the record.
    void writeRecord(std::uint64_t strokeBits) { *write++ = record(strokeBits); }
    void setLastOutcome(Outcome outcome) { write[-1].outcome = outcome; }

    // The bowler of the over in the state has changed, or the batsmen have.
    [[gnu::always_inline]] void newBowler(const MatchState& m)
    {
        setChances(m);
        setBatsmen(inFirstWord(kInningsAt, static_cast<std::uint64_t>(m.inningsno))
            | inFirstWord(kBowlerAt, static_cast<std::uint64_t>(m.curbowler)));
        innings = (innings & inSecondWord(kScoreAt, 0xffffffff))
            | inSecondWord(offsetof(DeliveryRecord, tactic), static_cast<std::uint64_t>(m.tactic))
            | inSecondWord(offsetof(DeliveryRecord, wickets), static_cast<std::uint64_t>(m.wickets))
            | inSecondWord(offsetof(DeliveryRecord, overs), static_cast<std::uint64_t>(m.innovrs - 1));
    }

    // The close of an over, once the batsmen have changed ends: the bowler in the state has the
    // next one, and one more over of the innings is behind the record. Only those change in its
    // words.
    [[gnu::always_inline]] void nextOver(const MatchState& m)
    {
        setChances(m);
        setBatsmen((batsmen & inFirstWord(kInningsAt, 0xff))
            | inFirstWord(kBowlerAt, static_cast<std::uint64_t>(m.curbowler)));
        innings += inSecondWord(offsetof(DeliveryRecord, overs), 1);
    }

    // The ball of the over bowled last, 0 before its first. It is held only in the record's word,
    // so that one register fewer must last through the loop.
    int ball() const { return static_cast<int>((batsmen >> (8 * kBallAt)) & 0xff); }

    void nextBall() { batsmen += inFirstWord(kBallAt, 1); }

    // Past the sixth ball: the over is to be closed. Read as the word's two low bytes, the ball
    // over the innings, one compare with no shift: the innings's byte cannot carry into the ball's.
    bool overBowled() const
    {
        static_assert(kInningsAt + 1 == kBallAt);
        return static_cast<std::uint16_t>(batsmen) > inFirstWord(kBallAt, kBallsPerOver + 1) - 1;
    }

    void setBall(int b)
    {
        batsmen
            = (batsmen & ~inFirstWord(kBallAt, 0xff)) | inFirstWord(kBallAt, static_cast<std::uint64_t>(b));
    }

    void changeEnds()
    {
        swapEnds();
        // The two batsmen's places in the record's word trade their contents.
        const std::uint64_t both = striker ^ nonstriker;
        batsmen ^= inFirstWord(offsetof(DeliveryRecord, striker), both)
            | inFirstWord(offsetof(DeliveryRecord, nonstriker), both);
    }

    // The batsmen change ends at the close of an over, where nextOver puts the record's words
    // together afterwards.
    void swapEnds()
    {
        std::swap(striker, nonstriker);
        std::swap(facing, other);
    }

    // Out when Int(u x M) is 3 or 5: a better batsman, a weaker bowler and a more defensive
    // tactic all make M larger and a wicket rarer; with M of 3 or less no wicket can fall.
    bool wicketFalls(double u) const
    {
        const int n = intOf(u, facing);
        return n == 3 || n == 5;
    }

    // Passing the other side's match total in the fourth innings.
    bool targetPassed() const { return innruns() > target; }

    // The runs of the innings, held only as the score in the record's second word, so that one
    // register fewer must last through the loop.
    int innruns() const { return static_cast<int>(innings >> (8 * (kScoreAt - 8))); }
    static constexpr std::uint64_t scoreWord(int runs)
    {
        return inSecondWord(kScoreAt, static_cast<std::uint64_t>(runs));
    }
    void addScore(std::uint64_t word) { innings += word; }

    // The least second word of a record whose score is above `runs`, and whether the word as it
    // stands has reached such a word: the score is compared with no shift.
    static std::uint64_t wordAbove(int runs)
    {
        return runs < 0 ? 0 : inSecondWord(kScoreAt, static_cast<std::uint64_t>(runs) + 1);
    }
    bool reaches(std::uint64_t word) const { return innings >= word; }

    // The record of the ball just bowled, with the runs of the innings after it.
    DeliveryRecord record(std::uint64_t strokeBits) const
    {
        return std::bit_cast<DeliveryRecord>(RecordWords{batsmen | strokeBits, innings});
    }

    std::size_t striker; // batting positions, as the indices of the state's tables
    std::size_t nonstriker;
    int earlierInnings; // the batting side's runs in its innings before this one
    int target;         // in the fourth innings the runs to pass in it; out of reach before
    int overStart;      // the runs of the innings before the over in progress
    int bowlerBefore;   // its bowler's runs before it
    double runsRange;
    double wicketFactor;   // f
    double facing;         // M against the striker
    double other;          // M against the batsman at the other end
    std::size_t recorded;  // deliveries recorded when the commentary last stood
    DeliveryRecord* write; // where the next delivery is recorded

private:
    // M = bat x f + bowl x f against each batsman in, with the bowler in the state.
    [[gnu::always_inline]] void setChances(const MatchState& m)
    {
        const double f = wicketFactor;
        const double bowlerChance = m.curbowlavg[m.curbowler] * f;
        facing = m.curbatavg[striker] * f + bowlerChance;
        other = m.curbatavg[nonstriker] * f + bowlerChance;
    }

    // The record's first word before the ball is bowled: the innings and the bowler of the over
    // as in `over`, with the ball as it stands and the batsmen.
    void setBatsmen(std::uint64_t over)
    {
        batsmen = over | (batsmen & inFirstWord(kBallAt, 0xff))
            | inFirstWord(offsetof(DeliveryRecord, striker), striker)
            | inFirstWord(offsetof(DeliveryRecord, nonstriker), nonstriker);
    }

    // The words of the record that stay the same through a ball: the innings, the ball, the bowler
    // and the batsmen; the tactic, the wickets down, the overs before this one and the score.
    std::uint64_t innings;
    std::uint64_t batsmen;
};

} // namespace tavelorn
