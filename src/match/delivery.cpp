#include "match/matchrules.h"

#include "match/randomsource.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstddef>
#include <limits>
#include <utility>

// A delivery is the one path that runs millions of times in the simulator. The figures a ball
// reads and changes are held in a crease of locals through a run of presses: every store into
// the state's tables or the record could alias any field of the state, and the compiler would
// otherwise reload them all at every ball. Every rule that turns on a random draw (the tactic's
// figures, the stroke) reads a table instead of branching, as a branch on a draw is mispredicted
// only once the draw is known. The rare presses (the close of an over, a wicket, an extra) run
// out of line, so that the common ball stays short.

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

constexpr std::size_t kBallAt = offsetof(DeliveryRecord, ball);
static_assert(offsetof(DeliveryRecord, catcher) < 8 && offsetof(DeliveryRecord, tactic) >= 8);

// The outcome and the runs of a delivery in the first word of its record.
constexpr std::uint64_t strokeBits(Outcome outcome, int runs)
{
    return inFirstWord(offsetof(DeliveryRecord, outcome), static_cast<std::uint64_t>(outcome))
        | inFirstWord(offsetof(DeliveryRecord, runs), static_cast<std::uint64_t>(runs));
}

struct Stroke {
    int runs;
    Outcome outcome;
    std::uint64_t bits; // strokeBits of the two
};

constexpr Stroke strokeOf(int runs, Outcome outcome)
{
    return {runs, outcome, strokeBits(outcome, runs)};
}

// The runs draw r as the stroke it gives: 0 to 10 score, 11 is an extra (its one run with no
// outcome yet, as the extra's own draw decides it), and every draw from 12 up is a ball with no
// runs.
constexpr std::array<Stroke, 13> kStrokes{{
    strokeOf(0, Outcome::NoRuns),
    strokeOf(1, Outcome::Single),
    strokeOf(2, Outcome::Double),
    strokeOf(3, Outcome::Three),
    strokeOf(4, Outcome::Four),
    strokeOf(0, Outcome::NoRuns),
    strokeOf(6, Outcome::Six),
    strokeOf(2, Outcome::Double),
    strokeOf(2, Outcome::Double),
    strokeOf(1, Outcome::Single),
    strokeOf(4, Outcome::Four),
    strokeOf(1, Outcome::None),
    strokeOf(0, Outcome::NoRuns),
}};

const Stroke& stroke(int r)
{
    return kStrokes[static_cast<std::size_t>(std::min(r, static_cast<int>(kStrokes.size()) - 1))];
}

// The innings in play as the balls of a run of presses read and change it, in locals. The
// chance of a wicket against each batsman in, M, is worked out when the crease is taken up, as
// neither the averages nor the tactic change from ball to ball; so are the fields of the record
// that stay the same through an over.
struct Crease {
    explicit Crease(const MatchState& m) { takeUp(m); }

    void takeUp(const MatchState& m)
    {
        ball = m.innball;
        striker = m.striker;
        nonstriker = m.nonstriker;
        innruns = m.innruns;
        total = m.sidetotal[m.batside];
        chase = m.inningsdone == 3 ? m.sidetotal[m.bowlside] : std::numeric_limits<int>::max();
        const TacticPlay& play = tacticPlay(m.tactic);
        runsRange = play.runsRange;
        const double bowlerChance = m.curbowlavg[m.curbowler] * play.wicketFactor;
        facing = m.curbatavg[striker] * play.wicketFactor + bowlerChance;
        other = m.curbatavg[nonstriker] * play.wicketFactor + bowlerChance;
        bowlerchosen = m.bowlerchosen;
        bowled = false;
        over = inFirstWord(offsetof(DeliveryRecord, innings), static_cast<std::uint64_t>(m.inningsno))
            | inFirstWord(offsetof(DeliveryRecord, bowler), static_cast<std::uint64_t>(m.curbowler));
        setBatsmen();
        innings = inSecondWord(offsetof(DeliveryRecord, tactic), static_cast<std::uint64_t>(m.tactic))
            | inSecondWord(offsetof(DeliveryRecord, wickets), static_cast<std::uint64_t>(m.wickets))
            | inSecondWord(offsetof(DeliveryRecord, overs), static_cast<std::uint64_t>(m.innovrs - 1));
    }

