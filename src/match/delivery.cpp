#include "match/matchrules.h"

#include "match/randomsource.h"

#include <array>

namespace tavelorn {

namespace {

double wicketFactor(Tactic tactic)
{
    switch (tactic) {
    case Tactic::Attacking:
        return 1.0;
    case Tactic::Normal:
        return 1.6;
    case Tactic::Defensive:
        return 2.2;
    }
    return 1.6;
}

int runsRange(Tactic tactic)
{
    switch (tactic) {
    case Tactic::Attacking:
        return 30;
    case Tactic::Normal:
        return 50;
    case Tactic::Defensive:
        return 75;
    }
    return 50;
}

struct Stroke {
    int runs;
    Outcome outcome;
};

// The runs draw r, 0 to 11, as the stroke it gives; 11 stands for an extra, and every draw above
// 11 is a ball with no runs. A table rather than branches: the draw is random, so branches on it
// would be mispredicted on most deliveries.
constexpr std::array<Stroke, 12> kStrokes{{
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
    {11, Outcome::None},
}};

Stroke stroke(int r)
{
    return r < static_cast<int>(kStrokes.size()) ? kStrokes[static_cast<std::size_t>(r)] : kStrokes[0];
}

} // namespace

void MatchRules::bowl()
{
    if (!m_match.visible.bowl)
        return;
    MatchState& m = m_match;

    // Step 1. The press after the sixth ball closes the over before anything else.
    m.innball += 1;
    if (m.innball > kBallsPerOver) {
        endOfOver();
        m.overruns = 0;
        m.innball = 1;
    }

    // Step 2. A bowler picked by hand starts his over with the next press.
    if (m.bowlerchosen) {
        m.bowlerchosen = false;
        m.innball = 0;
        return;
    }

    // Step 3. Stumps on the last day: the innings ends with both batsmen not out.
    if (timeUp()) {
        endInningsWithBatsmenIn();
        return;
    }

    // Step 4. The delivery.
    m.batballs[m.striker] += 1;
    wicketTest();
    if (m.wicketflag && m.wickets == kWickets) {
        // All out: no batsman is left to come in.
        m.batstat[m.striker] = BatStat::Out;
        m.bowlwkts[m.curbowler] += 1;
        finishInnings();
    } else if (!m.wicketflag) {
        scoringStroke();
    } else {
        m.bowlwkts[m.curbowler] += 1;
        nextBatsman();
    }

    // Step 5. In the fourth innings, passing the other side's total wins the Test.
    if (m.inningsdone == 3 && m.sidetotal[m.batside] > m.sidetotal[m.bowlside])
        endInningsWithBatsmenIn();
}

// Out when Int(u x M) is 3 or 5: a better batsman, a weaker bowler and a more defensive tactic
// all make M larger and a wicket rarer; with M of 3 or less no wicket can fall.
void MatchRules::wicketTest()
{
    MatchState& m = m_match;
    const double f = wicketFactor(m.tactic);
    const double M = m.curbatavg[m.striker] * f + m.curbowlavg[m.curbowler] * f;
    const int n = drawInt(m_random, M);
    if (n != 3 && n != 5) {
        m.wicketflag = false;
        return;
    }
    m.wicketflag = true;
    m.wickets += 1;

    // A wicket ball scores nothing: the fall is at the score as it stands.
    m.fow[m.wickets] = m.innruns;
    InningsRecord& record = currentInnings();
    record.fowruns[m.wickets] = m.innruns;
    record.fowcount = m.wickets;

    m.commentary.batsman = m.striker;
    m.commentary.bowler = m.curbowler;
    dismissal();
}

void MatchRules::dismissal()
{
    MatchState& m = m_match;
    InningsRecord& record = currentInnings();
    record.cardstatus[m.striker] = {CardStatus::Kind::Bowled, m.curbowler};
    record.cardstatus[m.nonstriker] = {CardStatus::Kind::NotOut, 0};

    const int k = drawInt(m_random, kDismissalRange) + 1;
    if (k <= 2) {
        m.commentary.outcome = Outcome::Bowled;
        m.commentary.catcher = 0;
        record.cardhowout[m.striker] = {};
    } else if (k == 3) {
        m.commentary.outcome = Outcome::Lbw;
        m.commentary.catcher = 0;
        record.cardhowout[m.striker] = {CardHowOut::Kind::Lbw, 0};
    } else {
        // Any of the fielding eleven may take the catch, the bowler and the keeper included.
        const int c = drawInt(m_random, kBatsmen) + 1;
        m.commentary.outcome = Outcome::Caught;
        m.commentary.catcher = c;
        record.cardhowout[m.striker] = {CardHowOut::Kind::Caught, c};
    }
}

void MatchRules::scoringStroke()
{
    MatchState& m = m_match;
    const Stroke drawn = stroke(drawInt(m_random, runsRange(m.tactic)));
    int r = drawn.runs;
    m.commentary.batsman = m.striker;
    m.commentary.bowler = m.curbowler;
    m.commentary.catcher = 0;
    m.commentary.outcome = drawn.outcome;

    if (r == 11) {
        m.commentary.outcome = extra();
        r = 1;
        currentInnings().inningsextras += r;
    } else {
        m.batruns[m.striker] += r;
    }
    m.bowlruns[m.curbowler] += r;
    m.sidetotal[m.batside] += r;
    m.batteamruns = m.sidetotal[m.batside];
    m.innruns += r;
    m.overruns += r;

    if (r == 1 || r == 3)
        changeEnds();
}

// An extra is one run, to the bowler and the totals but not the batsman; 51 in 100 are leg byes.
Outcome MatchRules::extra()
{
    const int x = drawInt(m_random, 100);
    return x <= 50 ? Outcome::LegBye : Outcome::NoBall;
}

} // namespace tavelorn
