#pragma once

#include "core/match/recordlist.h"

#include <cstddef>
#include <cstdint>

namespace tavelorn {

inline constexpr int kInnings = 4;
inline constexpr int kWickets = 10;
inline constexpr int kBallsPerOver = 6;
inline constexpr int kOversPerDay = 90;

enum class Tactic : std::uint8_t { Attacking = 1, Normal = 2, Defensive = 3 };

// What the commentary line says after the batsman's name.
enum class Outcome : std::uint8_t {
    None,
    NoRuns,
    Single,
    Double,
    Three,
    Four,
    Six,
    LegBye,
    NoBall,
    Bowled,
    Lbw,
    Caught
};

// A leg bye or a no-ball: its run is nobody's.
constexpr bool isExtra(Outcome outcome)
{
    return outcome == Outcome::LegBye || outcome == Outcome::NoBall;
}

// Bowled, lbw or caught.
constexpr bool isWicket(Outcome outcome)
{
    return outcome == Outcome::Bowled || outcome == Outcome::Lbw || outcome == Outcome::Caught;
}

enum class WeatherCause { Rain, BadLight };

// The stage of the Test; which controls the match screen shows follows from it.
enum class Stage : std::uint8_t {
    BeforeStart, // START shown; nothing of the Test set up
    InPlay,      // BOWL shown: an innings is being played
    InningsOver, // "END OF INNINGS" shown: all out, target passed or time up, not yet closed
    TestOver,    // "End of Test" and the result shown
};

enum class ResultKind : std::uint8_t { InningsWin, RunsWin, WicketsWin, Draw, Tie };

// How the Test ended; meaningful once the stage is TestOver, {} before.
struct MatchResult {
    ResultKind kind = ResultKind::Draw;
    int winner = 0; // the winning side, 1 or 2; 0 for a draw or a tie
    int margin = 0; // runs for a win by an innings or by runs, wickets in hand for a win by wickets

    bool operator==(const MatchResult&) const = default;
};

// One delivery bowled. Positions are those of the innings' sides: the batting side is the
// innings record's side, the fielding side the other one. 16 bytes.
struct DeliveryRecord {
    std::uint8_t innings = 0;        // innings 1..4
    std::uint8_t ball = 0;           // ball of the over, 1..6
    std::uint8_t bowler = 0;         // bowling position 1..5
    std::uint8_t striker = 0;        // batting position of the batsman facing
    std::uint8_t nonstriker = 0;     // batting position of the other batsman in
    Outcome outcome = Outcome::None; // what happened; LegBye and NoBall are the extras
    std::uint8_t runs = 0;           // runs of the delivery, 0..6; an extra is 1, to nobody's bat
    std::uint8_t catcher = 0;        // when caught, the catcher's batting position in the fielding side
    Tactic tactic = Tactic::Normal;  // the batting side's tactic for this delivery
    std::uint8_t wickets = 0;        // wickets of the innings after it
    std::uint16_t overs = 0;         // overs of the innings completed before it
    std::int32_t score = 0;          // runs of the innings after it, extras included

    bool operator==(const DeliveryRecord&) const = default;
};

// One over closed, by the press after its sixth ball. An over left unfinished when its innings
// ended is never closed and has no record. 12 bytes.
struct OverRecord {
    std::uint32_t deliveries = 0; // deliveries recorded before its close: its place in the order
    std::uint16_t number = 0;     // its number in the innings, from 1
    std::uint8_t innings = 0;     // innings 1..4
    std::uint8_t bowler = 0;      // bowling position 1..5
    std::uint8_t runs = 0;        // runs conceded in it, extras included
    std::uint8_t wickets = 0;     // wickets taken in it
    std::uint8_t day = 0;         // day of the match it was bowled on
    bool maiden = false;          // no run conceded

    bool operator==(const OverRecord&) const = default;
};

enum class EventKind : std::uint8_t {
    InningsBegun,  // an innings set up: `side` bats, `followOn` when it bats again at once
    Weather,       // rain or bad light (`cause`) at the close of an over ends the day's play
    Stumps,        // the close of a day's play; `day` is the day that ended
    Declaration,   // `side` declares; the innings closes at once (InningsClosed, Declared)
    InningsClosed, // play in the innings stops, for `end`
    Result,        // the Test is decided; the match state's result says how
};

// Why play in an innings stopped.
enum class InningsEnd : std::uint8_t { AllOut, TargetPassed, TimeUp, Declared };

// Something in a Test that is not a delivery. 16 bytes.
struct MatchEvent {
    std::uint32_t deliveries = 0; // deliveries recorded before it: its place in the order
    EventKind kind = EventKind::InningsBegun;
    std::uint8_t innings = 0; // the innings it belongs to, 1..4
    std::uint8_t side = 0;    // the side batting (InningsBegun) or declaring (Declaration); 0 else
    bool followOn = false;    // InningsBegun: the side that batted last bats again at once
    WeatherCause cause = WeatherCause::Rain; // Weather: what stopped play
    InningsEnd end = InningsEnd::AllOut;     // InningsClosed: why
    std::uint8_t day = 0;                    // day of the match it happened on; for Stumps the day that ended

    bool operator==(const MatchEvent&) const = default;
};

// The most that a Test of `matchdays` days can hold: ninety overs a day closed, each of six
// balls, and up to six balls of an unclosed over in each innings; one weather stoppage and one
// close of play a day at most, and three events an innings and the result.
constexpr std::size_t maxOvers(int matchdays)
{
    return static_cast<std::size_t>(matchdays) * kOversPerDay;
}
constexpr std::size_t maxDeliveries(int matchdays)
{
    return kBallsPerOver * (maxOvers(matchdays) + kInnings);
}
constexpr std::size_t maxEvents(int matchdays)
{
    return 2 * static_cast<std::size_t>(matchdays) + 3 * kInnings + 1;
}

// The Test in the order it was played, kept by the rules as numbers. Overs and events are
// placed among the deliveries by their count of deliveries before them; at an equal count the
// close of an over comes first, then the events in the order they happened.
struct MatchRecord {
    RecordList<DeliveryRecord> deliveries;
    RecordList<OverRecord> overs;
    RecordList<MatchEvent> events;

    // Room for the longest Test of the match length, taken once at START so that no press
    // of BOWL allocates.
    void reserveFor(int matchdays)
    {
        deliveries.reserve(maxDeliveries(matchdays));
        overs.reserve(maxOvers(matchdays));
        events.reserve(maxEvents(matchdays));
    }

    bool operator==(const MatchRecord&) const = default;
};

static_assert(sizeof(DeliveryRecord) == 16 && sizeof(OverRecord) == 12 && sizeof(MatchEvent) == 16);

} // namespace tavelorn
