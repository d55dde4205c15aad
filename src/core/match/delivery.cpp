#include "core/match/matchrules.h"

#include "core/draws/randomsource.h"
#include "core/match/commands.h"
#include "core/match/crease.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>

// A delivery is the one path that runs millions of times in the simulator. The figures a ball
// reads and changes are held in a crease of locals through a run of presses: every store into
// the state's tables or the record could alias any field of the state, and the compiler would
// otherwise reload them all at every ball. Every rule that turns on a random draw (the tactic's
// figures, the stroke) reads a table instead of branching, as a branch on a draw is mispredicted
// only once the draw is known. The rare presses (the close of an over, a wicket, an extra) run
// out of line, so that the common ball stays short.

namespace tavelorn {

namespace {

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
// bound: the runs to the batsman's bat (none for an extra), the runs as they are added to the
// score in the record's second word, the outcome with the runs as they sit in its first, and
// whether the batsmen cross (an odd number of runs: a stroke scores 1 or 3, an extra 1).
struct StrokeTable {
    static constexpr std::size_t kDraws = 75;
    std::array<int, kDraws> batRuns{};
    std::array<std::uint64_t, kDraws> score{};
    std::array<std::uint64_t, kDraws> bits{};
    std::array<bool, kDraws> cross{};
};
static_assert(std::ranges::all_of(kTacticPlay,
    [](const TacticPlay& play) { return play.runsRange <= static_cast<double>(StrokeTable::kDraws); }));

constexpr StrokeTable kStrokeTable = [] {
    StrokeTable table;
    for (std::size_t r = 0; r < StrokeTable::kDraws; ++r) {
        const Stroke& stroke = kStrokes[std::min(r, kStrokes.size() - 1)];
        table.batRuns[r] = r == kExtraDraw ? 0 : stroke.runs;
        table.score[r] = Crease::scoreWord(stroke.runs);
        table.bits[r] = strokeBits(stroke.outcome, stroke.runs);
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
// Out of line: one ball in fifty is an extra.
[[gnu::noinline]] Outcome extra(InningsRecord& record, RandomSource& random)
{
    record.inningsextras += 1;
    return drawInt(random, kExtraRange) <= kLastLegBye ? Outcome::LegBye : Outcome::NoBall;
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
    // The run of presses stops after a ball with no wicket once the score passes the fourth
    // innings' target, or at once for a single press. One test at every ball serves both.
    const std::uint64_t stopAt = onePress ? 0 : Crease::wordAbove(c.target);
    for (;;) {
        c.nextBall();
        // Step 1. The press after the sixth ball closes the over before anything else.
        if (c.overBowled()) [[unlikely]] {
            // Step 2. Stumps on the last day, which only the close of an over can bring: the
            // innings ends with both batsmen not out.
            if (!closeOver(m, c, random)) {
                c.handBack(m);
                endInningsWithBatsmenIn(InningsEnd::TimeUp);
                return;
            }
            // Step 3. A bowler picked by hand starts his over with the next press.
            if (m.bowlerchosen) {
                m.bowlerchosen = false;
                c.setBall(0);
                if (onePress)
                    break;
                continue;
            }
        }

        // Step 4. The delivery: out or not, then the runs or how he is out, then the record.
        // Every ball takes two draws: whether he is out, then how or for how many.
        const auto [out, how] = random.twoDraws();
        m.batballs[c.striker] += 1;
        if (c.wicketFalls(out)) [[unlikely]] {
            c.handBackBatsmen(m);
            random.handBack();
            const bool allOut = takeWicket(m, how, m_random, c.record(0));
            random.takeUp();
            c.takeUpRecord(m);
            if (allOut) {
                // The wicket's commentary stands: the state has its ball already.
                c.commentaryStands(m);
                c.handBack(m);
                finishInnings(InningsEnd::AllOut);
                return;
            }
            c.newBatsman(m);
            if (onePress)
                break;
            continue;
        }
        const auto k = static_cast<std::size_t>(intOf(how, c.runsRange));
        m.batruns[c.striker] += kStrokeTable.batRuns[k];
        c.addScore(kStrokeTable.score[k]);
        c.writeRecord(kStrokeTable.bits[k]);
        if (kStrokeTable.cross[k]) [[unlikely]] {
            c.changeEnds();
            // An extra's one run is a crossing too. Its outcome is its own draw's, set after the
            // ball is recorded, so that nothing of the ball need last through the call.
            if (k == kExtraDraw) [[unlikely]] {
                random.handBack();
                c.setLastOutcome(extra(m.innings[m.inningsno], m_random));
                random.takeUp();
            }
        }

        if (c.reaches(stopAt)) [[unlikely]] {
            // Step 5. In the fourth innings, passing the other side's total wins the Test.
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
