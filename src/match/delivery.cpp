#include "match/matchrules.h"

#include "match/randomsource.h"

#include <algorithm>
#include <array>

// A delivery is the one path that runs millions of times in the simulator. Every rule in it that
// turns on a random draw (the tactic's figures, the stroke) reads a table instead of branching,
// as a branch on a random draw is mispredicted only once the draw is known; the rare outcomes
// (a wicket, an extra) are kept out of line so that the common ball stays short; and the range
// of each draw is read after the draw, not held across it.

namespace tavelorn {

namespace {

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

const TacticPlay& tacticPlay(Tactic tactic)
{
    return kTacticPlay[static_cast<std::size_t>(tactic)];
}

struct Stroke {
    int runs;
    Outcome outcome;
};

// The runs draw r as the stroke it gives: 0 to 10 score, 11 is an extra (its one run with no
// outcome yet, as the extra's own draw decides it), and every draw from 12 up is a ball with no
// runs.
constexpr std::array<Stroke, 13> kStrokes{{
    {0, Outcome::NoRuns},
    {1, Outcome::Single},
    {2, Outcome::Double},
    {3, Outcome::Three},
    {4, Outcome::Four},
    {0, Outcome::NoRuns},
    {6, Outcome::Six},
    {2, Outcome::Double},
    {2, Outcome::Double},
    {1, Outcome::Single},
    {4, Outcome::Four},
    {1, Outcome::None},
    {0, Outcome::NoRuns},
}};

Stroke stroke(int r)
{
    return kStrokes[static_cast<std::size_t>(std::min(r, static_cast<int>(kStrokes.size()) - 1))];
}

// Out when Int(u x M) is 3 or 5: a better batsman, a weaker bowler and a more defensive tactic
// all make M larger and a wicket rarer; with M of 3 or less no wicket can fall.
bool wicketFalls(const MatchState& m, RandomSource& random)
{
    const double u = random.uniform();
    const double f = tacticPlay(m.tactic).wicketFactor;
    const double M = m.curbatavg[m.striker] * f + m.curbowlavg[m.curbowler] * f;
    const int n = intOf(u, M);
    return n == 3 || n == 5;
}

// How the striker is out: bowled, lbw or caught, the catcher any of the fielding eleven, the
// bowler and the keeper included.
void dismissal(MatchState& m, InningsRecord& record, RandomSource& random)
{
    record.cardstatus[m.striker] = {CardStatus::Kind::Bowled, m.curbowler};
    record.cardstatus[m.nonstriker] = {CardStatus::Kind::NotOut, 0};

    const int k = drawInt(random, kDismissalRange) + 1;
    if (k <= 2) {
        m.commentary.outcome = Outcome::Bowled;
        m.commentary.catcher = 0;
        record.cardhowout[m.striker] = {};
    } else if (k == 3) {
        m.commentary.outcome = Outcome::Lbw;
        m.commentary.catcher = 0;
        record.cardhowout[m.striker] = {CardHowOut::Kind::Lbw, 0};
    } else {
        const int c = drawInt(random, kBatsmen) + 1;
        m.commentary.outcome = Outcome::Caught;
        m.commentary.catcher = c;
        record.cardhowout[m.striker] = {CardHowOut::Kind::Caught, c};
    }
}

// A wicket ball scores nothing: the fall is at the score as it stands. Out of line: one ball in
// sixty or so takes a wicket.
[[gnu::noinline]] void takeWicket(MatchState& m, RandomSource& random)
{
    m.wickets += 1;
    m.fow[m.wickets] = m.innruns;
    InningsRecord& record = m.innings[m.inningsno];
    record.fowruns[m.wickets] = m.innruns;
    record.fowcount = m.wickets;

    m.commentary.batsman = m.striker;
    m.commentary.bowler = m.curbowler;
    dismissal(m, record, random);
}

// An extra is one run, to the bowler and the totals but not the batsman; 51 in 100 are leg byes.
// Out of line: one ball in fifty is an extra.
[[gnu::noinline]] Outcome extra(InningsRecord& record, RandomSource& random)
{
    record.inningsextras += 1;
    return drawInt(random, kExtraRange) <= kLastLegBye ? Outcome::LegBye : Outcome::NoBall;
}

// Returns the runs scored.
int scoringStroke(MatchState& m, RandomSource& random)
{
    const double u = random.uniform();
    const Stroke drawn = stroke(intOf(u, tacticPlay(m.tactic).runsRange));
    m.commentary = {m.curbowler, m.striker, drawn.outcome, 0};
    const int r = drawn.runs;
    if (drawn.outcome == Outcome::None)
        m.commentary.outcome = extra(m.innings[m.inningsno], random);
    else
        m.batruns[m.striker] += r;
    m.bowlruns[m.curbowler] += r;
    m.sidetotal[m.batside] += r;
    m.batteamruns = m.sidetotal[m.batside];
    m.innruns += r;
    m.overruns += r;
    return r;
}

// The delivery just bowled, into the room reserved at START, before the batsmen change ends or
// the next man comes in.
void recordDelivery(MatchState& m, int runs)
{
    DeliveryRecord& d = m.record.deliveries.emplace_back();
    d.innings = static_cast<std::uint8_t>(m.inningsno);
    d.ball = static_cast<std::uint8_t>(m.innball);
    d.bowler = static_cast<std::uint8_t>(m.curbowler);
    d.striker = static_cast<std::uint8_t>(m.striker);
    d.nonstriker = static_cast<std::uint8_t>(m.nonstriker);
    d.outcome = m.commentary.outcome;
    d.runs = static_cast<std::uint8_t>(runs);
    d.catcher = static_cast<std::uint8_t>(m.commentary.catcher);
    d.tactic = m.tactic;
    d.wickets = static_cast<std::uint8_t>(m.wickets);
    d.overs = static_cast<std::uint16_t>(m.innovrs - 1);
    d.score = m.innruns;
}

} // namespace

void MatchRules::bowl()
{
    if (m_match.stage != Stage::InPlay)
        return;
    MatchState& m = m_match;

    // Step 1. The press after the sixth ball closes the over before anything else.
    m.innball += 1;
    if (m.innball > kBallsPerOver) {
        endOfOver();
        m.overruns = 0;
        m.overwickets = 0;
        m.innball = 1;
        // Step 2. Stumps on the last day, which only the close of an over can bring: the
        // innings ends with both batsmen not out.
        if (timeUp()) {
            endInningsWithBatsmenIn(InningsEnd::TimeUp);
            return;
        }
    }

    // Step 3. A bowler picked by hand starts his over with the next press.
    if (m.bowlerchosen) {
        m.bowlerchosen = false;
        m.innball = 0;
        return;
    }

    // Step 4. The delivery: out or not, then the runs or how he is out, then the record.
    m.batballs[m.striker] += 1;
    m.wicketflag = wicketFalls(m, m_random);
    int r = 0;
    if (!m.wicketflag) {
        r = scoringStroke(m, m_random);
    } else {
        takeWicket(m, m_random);
        m.bowlwkts[m.curbowler] += 1;
        m.overwickets += 1;
    }
    recordDelivery(m, r);
    if (!m.wicketflag) {
        if (r == 1 || r == 3)
            changeEnds();
    } else {
        nextBatsman();
        // All out: no batsman was left to come in.
        if (m.wickets == kWickets)
            finishInnings(InningsEnd::AllOut);
    }

    // Step 5. In the fourth innings, passing the other side's total wins the Test.
    if (m.inningsdone == 3 && m.sidetotal[m.batside] > m.sidetotal[m.bowlside])
        endInningsWithBatsmenIn(InningsEnd::TargetPassed);
}

} // namespace tavelorn
