#include "core/match/matchrules.h"

#include "core/draws/randomsource.h"
#include "core/match/commands.h"
#include "core/match/crease.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>

// A delivery is the one path that runs millions of times in the simulator. Every rule that
// turns on a random draw (the tactic's figures, the stroke) reads a table instead of branching,
// as a branch on a draw is mispredicted only once the draw is known; the figures a ball changes
// are held in a crease of locals (crease.h), and the rare rules (a wicket, an extra, the close
// of an over) run out of line, so that the common ball stays short.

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

// M, the chance of a wicket against `batsman` with the bowler of the over: bat x f + bowl x f.
// A better batsman, a weaker bowler and a more defensive tactic all make M larger.
double wicketChance(const MatchState& m, std::size_t batsman, double f)
{
    return m.curbatavg[batsman] * f + m.curbowlavg[m.curbowler] * f;
}

// M against both batsmen in, for a new bowler or new ends.
void wicketChances(const MatchState& m, Crease& c, double f)
{
    c.facing = wicketChance(m, c.striker, f);
    c.other = wicketChance(m, c.nonstriker, f);
}

// Out when Int(u x M) is 3 or 5: with M of 3 or less no wicket can fall.
bool wicketFalls(double u, double chance)
{
    const int n = intOf(u, chance);
    return n == 3 || n == 5;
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
constexpr int kExtraDraw = 11;
static_assert(kStrokes[kExtraDraw].runs % 2 != 0, "an extra is found among the balls the batsmen cross on");

// The strokes of every draw the widest range can give, so that a draw is looked up without a
// bound: the runs to the batsman's bat (none for an extra), the runs to the innings' score, the
// outcome and runs of the ball's record, and whether the batsmen cross (an odd number of runs: a
// stroke scores 1 or 3, an extra 1).
struct StrokeTable {
    static constexpr std::size_t kDraws = 75;
    std::array<int, kDraws> batRuns{};
    std::array<PackedBall::Runs, kDraws> score{};
    std::array<PackedBall::Stroke, kDraws> stroke{};
    std::array<bool, kDraws> cross{};
};
static_assert(std::ranges::all_of(kTacticPlay,
    [](const TacticPlay& play) { return play.runsRange <= static_cast<double>(StrokeTable::kDraws); }));

constexpr StrokeTable kStrokeTable = [] {
    StrokeTable table;
    for (std::size_t r = 0; r < StrokeTable::kDraws; ++r) {
        const Stroke& stroke = kStrokes[std::min(r, kStrokes.size() - 1)];
        table.batRuns[r] = r == kExtraDraw ? 0 : stroke.runs;
        table.score[r] = PackedBall::scoring(stroke.runs);
        table.stroke[r] = PackedBall::stroke(stroke.outcome, stroke.runs);
        table.cross[r] = stroke.runs % 2 != 0;
    }
    return table;
}();

// How the striker is out: bowled, lbw or caught, the catcher any of the fielding eleven, the
// bowler and the keeper included.
void dismissal(MatchState& m, InningsRecord& record, double u, RandomSource& random)
{
    record.cardstatus[m.striker] = {CardStatus::Kind::Bowled, m.curbowler};
    record.cardstatus[m.nonstriker] = {CardStatus::Kind::NotOut, 0};

    const int k = intOf(u, kDismissalRange) + 1;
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

// A wicket ball scores nothing: the fall is at the score as it stands; `ball` is its record
// before the wicket is known. Returns true when it was the last wicket. Out of line, on the state: one ball
// in sixty or so takes a wicket.
[[gnu::noinline]] bool takeWicket(MatchState& m, double u, RandomSource& random, DeliveryRecord ball)
{
    m.wicketflag = true;
    m.wickets += 1;
    m.fow[m.wickets] = m.innruns;
    InningsRecord& record = m.innings[m.inningsno];
    record.fowruns[m.wickets] = m.innruns;
    record.fowcount = m.wickets;
    dismissal(m, record, u, random);
    m.bowlwkts[m.curbowler] += 1;
    m.overwickets += 1;
    ball.outcome = m.commentary.outcome;
    ball.catcher = static_cast<std::uint8_t>(m.commentary.catcher);
    ball.wickets = static_cast<std::uint8_t>(m.wickets);
    m.record.deliveries.push_back(ball);
    nextBatsman(m);
    // All out: no batsman was left to come in.
    return m.wickets == kWickets;
}

// An extra is one run, to the bowler and the totals but not the batsman; 51 in 100 are leg byes.
// Its ball is recorded, and the commentary is that of its record: both get the extra's kind.
// Out of line: one ball in fifty is an extra.
[[gnu::noinline]] void extra(MatchState& m, RandomSource& random)
{
    m.innings[m.inningsno].inningsextras += 1;
    const Outcome kind = drawInt(random, kExtraRange) <= kLastLegBye ? Outcome::LegBye : Outcome::NoBall;
    m.record.deliveries.back().outcome = kind;
    m.commentary.outcome = kind;
}

} // namespace

void MatchRules::bowl()
{
    bowlPresses(true);
}

void MatchRules::bowlOn()
{
    bowlPresses(false);
}

void MatchRules::bowlPresses(bool onePress)
{
    MatchState& m = m_match;
    if (!mayGive(m, CommandKind::Bowl))
        return;
    RandomSource::Reader random(m_random);
    Crease c(m);
    const TacticPlay play = tacticPlay(m.tactic);
    wicketChances(m, c, play.wicketFactor);
    // The run of presses stops after a ball with no wicket once the score passes the fourth
    // innings' target, or at once for a single press. One test at every ball serves both.
    const PackedBall::Runs stopAt = onePress ? PackedBall::Runs{} : PackedBall::above(c.target);
    for (;;) {
        c.ball.nextBall();
        // Step 1. The press after the sixth ball closes the over before anything else.
        if (c.ball.overBowled()) [[unlikely]] {
            // Step 2. Stumps on the last day, which only the close of an over can bring: the
            // innings ends with both batsmen not out.
            if (!closeOver(m, c, random)) {
                c.handBack(m);
                endInningsWithBatsmenIn(InningsEnd::TimeUp);
                return;
            }
            // The bowler of the new over against the batsmen at their new ends.
            wicketChances(m, c, play.wicketFactor);
            // Step 3. A bowler picked by hand starts his over with the next press.
            if (m.bowlerchosen) {
                m.bowlerchosen = false;
                if (onePress)
                    break;
                continue;
            }
        }

        // Step 4. The delivery: out or not, then the runs or how he is out, then the record.
        // Every ball takes two draws: whether he is out, then how or for how many.
        const auto [out, how] = random.twoDraws();
        m.batballs[c.striker] += 1;
        if (wicketFalls(out, c.facing)) [[unlikely]] {
            // Step 5. The wicket, and the next man in against the same bowler.
            const DeliveryRecord ball = c.ball.record({});
            bool allOut = false;
            c.aside(m, random, [&] { allOut = takeWicket(m, how, m_random, ball); });
            if (allOut) {
                c.handBack(m);
                finishInnings(InningsEnd::AllOut);
                return;
            }
            c.facing = wicketChance(m, c.striker, play.wicketFactor);
            if (onePress)
                break;
            continue;
        }

        // Step 6. The runs. Each goes to the striker's bat (an extra's to the innings' extras
        // instead) and to the innings' score, which the bowler's figures and the side's total
        // follow when the crease hands them back.
        const auto k = static_cast<std::size_t>(intOf(how, play.runsRange));
        m.batruns[c.striker] += kStrokeTable.batRuns[k];
        c.ball.addScore(kStrokeTable.score[k]);
        c.writeRecord(kStrokeTable.stroke[k]);
        if (kStrokeTable.cross[k]) [[unlikely]] {
            c.changeEnds();
            // An extra's one run is a crossing too.
            if (k == kExtraDraw) [[unlikely]]
                c.aside(m, random, [&] { extra(m, m_random); });
        }

        if (c.ball.reaches(stopAt)) [[unlikely]] {
            // Step 7. In the fourth innings, passing the other side's total wins the Test.
            if (c.targetPassed()) {
                c.handBack(m);
                endInningsWithBatsmenIn(InningsEnd::TargetPassed);
                return;
            }
            break;
        }
    }
    c.handBack(m);
}

} // namespace tavelorn
