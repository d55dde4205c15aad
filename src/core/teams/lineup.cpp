/*
 * Carries a team from its stored record to the side tables through an editable line-up. Loading
 * turns the averages into text and at once writes the side's name and list entry; the rows wait
 * for commitside(), which rounds the shown text to whole numbers. Row swaps in between settle the
 * order that is committed. Team records count rows from 0, the line-up and the side tables from 1.
 */
#include "core/teams/lineup.h"

#include "core/teams/storedteams.h"

#include <utility>

namespace tavelorn {

std::string formatAverage(int hundredths)
{
    const int whole = hundredths / 100;
    const int cents = hundredths % 100;
    std::string text = std::to_string(whole);
    if (cents == 0)
        return text;
    text += '.';
    // The tenths digit is written even when it is zero: 1005 gives "10.05", while 1020 stops at
    // "10.2".
    text += static_cast<char>('0' + cents / 10);
    if (cents % 10 != 0)
        text += static_cast<char>('0' + cents % 10);
    return text;
}

int wholeAverage(std::string_view shown)
{
    // Read the text exactly, in hundredths, so that a shown half is a true half.
    int hundredths = 0;
    int decimals = 0;
    bool afterPoint = false;
    for (const char c : shown) {
        if (c == '.') {
            afterPoint = true;
        } else if (decimals < 2) {
            // Digits before the point leave `decimals` at 0, so all are taken; after it two are
            // taken and later ones dropped.
            hundredths = hundredths * 10 + (c - '0');
            if (afterPoint)
                ++decimals;
        }
    }
    // Pads to hundredths: "87" becomes 8700 and "10.2" becomes 1020.
    for (; decimals < 2; ++decimals)
        hundredths *= 10;

    int whole = hundredths / 100;
    const int rest = hundredths % 100;
    // "82.5" leaves a rest of 50 on the even 82 and stays 82; "83.5" goes up to 84.
    if (rest > 50 || (rest == 50 && whole % 2 != 0))
        ++whole;
    return whole;
}

Lineup lineupOf(const StoredTeam& team)
{
    Lineup lineup;
    lineup.label = std::string(team.label);
    for (int p = 1; p <= kBatsmen; ++p) {
        const StoredBatsman& batsman = team.bat[p - 1];
        lineup.bat[p] = {std::string(batsman.name), formatAverage(batsman.average)};
    }
    for (int k = 1; k <= kBowlers; ++k) {
        const StoredBowler& bowler = team.bowl[k - 1];
        lineup.bowl[k] = {std::string(team.bowlerName(k)), formatAverage(bowler.average)};
    }
    return lineup;
}

std::optional<Lineup> loadteam(std::string_view listentry, int side, SideTables& sides)
{
    // Only the stored XIs are searched here; an added team goes through the overload that takes a
    // record.
    const StoredTeam* team = findStoredTeam(listentry);
    if (team == nullptr)
        return std::nullopt;
    return loadteam(*team, side, sides);
}

Lineup loadteam(const StoredTeam& team, int side, SideTables& sides)
{
    Lineup lineup = lineupOf(team);
    sides.sidename[side] = lineup.label;
    sides.sideentry[side] = std::string(team.listentry);
    return lineup;
}

void swapRows(Lineup& lineup, LineupColumn column, int t, int u)
{
    if (t == u)
        return;
    // The whole row moves, so each average stays beside its own name.
    if (column == LineupColumn::Batting)
        std::swap(lineup.bat[t], lineup.bat[u]);
    else
        std::swap(lineup.bowl[t], lineup.bowl[u]);
}

void commitside(const Lineup& lineup, int side, SideTables& sides)
{
    for (int p = 1; p <= kBatsmen; ++p) {
        sides.sidebat[side][p] = lineup.bat[p].name;
        sides.sidebatavg[side][p] = wholeAverage(lineup.bat[p].avg);
    }
    for (int k = 1; k <= kBowlers; ++k) {
        sides.sidebowl[side][k] = lineup.bowl[k].name;
        sides.sidebowlavg[side][k] = wholeAverage(lineup.bowl[k].avg);
    }
}

} // namespace tavelorn
