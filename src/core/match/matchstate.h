#pragma once

#include "core/match/matchrecord.h"
#include "core/teams/sidetables.h"

#include <array>
#include <string>

namespace tavelorn {

// "NO LIMIT": a match length no Test can reach.
inline constexpr int kNoLimitDays = 99;
// How every file the programs write spells that length; they read 99 too, as older files hold it.
inline constexpr char kNoLimitWord[] = "unlimited";

// The side that is not `side`; the sides are numbered 1 to kSides.
constexpr int otherSide(int side)
{
    return kSides + 1 - side;
}

// A batsman's mark on the card: not yet in, in ("BAT", white) or out ("OUT", black).
enum class BatStat { None, Bat, Out };

// The one-line commentary, held as positions so that a delivery makes no text; the words are
// made when the screen shows them. All empty when `outcome` is None.
struct Commentary {
    int bowler = 0;  // bowlplay: bowling position
    int batsman = 0; // batplay: batting position
    Outcome outcome = Outcome::None;
    int catcher = 0; // runsplay after "c ": batting position in the fielding side

    bool operator==(const Commentary&) const = default;
};

// A batsman's status on the card of an innings: "b " and the bowler, "NOT OUT", or empty.
struct CardStatus {
    enum class Kind { None, Bowled, NotOut } kind = Kind::None;
    int bowler = 0;

    bool operator==(const CardStatus&) const = default;
};

// The first part of a dismissal on the card: "c " and the catcher, "lbw", or empty.
struct CardHowOut {
    enum class Kind { None, Lbw, Caught } kind = Kind::None;
    int catcher = 0;

    bool operator==(const CardHowOut&) const = default;
};

// The record of one innings as the scorecard prints it, held as numbers and positions; the card
// makes the words when it is shown.
struct InningsRecord {
    int side = 0;                            // the side batting; 0 while the innings has not been set up
    std::array<int, kWickets + 1> fowruns{}; // the score at each wicket, 1..fowcount
    int fowcount = 0;
    int inningsextras = 0;
    bool declared = false; // inningsnote " (DECLARED)"
    std::array<CardStatus, kBatsmen + 1> cardstatus{};
    std::array<CardHowOut, kBatsmen + 1> cardhowout{};

    // Filed when the innings is changed; blank on the card before. The names on its cards are
    // those of `side` and of the side that bowled at it, so only the figures are copied, as
    // numbers, and the card writes them as their digits.
    bool filed = false;
    int inningstotal = 0;
    std::array<int, kBatsmen + 1> cardbatruns{};
    std::array<int, kBowlers + 1> cardovers{};
    std::array<int, kBowlers + 1> cardmaidens{};
    std::array<int, kBowlers + 1> cardbowlruns{};
    std::array<int, kBowlers + 1> cardwickets{};

    bool begun() const { return side != 0; } // inningsfow reads "FOW: " once set up, "" before
    bool operator==(const InningsRecord&) const = default;
};

// The Test in progress. Tables are indexed from 1; entry 0 is never written.
struct MatchState {
    // The match.
    int batside = 0;
    int bowlside = 0;
    std::array<int, kSides + 1> sidetotal{};
    int inningsno = 0;
    int inningsdone = 0;
    int matchdays = 5;
    int daynbr = 0;
    int dayover = 0;
    Tactic tactic = Tactic::Normal;
    Stage stage = Stage::BeforeStart;
    MatchResult result;

    // The innings in progress.
    int striker = 0;
    int nonstriker = 0;
    int curbowler = 0;
    int prevbowler = 0;
    int wickets = 0;
    std::array<int, kBatsmen + 1> curbatavg{};
    std::array<int, kBowlers + 1> curbowlavg{};
    int innruns = 0;
    int innovrs = 0;
    int innball = 0;
    int overruns = 0;
    int overwickets = 0; // wickets taken in the over in progress
    std::string batteamname;
    std::string bowlteamname;
    int batteamruns = 0;
    int bowlteamruns = 0;
    std::array<int, kWickets + 1> fow{}; // fow(w) is shown once w wickets have fallen

    // The batting card.
    std::array<std::string, kBatsmen + 1> Batname{};
    std::array<int, kBatsmen + 1> batruns{};
    std::array<int, kBatsmen + 1> batballs{};
    std::array<BatStat, kBatsmen + 1> batstat{};

    // The bowling card.
    std::array<std::string, kBowlers + 1> bowlname{};
    std::array<int, kBowlers + 1> bowlovrs{};
    std::array<int, kBowlers + 1> bowlmdns{};
    std::array<int, kBowlers + 1> bowlruns{};
    std::array<int, kBowlers + 1> bowlwkts{};

    // The delivery in progress.
    bool wicketflag = false;
    Commentary commentary;

    // Control of play.
    bool bowlerchosen = false;
    bool autoplay = false;
    int stopover = 0;
    int weatherdraw = 0;

    std::array<InningsRecord, kInnings + 1> innings{};
    MatchRecord record;

    bool fowShown(int w) const { return w >= 1 && w <= wickets; }
    // Every day of the match has been played: stumps on the last day.
    bool timeUp() const { return daynbr > matchdays; }
    bool operator==(const MatchState&) const = default;
};

// The side batting in innings `inn`, and the side in the field; 0 before the innings is set up.
inline int battingSide(const MatchState& match, int inn)
{
    return match.innings[inn].side;
}

inline int fieldingSide(const MatchState& match, int inn)
{
    const int side = battingSide(match, inn);
    return side == 0 ? 0 : otherSide(side);
}

} // namespace tavelorn
