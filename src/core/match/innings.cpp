#include "core/match/matchrules.h"

#include "core/match/commands.h"
#include "core/match/matchdialogs.h"

#include <string>

namespace tavelorn {

// All out, target passed or stumps: play stops until the player closes the innings.
void MatchRules::finishInnings(InningsEnd end)
{
    recordEvent(EventKind::InningsClosed).end = end;
    m_match.stage = Stage::InningsOver;
}

void MatchRules::batsmenNotOut()
{
    InningsRecord& record = currentInnings();
    record.cardstatus[m_match.striker] = {CardStatus::Kind::NotOut, 0};
    record.cardstatus[m_match.nonstriker] = {CardStatus::Kind::NotOut, 0};
}

void MatchRules::endInningsWithBatsmenIn(InningsEnd end)
{
    batsmenNotOut();
    finishInnings(end);
}

void MatchRules::declare()
{
    if (!mayGive(m_match, CommandKind::Declare))
        return;
    if (!m_dialogs.confirm(m_sides.sidename[m_match.batside] + " declares?", "Declare"))
        return;
    batsmenNotOut();
    currentInnings().declared = true;
    recordEvent(EventKind::Declaration).side = static_cast<std::uint8_t>(m_match.batside);
    recordEvent(EventKind::InningsClosed).end = InningsEnd::Declared;
    closeInningsNow();
}

void MatchRules::closeInnings()
{
    if (mayGive(m_match, CommandKind::CloseInnings))
        closeInningsNow();
}

// Files the innings, then either sets up the next one or decides the Test.
void MatchRules::closeInningsNow()
{
    MatchState& m = m_match;
    changeInnings();
    if (m.inningsdone < 4 && !m.timeUp()) {
        m.stage = Stage::InPlay;
    } else {
        showResult();
        m.stage = Stage::TestOver;
    }
}

void MatchRules::changeInnings()
{
    MatchState& m = m_match;

    // Step 1. File the innings for the scorecard, as the cards show it.
    InningsRecord& record = currentInnings();
    record.filed = true;
    record.inningstotal = m.innruns;
    // Whole tables: entry 0 is 0 in all of them.
    record.cardbatruns = m.batruns;
    record.cardovers = m.bowlovrs;
    record.cardmaidens = m.bowlmdns;
    record.cardbowlruns = m.bowlruns;
    record.cardwickets = m.bowlwkts;
    m.inningsno += 1;

    // Step 2. Out of time: the Test is drawn.
    if (m.timeUp())
        return;

    // Step 3. Four innings played, or the side that batted twice is still behind: it has lost
    // by an innings.
    m.inningsdone += 1;
    if (m.inningsdone == 3 && m.sidetotal[m.batside] < m.sidetotal[m.bowlside])
        m.inningsdone = 4;
    if (m.inningsdone == 4)
        return;

    // Step 4. A side 200 or more behind on match totals follows on at once.
    int next = m.bowlside;
    if (m.sidetotal[m.batside] + kFollowOnMargin <= m.sidetotal[m.bowlside])
        next = m.batside;
    setUpInnings(next);
    m.tactic = Tactic::Normal;
}

// The cards, the scoreboard and the opening bowler of a new innings with `side` batting.
void MatchRules::setUpInnings(int side)
{
    MatchState& m = m_match;
    MatchEvent& begun = recordEvent(EventKind::InningsBegun);
    begun.side = static_cast<std::uint8_t>(side);
    begun.followOn = side == m.batside;
    m.batside = side;
    m.bowlside = otherSide(side);
    // The tables are set whole: entry 0 is empty or 0 in all of them.
    const auto bat = static_cast<std::size_t>(m.batside);
    const auto bowl = static_cast<std::size_t>(m.bowlside);
    m.Batname = m_sides.sidebat[bat];
    m.curbatavg = m_sides.sidebatavg[bat];
    m.batruns = {};
    m.batballs = {};
    m.batstat = {};
    m.bowlname = m_sides.sidebowl[bowl];
    m.curbowlavg = m_sides.sidebowlavg[bowl];
    m.bowlovrs = {};
    m.bowlmdns = {};
    m.bowlruns = {};
    m.bowlwkts = {};
    // The fall of wickets is emptied and hidden before the opening bowler is asked for.
    m.fow = {};
    m.wickets = 0;
    m.batteamname = m_sides.sidename[m.batside];
    m.bowlteamname = m_sides.sidename[m.bowlside];
    m.batteamruns = m.sidetotal[m.batside];
    m.bowlteamruns = m.sidetotal[m.bowlside];
    m.striker = 1;
    m.nonstriker = 2;

    // Anybody may open the bowling, the bowler of the last over of the innings before included.
    m.curbowler = 0;
    askForBowler();

    m.bowlerchosen = false;
    m.innruns = 0;
    m.innovrs = 1;
    m.overruns = 0;
    m.overwickets = 0;
    InningsRecord& record = currentInnings();
    record.side = m.batside;
    m.batstat[m.striker] = BatStat::Bat;
    m.batstat[m.nonstriker] = BatStat::Bat;
}

} // namespace tavelorn