    // After a ball bowled here, its commentary is that of its record.
    void handBack(MatchState& m) const
    {
        m.innball = ball;
        m.striker = striker;
        m.nonstriker = nonstriker;
        m.innruns = innruns;
        m.sidetotal[m.batside] = total;
        m.batteamruns = total;
        if (bowled) {
            const DeliveryRecord& last = m.record.deliveries.back();
            m.wicketflag = false;
            m.commentary = {last.bowler, last.striker, last.outcome, 0};
        }
    }

    void nextBall()
    {
        ball += 1;
        batsmen += inFirstWord(kBallAt, 1);
    }

    void changeEnds()
    {
        std::swap(striker, nonstriker);
        std::swap(facing, other);
        setBatsmen();
    }

    // Out when Int(u x M) is 3 or 5: a better batsman, a weaker bowler and a more defensive
    // tactic all make M larger and a wicket rarer; with M of 3 or less no wicket can fall.
    bool wicketFalls(double u) const
    {
        const int n = intOf(u, facing);
        return n == 3 || n == 5;
    }

    // The record of the ball just bowled, with the runs of the innings after it.
    DeliveryRecord record(std::uint64_t strokeBits) const
    {
        return std::bit_cast<DeliveryRecord>(RecordWords{
            batsmen | strokeBits, innings | inSecondWord(offsetof(DeliveryRecord, score), static_cast<std::uint32_t>(innruns))});
    }

    int ball;
    int striker;
    int nonstriker;
    int innruns;
    int total; // the batting side's match total
    int chase; // in the fourth innings the total to pass, the other side's; out of reach before
    double runsRange;
    double facing; // M against the striker
    double other;  // M against the batsman at the other end
    bool bowlerchosen;
    bool bowled; // a ball has been bowled since the crease was taken up
    // The words of the record that stay the same: the innings and the bowler of the over; the
    // tactic, the wickets down and the overs before it; and with the ball and the batsmen.
    std::uint64_t over;
    std::uint64_t innings;
    std::uint64_t batsmen;

private:
    void setBatsmen()
    {
        batsmen = over | inFirstWord(kBallAt, static_cast<std::uint64_t>(ball))
            | inFirstWord(offsetof(DeliveryRecord, striker), static_cast<std::uint64_t>(striker))
            | inFirstWord(offsetof(DeliveryRecord, nonstriker), static_cast<std::uint64_t>(nonstriker));
    }
};

// The delivery just bowled, into the room reserved at START, before the batsmen change ends or
// the next man comes in.
void recordDelivery(MatchState& m, Outcome outcome, int runs)
{
    DeliveryRecord& d = m.record.deliveries.emplace_back();
    d.innings = static_cast<std::uint8_t>(m.inningsno);
    d.ball = static_cast<std::uint8_t>(m.innball);
    d.bowler = static_cast<std::uint8_t>(m.curbowler);
    d.striker = static_cast<std::uint8_t>(m.striker);
    d.nonstriker = static_cast<std::uint8_t>(m.nonstriker);
    d.outcome = outcome;
    d.runs = static_cast<std::uint8_t>(runs);
    d.catcher = static_cast<std::uint8_t>(m.commentary.catcher);
    d.tactic = m.tactic;
    d.wickets = static_cast<std::uint8_t>(m.wickets);
    d.overs = static_cast<std::uint16_t>(m.innovrs - 1);
    d.score = m.innruns;
}

// How the striker is out: bowled, lbw or caught, the catcher any of the fielding eleven, the
// bowler and the keeper included.
void dismissal(MatchState& m, InningsRecord& record, RandomSource& random)
{
    record.cardstatus[m.striker] = {CardStatus::Kind::Bowled, m.curbowler};
    record.cardstatus[m.nonstriker] = {CardStatus::Kind::NotOut, 0};

    const int k = drawInt(random, kDismissalRange) + 1;
    m.commentary = {m.curbowler, m.striker, Outcome::Bowled, 0};
    if (k <= 2) {
        record.cardhowout[m.striker] = {};
    } else if (k == 3) {
        m.commentary.outcome = Outcome::Lbw;
        record.cardhowout[m.striker] = {CardHowOut::Kind::Lbw, 0};
    } else {
        const int c = drawInt(random, kBatsmen) + 1;
        m.commentary.outcome = Outcome::Caught;
        m.commentary.catcher = c;
        record.cardhowout[m.striker] = {CardHowOut::Kind::Caught, c};
    }
}

// The next man in takes strike; the non-striker stays where he is.
void nextBatsman(MatchState& m)
{
    m.batstat[m.striker] = BatStat::Out;
    for (int p = 1; p <= kBatsmen; ++p) {
        if (m.batstat[p] == BatStat::None) {
            m.striker = p;
            m.batstat[p] = BatStat::Bat;
            return;
        }
    }
}

