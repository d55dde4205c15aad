#pragma once

#include "core/game/gamestate.h"

#include <array>
#include <cstdint>

namespace tavelorn {

// A batsman's innings: he went in when the wickets before him had fallen, whether or not he
// faced a ball; `out` is the ball that dismissed him, 0 while he is not out.
struct BattingLine {
    bool in = false;
    int runs = 0;
    int balls = 0;
    int fours = 0;
    int sixes = 0;
    Outcome howOut = Outcome::None; // Bowled, Lbw or Caught once out
    int bowler = 0;                 // the bowler who took his wicket
    int catcher = 0;                // when caught, the catcher's batting position

    bool out() const { return howOut != Outcome::None; }
    bool operator==(const BattingLine&) const = default;
};

// A bowler's innings: his closed overs and the balls of an over its end left open.
struct BowlingLine {
    int overs = 0;
    int openBalls = 0;
    int maidens = 0;
    int runs = 0; // extras included
    int wickets = 0;

    bool bowled() const { return overs > 0 || openBalls > 0; }
    bool operator==(const BowlingLine&) const = default;
};

// Two batsmen together, by batting position, from the fall of one wicket to the next.
struct Partnership {
    int first = 0; // the earlier in the order
    int second = 0;
    int runs = 0; // extras included
    int balls = 0;
    int wicket = 0; // the wicket that ended it, 1..10; 0 while unbroken

    bool operator==(const Partnership&) const = default;
};

// The fall of a wicket: the innings' score then, the batsman out and the ball of the over.
struct WicketFall {
    int score = 0;
    int batsman = 0;
    int over = 0; // the over it fell in, from 1
    int ball = 0; // its ball of the over, 1..6

    bool operator==(const WicketFall&) const = default;
};

// One innings' figures. Tables are indexed from 1, as the card's are.
struct InningsFigures {
    int side = 0; // the side batting; 0 while the innings has not begun
    int total = 0;
    int wickets = 0;
    std::array<BattingLine, kBatsmen + 1> bat{};
    std::array<BowlingLine, kBowlers + 1> bowl{};
    int partnershipCount = 0;
    std::array<Partnership, kWickets + 1> partnerships{}; // 1..partnershipCount
    std::array<WicketFall, kWickets + 1> falls{};         // 1..wickets

    bool operator==(const InningsFigures&) const = default;
};

// Every innings of a Test, as far as it has been played. Held by value, so that reading a
// Test's figures allocates nothing.
struct TestFigures {
    std::array<InningsFigures, kInnings + 1> innings{};

    bool operator==(const TestFigures&) const = default;
};

TestFigures testFigures(const MatchState& match);

} // namespace tavelorn
