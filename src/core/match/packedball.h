#pragma once

#include "core/match/matchrecord.h"

#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>

namespace tavelorn {

// The record of the ball about to be bowled, as a run of presses keeps it: the record's two
// 64-bit words, read and changed by the names of its fields. The compiler would otherwise build
// a record a byte at a time at every ball; this way the fields that stay the same through an
// over are put together once, and a ball is recorded with two stores. A field's place in the
// words is its offset in the record; nothing outside this class knows it.
class PackedBall {
public:
    // A stroke's outcome and runs, as the record of its ball gets them.
    struct Stroke {
        std::uint64_t bits = 0;
    };
    // Runs as the innings' score gets them.
    struct Runs {
        std::uint64_t bits = 0;
    };

    PackedBall() = default;
    // The fields of `before` but for its stroke.
    explicit PackedBall(const DeliveryRecord& before)
        : m_first(inFirst(kInningsAt, before.innings) | inFirst(kBallAt, before.ball)
            | inFirst(kBowlerAt, before.bowler) | inFirst(kStrikerAt, before.striker)
            | inFirst(kNonstrikerAt, before.nonstriker)),
          m_second(inSecond(kTacticAt, static_cast<std::uint64_t>(before.tactic))
              | inSecond(kWicketsAt, before.wickets) | inSecond(kOversAt, before.overs)
              | inSecond(kScoreAt, static_cast<std::uint32_t>(before.score)))
    {
    }

    static constexpr Stroke stroke(Outcome outcome, int runs)
    {
        return {inFirst(kOutcomeAt, static_cast<std::uint64_t>(outcome))
            | inFirst(kRunsAt, static_cast<std::uint64_t>(runs))};
    }
    static constexpr Runs scoring(int runs) { return {inSecond(kScoreAt, static_cast<std::uint64_t>(runs))}; }
    // The least score above `runs`, for reaches(); none for a negative `runs`.
    static constexpr Runs above(int runs)
    {
        return runs < 0 ? Runs{} : Runs{inSecond(kScoreAt, static_cast<std::uint64_t>(runs) + 1)};
    }

    // The ball of the over bowled last, 0 before its first.
    int ball() const { return static_cast<int>(byteAt(kBallAt)); }
    void setBall(int ball) { setByte(kBallAt, static_cast<std::uint64_t>(ball)); }
    void nextBall() { m_first += inFirst(kBallAt, 1); }
    // Past the sixth ball: the over is to be closed. The word's two low bytes are the ball over
    // the innings, compared whole: the innings cannot carry into the ball.
    bool overBowled() const
    {
        static_assert(kInningsAt + 1 == kBallAt);
        return static_cast<std::uint16_t>(m_first) > inFirst(kBallAt, kBallsPerOver + 1) - 1;
    }

    void setBowler(int bowler) { setByte(kBowlerAt, static_cast<std::uint64_t>(bowler)); }
    // One more over of the innings is behind the ball.
    void nextOver() { m_second += inSecond(kOversAt, 1); }

    // The batsmen, at `striker` and `nonstriker` as they stand, change ends.
    void changeEnds(std::size_t striker, std::size_t nonstriker)
    {
        const std::uint64_t both = striker ^ nonstriker;
        m_first ^= inFirst(kStrikerAt, both) | inFirst(kNonstrikerAt, both);
    }

    // The runs of the innings after the ball.
    int score() const { return static_cast<int>(m_second >> kScoreShift); }
    void addScore(Runs runs) { m_second += runs.bits; }
    // The score has reached `mark`, an above(): the score fills the top of the word, so the word
    // is compared whole.
    bool reaches(Runs mark) const { return m_second >= mark.bits; }

    DeliveryRecord record(Stroke stroke) const
    {
        return std::bit_cast<DeliveryRecord>(Words{m_first | stroke.bits, m_second});
    }

private:
    static_assert(std::endian::native == std::endian::little);
    using Words = std::array<std::uint64_t, 2>;
    static_assert(sizeof(Words) == sizeof(DeliveryRecord));

    static constexpr std::size_t kInningsAt = offsetof(DeliveryRecord, innings);
    static constexpr std::size_t kBallAt = offsetof(DeliveryRecord, ball);
    static constexpr std::size_t kBowlerAt = offsetof(DeliveryRecord, bowler);
    static constexpr std::size_t kStrikerAt = offsetof(DeliveryRecord, striker);
    static constexpr std::size_t kNonstrikerAt = offsetof(DeliveryRecord, nonstriker);
    static constexpr std::size_t kOutcomeAt = offsetof(DeliveryRecord, outcome);
    static constexpr std::size_t kRunsAt = offsetof(DeliveryRecord, runs);
    static constexpr std::size_t kTacticAt = offsetof(DeliveryRecord, tactic);
    static constexpr std::size_t kWicketsAt = offsetof(DeliveryRecord, wickets);
    static constexpr std::size_t kOversAt = offsetof(DeliveryRecord, overs);
    static constexpr std::size_t kScoreAt = offsetof(DeliveryRecord, score);
    static_assert(offsetof(DeliveryRecord, catcher) < 8 && offsetof(DeliveryRecord, tactic) >= 8);
    static_assert(kScoreAt + sizeof(DeliveryRecord::score) == sizeof(DeliveryRecord));
    static constexpr unsigned kScoreShift = 8 * (kScoreAt - 8);

    // `value` where the field at `offset` sits in the first word, or in the second.
    static constexpr std::uint64_t inFirst(std::size_t offset, std::uint64_t value)
    {
        return value << (8 * offset);
    }
    static constexpr std::uint64_t inSecond(std::size_t offset, std::uint64_t value)
    {
        return value << (8 * (offset - 8));
    }
    // The one-byte field of the first word at `offset`, read and set.
    std::uint64_t byteAt(std::size_t offset) const { return (m_first >> (8 * offset)) & 0xff; }
    void setByte(std::size_t offset, std::uint64_t value)
    {
        m_first = (m_first & ~inFirst(offset, 0xff)) | inFirst(offset, value);
    }

    std::uint64_t m_first = 0;  // innings, ball, bowler, batsmen; the stroke's outcome and runs
    std::uint64_t m_second = 0; // tactic, wickets, overs before this one, score
};

} // namespace tavelorn