// A wicket ball scores nothing: the fall is at the score as it stands. Returns true when it
// was the last wicket. Out of line, on the state: one ball in sixty or so takes a wicket.
[[gnu::noinline]] bool takeWicket(MatchState& m, RandomSource& random)
{
    m.wicketflag = true;
    m.wickets += 1;
    m.fow[m.wickets] = m.innruns;
    InningsRecord& record = m.innings[m.inningsno];
    record.fowruns[m.wickets] = m.innruns;
    record.fowcount = m.wickets;
    dismissal(m, record, random);
    m.bowlwkts[m.curbowler] += 1;
    m.overwickets += 1;
    recordDelivery(m, m.commentary.outcome, 0);
    nextBatsman(m);
    // All out: no batsman was left to come in.
    return m.wickets == kWickets;
}

// An extra is one run, to the bowler and the totals but not the batsman; 51 in 100 are leg byes.
// Out of line: one ball in fifty is an extra.
[[gnu::noinline]] Outcome extra(InningsRecord& record, RandomSource& random)
{
    record.inningsextras += 1;
    return drawInt(random, kExtraRange) <= kLastLegBye ? Outcome::LegBye : Outcome::NoBall;
}

} // namespace

void MatchRules::bowl()
{
    bowlPresses(1);
}

void MatchRules::bowlOn()
{
    bowlPresses(std::numeric_limits<int>::max());
}

// The press after the sixth ball, and the first of a bowler picked by hand. Returns whether
// it goes on to bowl a delivery.
MatchRules::PressStart MatchRules::startOfPress()
{
    MatchState& m = m_match;
    // Step 1. The press after the sixth ball closes the over before anything else.
    if (m.innball > kBallsPerOver) {
        endOfOver();
        m.overruns = 0;
        m.overwickets = 0;
        m.innball = 1;
        // Step 2. Stumps on the last day, which only the close of an over can bring: the
        // innings ends with both batsmen not out.
        if (timeUp()) {
            endInningsWithBatsmenIn(InningsEnd::TimeUp);
            return PressStart::PlayStopped;
        }
    }
    // Step 3. A bowler picked by hand starts his over with the next press.
    if (m.bowlerchosen) {
        m.bowlerchosen = false;
        m.innball = 0;
        return PressStart::NothingBowled;
    }
    return PressStart::Delivery;
}

void MatchRules::bowlPresses(int presses)
{
    MatchState& m = m_match;
    if (m.stage != Stage::InPlay)
        return;
    RandomSource::Reader random(m_random);
    Crease c(m);
    for (; presses > 0; --presses) {
        c.nextBall();
        if (c.ball > kBallsPerOver || c.bowlerchosen) [[unlikely]] {
            c.handBack(m);
            random.handBack();
            const PressStart start = startOfPress();
            random.takeUp();
            if (start == PressStart::PlayStopped)
                return;
            c.takeUp(m);
            if (start == PressStart::NothingBowled)
                continue;
        }

        // Step 4. The delivery: out or not, then the runs or how he is out, then the record.
        m.batballs[c.striker] += 1;
        if (c.wicketFalls(random.uniform())) [[unlikely]] {
            c.handBack(m);
            random.handBack();
            const bool allOut = takeWicket(m, m_random);
            random.takeUp();
            if (allOut) {
                finishInnings(InningsEnd::AllOut);
                return;
            }
            c.takeUp(m);
            continue;
        }
        const Stroke& drawn = stroke(intOf(random.uniform(), c.runsRange));
        const int r = drawn.runs;
        std::uint64_t bits = drawn.bits;
        if (drawn.outcome == Outcome::None) [[unlikely]] {
            random.handBack();
            bits = strokeBits(extra(m.innings[m.inningsno], m_random), r);
            random.takeUp();
        } else {
            m.batruns[c.striker] += r;
        }
        m.bowlruns[m.curbowler] += r;
        m.overruns += r;
        c.total += r;
        c.innruns += r;
        m.record.deliveries.push_back(c.record(bits));
        c.bowled = true;
        if (r == 1 || r == 3) [[unlikely]]
            c.changeEnds();

        // Step 5. In the fourth innings, passing the other side's total wins the Test.
        if (c.total > c.chase) [[unlikely]] {
            c.handBack(m);
            endInningsWithBatsmenIn(InningsEnd::TargetPassed);
            return;
        }
    }
    c.handBack(m);
}

} // namespace tavelorn
