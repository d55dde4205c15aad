/*
 * Checks how a stored team becomes one side of a match: loading turns a list entry into a lineup
 * of names and average texts, rows can be swapped there, and committing writes the players to the
 * side tables with whole-number averages. Loading already records the side's name and entry, so
 * the load comes first and the commit last. Positions count from 1 in lineups and side tables but
 * from 0 in the stored teams, hence the p - 1 in the comparisons. Tests that need side tables
 * declare their own, so they share no state.
 */
#include "core/teams/lineup.h"
#include "core/teams/sidetables.h"
#include "core/teams/storedteams.h"

#include <gtest/gtest.h>

#include <array>
#include <cstddef>
#include <cstdio>
#include <string>
#include <string_view>

namespace tavelorn {
namespace {

constexpr std::string_view kAustralia1948 = "1948 Australia (in Eng)";

// The checks are non-fatal and made table by table, so one mismatch still lets the remaining
// tables report theirs.
void expectSameTables(const SideTables& a, const SideTables& b)
{
    EXPECT_EQ(a.sidename, b.sidename);
    EXPECT_EQ(a.sideentry, b.sideentry);
    EXPECT_EQ(a.sidebat, b.sidebat);
    EXPECT_EQ(a.sidebatavg, b.sidebatavg);
    EXPECT_EQ(a.sidebowl, b.sidebowl);
    EXPECT_EQ(a.sidebowlavg, b.sidebowlavg);
}

// N is deduced from the arguments, so one helper serves both the batting and the bowling rows. The
// scan starts at 0 and therefore also covers the unused first row.
template<std::size_t N> bool sameRows(const std::array<LineupRow, N>& a, const std::array<LineupRow, N>& b)
{
    for (std::size_t r = 0; r < N; ++r)
        if (a[r].name != b[r].name || a[r].avg != b[r].avg)
            return false;
    return true;
}

// Averages are stored as hundredths. 1020 is 10.20 and loses its last zero, 8700 loses both zeros
// and the point, and 5 needs a zero after the point to come out as 0.05.
TEST(Lineup, FormatAverageShowsTheStoredDecimalWithoutTrailingZeros)
{
    const struct {
        int hundredths;
        std::string_view shown;
    } cases[] = {
        {8700, "87"},
        {8225, "82.25"},
        {1020, "10.2"},
        {50, "0.5"},
        {33, "0.33"},
        {0, "0"},
        {19200, "192"},
        {1088, "10.88"},
        {17333, "173.33"},
        {5, "0.05"},
        {100, "1"},
        {610, "6.1"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(formatAverage(c.hundredths), c.shown) << c.hundredths;
}

TEST(Lineup, WholeAverageRoundsExactHalvesToTheEvenNumber)
{
    const struct {
        std::string_view shown;
        int whole;
    } cases[] = {
        {"66.5", 66},
        {"37.5", 38},
        {"0.5", 0},
        {"1.5", 2},
        {"2.5", 2},
        {"3.5", 4},
        {"14.5", 14},
        {"11.5", 12},
        {"82.25", 82},
        {"72.57", 73},
        {"20.66", 21},
        {"10.2", 10},
        {"0.33", 0},
        {"0", 0},
        {"87", 87},
        {"192", 192},
        {"173.33", 173},
        {"121.5", 122},
        {"164.5", 164},
        {"0.05", 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(wholeAverage(c.shown), c.whole) << c.shown;
}

TEST(Lineup, EveryStoredAverageIsShownAsItsExactValue)
{
    // An independent rendering: two fixed decimals, then trailing zeros and point dropped.
    const auto reference = [](int hundredths) {
        char buf[32];
        // The two-digit padding keeps a small fraction in its place: 5 splits into 0 and 5 and
        // must print as 0.05, not 0.5.
        std::snprintf(buf, sizeof buf, "%d.%02d", hundredths / 100, hundredths % 100);
        std::string text = buf;
        // The point stops this loop before it reaches the whole part, so 19200 goes from 192.00 to
        // 192. and then to 192, and 0 ends as 0 rather than as an empty string.
        while (text.back() == '0')
            text.pop_back();
        if (text.back() == '.')
            text.pop_back();
        return text;
    };
    for (const StoredTeam& team : storedTeams()) {
        SCOPED_TRACE(team.listentry);
        for (const StoredBatsman& b : team.bat)
            EXPECT_EQ(formatAverage(b.average), reference(b.average)) << b.name;
        for (const StoredBowler& b : team.bowl)
            EXPECT_EQ(formatAverage(b.average), reference(b.average));
    }
}

TEST(Lineup, LoadteamShowsTheStoredOrderAndNamesOnlyThatSide)
{
    SideTables sides;
    const auto lineup = loadteam(kAustralia1948, 2, sides);
    // Fatal on purpose, since the lines below dereference the optional.
    ASSERT_TRUE(lineup.has_value());
    const StoredTeam& team = *findStoredTeam(kAustralia1948);

    EXPECT_EQ(lineup->label, "1948 Australia");
    for (std::size_t p = 1; p <= kBatsmen; ++p) {
        EXPECT_EQ(lineup->bat[p].name, team.bat[p - 1].name);
        EXPECT_EQ(lineup->bat[p].avg, formatAverage(team.bat[p - 1].average));
    }
    EXPECT_EQ(lineup->bat[2].avg, "82.25");
    EXPECT_EQ(lineup->bat[1].avg, "87");
    // Bowling position 3 is batting position 7, shown as "61".
    EXPECT_EQ(lineup->bowl[3].name, lineup->bat[7].name);
    EXPECT_EQ(lineup->bowl[3].avg, "61");
    EXPECT_EQ(lineup->bat[0].name, "");
    EXPECT_EQ(lineup->bowl[0].name, "");

    // Only the side's name and entry are written; its players wait for commitside.
    SideTables expected;
    expected.sidename[2] = "1948 Australia";
    expected.sideentry[2] = kAustralia1948;
    // Comparing whole tables also shows that side 1 and all the player rows still have their
    // default values.
    expectSameTables(sides, expected);
}

TEST(Lineup, LoadteamOfAnUnknownEntryChangesNothing)
{
    SideTables sides;
    // The inner load finishes before commitside runs, so side 1 is completely filled when the
    // snapshot below is taken.
    commitside(*loadteam(kAustralia1948, 1, sides), 1, sides);
    const SideTables before = sides;

    // Near misses of a real entry: nothing at all, the label without its note, a lower-case letter
    // and a trailing space. The lookup must be exact.
    for (const std::string_view entry :
        {"", "1948 Australia", "1948 australia (in Eng)", "1948 Australia (in Eng) "}) {
        SCOPED_TRACE(entry);
        EXPECT_FALSE(loadteam(entry, 2, sides).has_value());
        // Side 1 is already occupied here, so this shows that a failed load does not clear a side
        // that was set earlier.
        EXPECT_FALSE(loadteam(entry, 1, sides).has_value());
        expectSameTables(sides, before);
    }
}

TEST(Lineup, SwapRowsExchangesOnlyTheTwoRowsNamesWithAverages)
{
    const struct {
        LineupColumn column;
        int t;
        int u;
    } cases[] = {
        {LineupColumn::Batting, 1, 11},
        {LineupColumn::Batting, 11, 1},
        {LineupColumn::Batting, 4, 5},
        {LineupColumn::Batting, 6, 6},
        {LineupColumn::Bowling, 1, 5},
        {LineupColumn::Bowling, 3, 3},
    };
    SideTables sides;
    const Lineup stored = *loadteam(kAustralia1948, 1, sides);
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message()
            << (c.column == LineupColumn::Batting ? "bat " : "bowl ") << c.t << " <-> " << c.u);
        // Each case starts from a fresh copy, so an earlier swap cannot hide or undo a later one.
        Lineup lineup = stored;
        swapRows(lineup, c.column, c.t, c.u);

        const bool batting = c.column == LineupColumn::Batting;
        // Plain row pointers let one loop below handle either column.
        const LineupRow* before = batting ? stored.bat.data() : stored.bowl.data();
        const LineupRow* after = batting ? lineup.bat.data() : lineup.bowl.data();
        const int rows = batting ? kBatsmen : kBowlers;
        for (int r = 1; r <= rows; ++r) {
            // Gives the stored row that should now stand at r. With t = 4 and u = 5, row 4 comes
            // from 5, row 5 from 4 and the others from themselves; with t equal to u nothing
            // moves.
            const int from = r == c.t ? c.u : r == c.u ? c.t : r;
            EXPECT_EQ(after[r].name, before[from].name) << "row " << r;
            EXPECT_EQ(after[r].avg, before[from].avg) << "row " << r;
        }
        // The other column and the label are untouched.
        EXPECT_TRUE(batting ? sameRows(lineup.bowl, stored.bowl) : sameRows(lineup.bat, stored.bat));
        EXPECT_EQ(lineup.label, stored.label);
    }
}

// Side tables must follow the lineup as arranged, not the stored order. After the swaps, batting
// row 1 holds stored position 11 and bowling row 2 holds stored bowler 5, each average moving with
// its name.
TEST(Lineup, CommitsideWritesTheArrangedOrder)
{
    SideTables sides;
    Lineup lineup = *loadteam(kAustralia1948, 1, sides);
    swapRows(lineup, LineupColumn::Batting, 1, 11);
    swapRows(lineup, LineupColumn::Bowling, 2, 5);
    commitside(lineup, 1, sides);

    const StoredTeam& team = *findStoredTeam(kAustralia1948);
    EXPECT_EQ(sides.sidebat[1][1], team.bat[10].name);
    EXPECT_EQ(sides.sidebatavg[1][1], 51);
    EXPECT_EQ(sides.sidebat[1][11], team.bat[0].name);
    EXPECT_EQ(sides.sidebatavg[1][11], 87);
    EXPECT_EQ(sides.sidebat[1][2], team.bat[1].name);
    // Row 2 took no part in the swap; its 82.25 is rounded to 82 on commit.
    EXPECT_EQ(sides.sidebatavg[1][2], 82);
    EXPECT_EQ(sides.sidebowl[1][2], team.bowlerName(5));
    EXPECT_EQ(sides.sidebowlavg[1][2], 23);
    EXPECT_EQ(sides.sidebowl[1][5], team.bowlerName(2));
    EXPECT_EQ(sides.sidebowlavg[1][5], 20);

    // Side 2 and the unused entries stay empty.
    EXPECT_EQ(sides.sidebat[2], SideTables{}.sidebat[2]);
    EXPECT_EQ(sides.sidebowlavg[2], SideTables{}.sidebowlavg[2]);
    EXPECT_EQ(sides.sidebat[1][0], "");
    EXPECT_EQ(sides.sidebatavg[1][0], 0);
    EXPECT_EQ(sides.sidebat[0], SideTables{}.sidebat[0]);
}

// Both entries shorten to the same label, so a side's name alone cannot tell which team it holds.
// The batting orders must still differ.
TEST(Lineup, EntriesTwentyOneAndTwentySixGiveTwoSidesOfTheSameName)
{
    SideTables sides;
    commitside(*loadteam("1994 West Indies (Eng)", 1, sides), 1, sides);
    commitside(*loadteam("1994 West Indies (in Ind)", 2, sides), 2, sides);

    EXPECT_EQ(sides.sidename[1], "1994 West Indies");
    EXPECT_EQ(sides.sidename[2], "1994 West Indies");
    EXPECT_NE(sides.sidebat[1], sides.sidebat[2]);
    EXPECT_EQ(sides.sidebatavg[2][4], 173);
}

TEST(Lineup, TheSameTeamMayBeBothSidesEachInItsOwnOrder)
{
    SideTables sides;
    Lineup first = *loadteam(kAustralia1948, 1, sides);
    swapRows(first, LineupColumn::Batting, 1, 2);
    commitside(first, 1, sides);
    // Side 2 is loaded after side 1 was rearranged and committed, yet must come out in stored
    // order: a swap changes only the lineup it is given, not the stored team.
    commitside(*loadteam(kAustralia1948, 2, sides), 2, sides);

    EXPECT_EQ(sides.sidename[1], sides.sidename[2]);
    EXPECT_EQ(sides.sidebat[1][1], sides.sidebat[2][2]);
    EXPECT_EQ(sides.sidebat[1][2], sides.sidebat[2][1]);
    // Side 1 now opens with stored position 2, whose 82.25 becomes 82, while side 2 still opens
    // with the 87.
    EXPECT_EQ(sides.sidebatavg[1][1], 82);
    EXPECT_EQ(sides.sidebatavg[2][1], 87);
    for (std::size_t p = 3; p <= kBatsmen; ++p) {
        EXPECT_EQ(sides.sidebat[1][p], sides.sidebat[2][p]);
        EXPECT_EQ(sides.sidebatavg[1][p], sides.sidebatavg[2][p]);
    }
    EXPECT_EQ(sides.sidebowl[1], sides.sidebowl[2]);
    EXPECT_EQ(sides.sidebowlavg[1], sides.sidebowlavg[2]);
}

} // namespace
} // namespace tavelorn
