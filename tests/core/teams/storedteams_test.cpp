/*
 * Pins down the built-in team data and what becomes of it once a team is set as a side. The list
 * is compared with a written-out table of entries and labels, and two teams are followed figure by
 * figure from stored hundredths through loading and committing to whole numbers. Two further tests
 * scan all stored teams for their extreme averages and for batsmen whose average rounds to nought.
 * A change to the stored data therefore has to be matched by the expected values here.
 */
#include "core/teams/lineup.h"
#include "core/teams/sidetables.h"
#include "core/teams/storedteams.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstddef>
#include <set>
#include <string>
#include <string_view>
#include <utility>

namespace tavelorn {
namespace {

struct ListRow {
    std::string_view listentry;
    std::string_view label;
};

// Order matters, since the test compares by index. Labels may repeat, as 1994 West Indies does,
// but the entries are distinct and serve as the lookup key.
constexpr std::array<ListRow, 26> kTeamList{{
    {"1931 New Zealand (in Eng)", "1931 New Zealand"},
    {"1932 England (in Aus)", "1932 England"},
    {"1932 Australia (Eng)", "1932 Australia"},
    {"1948 Australia (in Eng)", "1948 Australia"},
    {"1951 India (Eng)", "1951 India"},
    {"1953 England (Aus)", "1953 England"},
    {"1955 New Zealand (in Ind)", "1955 New Zealand"},
    {"1962 Australia (Eng)", "1962 Australia"},
    {"1962 England (in Aus)", "1962 England"},
    {"1965 South Africa (in Eng)", "1965 South Africa"},
    {"1968 India (in Aus)", "1968 India"},
    {"1971 Pakistan (in Eng)", "1971 Pakistan"},
    {"1979 England (Ind)", "1979 England"},
    {"1979 India (in Eng)", "1979 India"},
    {"1980 Australia (Ind)", "1980 Australia"},
    {"1984 West Indies (Aus)", "1984 West Indies"},
    {"1985 England (Aus)", "1985 England"},
    {"1993 Australia (in Eng)", "1993 Australia"},
    {"1993 India (Eng)", "1993 India"},
    {"1993 England (Aus)", "1993 England"},
    {"1994 West Indies (Eng)", "1994 West Indies"},
    {"1994 New Zealand (Pak)", "1994 New Zealand"},
    {"1994 South Africa (in Eng)", "1994 South Africa"},
    {"1994 Pakistan (Aus)", "1994 Pakistan"},
    {"1994 India (WI)", "1994 India"},
    {"1994 West Indies (in Ind)", "1994 West Indies"},
}};

TEST(StoredTeams, ListOffersTheTwentySixEntriesInOrder)
{
    const auto teams = storedTeams();
    // Fatal, because the loop indexes both lists by the same i.
    ASSERT_EQ(teams.size(), kTeamList.size());
    for (std::size_t i = 0; i < kTeamList.size(); ++i) {
        SCOPED_TRACE(kTeamList[i].listentry);
        EXPECT_EQ(teams[i].listentry, kTeamList[i].listentry);
        EXPECT_EQ(teams[i].label, kTeamList[i].label);
        // Compares addresses, not contents: the lookup must return the element of the stored list
        // itself, not a copy.
        EXPECT_EQ(findStoredTeam(kTeamList[i].listentry), &teams[i]);
    }
}

// Case, leading, trailing and doubled spaces all count, and a bare label is not enough, even where
// it belongs to two entries.
TEST(StoredTeams, FindsOnlyAnExactListEntry)
{
    for (const std::string_view near : {"1948 australia (in Eng)", "1948 Australia (in Eng) ",
             " 1948 Australia (in Eng)", "1948  Australia (in Eng)", "1948 Australia (in eng)",
             "1948 Australia", "", "1994 West Indies"}) {
        SCOPED_TRACE(near);
        EXPECT_EQ(findStoredTeam(near), nullptr);
    }
}

// The two XIs whose series figures are known in full, with the whole numbers the side tables
// must hold once each is set as a side.
struct KnownTeam {
    std::string_view listentry;
    // Batting averages in hundredths, in stored batting order.
    std::array<int, kBatsmen> bat;
    // The same averages after rounding: 6650 is shown as 66.5 and becomes 66, while 3350 is shown
    // as 33.5 and becomes 34, halves going to the even number.
    std::array<int, kBatsmen> wholeBat;
    // Batting positions of the five bowlers, counted from 1 and listed in bowling order. In the
    // first team bowling position 3 is batting position 7.
    std::array<int, kBowlers> bowlerAt;
    // Bowling averages in hundredths, in the same order as bowlerAt.
    std::array<int, kBowlers> bowl;
    std::array<int, kBowlers> wholeBowl;
};

constexpr std::array<KnownTeam, 2> kKnownTeams{{
    {"1948 Australia (in Eng)", {8700, 8225, 7257, 2628, 6650, 4428, 1020, 2800, 3183, 2066, 5100},
        {87, 82, 73, 26, 66, 44, 10, 28, 32, 21, 51}, {10, 9, 7, 11, 4}, {2333, 1962, 6100, 3309, 2315},
        {23, 20, 61, 33, 23}},
    {"1994 West Indies (in Ind)", {1866, 2280, 3300, 17333, 4366, 4100, 4825, 3350, 600, 50, 50},
        {19, 23, 33, 173, 44, 41, 48, 34, 6, 0, 0}, {9, 10, 5, 8, 11}, {2123, 2882, 3555, 6600, 3800},
        {21, 29, 36, 66, 38}},
}};

// Checks the stored hundredths first and the committed side second, so a failure shows whether the
// data or the conversion is off.
TEST(StoredTeams, KnownSeriesFiguresReachTheSideTablesAsWholeNumbers)
{
    for (const KnownTeam& known : kKnownTeams) {
        SCOPED_TRACE(known.listentry);
        const StoredTeam* team = findStoredTeam(known.listentry);
        ASSERT_NE(team, nullptr);
        for (std::size_t i = 0; i < kBatsmen; ++i)
            EXPECT_EQ(team->bat[i].average, known.bat[i]) << "batting position " << i + 1;
        for (std::size_t i = 0; i < kBowlers; ++i) {
            EXPECT_EQ(team->bowl[i].batsman, known.bowlerAt[i]) << "bowling position " << i + 1;
            EXPECT_EQ(team->bowl[i].average, known.bowl[i]) << "bowling position " << i + 1;
        }

        SideTables sides;
        const auto lineup = loadteam(known.listentry, 1, sides);
        ASSERT_TRUE(lineup.has_value());
        commitside(*lineup, 1, sides);
        for (std::size_t p = 1; p <= kBatsmen; ++p) {
            EXPECT_EQ(sides.sidebat[1][p], team->bat[p - 1].name);
            EXPECT_EQ(sides.sidebatavg[1][p], known.wholeBat[p - 1]) << "batting position " << p;
        }
        for (std::size_t k = 1; k <= kBowlers; ++k) {
            const auto batsman = static_cast<std::size_t>(known.bowlerAt[k - 1]);
            // No rows were swapped, so bowlerAt also indexes the side's batting table and must
            // lead to the same name there.
            EXPECT_EQ(sides.sidebowl[1][k], sides.sidebat[1][batsman]) << "bowling position " << k;
            EXPECT_EQ(sides.sidebowlavg[1][k], known.wholeBowl[k - 1]) << "bowling position " << k;
        }
    }
}

TEST(StoredTeams, ExtremesOfTheStoredAverages)
{
    // Starting below zero lets the first average replace it, even one of 0.
    int highestBat = -1;
    int highestBowl = -1;
    int lowestBowl = 1 << 30;
    std::pair<std::string_view, int> highestBatAt;
    std::pair<std::string_view, int> highestBowlAt;
    for (const StoredTeam& team : storedTeams()) {
        for (std::size_t i = 0; i < kBatsmen; ++i) {
            // The strict comparison keeps the first team and position in list order if two
            // averages tie.
            if (team.bat[i].average > highestBat) {
                highestBat = team.bat[i].average;
                highestBatAt = {team.listentry, static_cast<int>(i) + 1};
            }
        }
        for (std::size_t i = 0; i < kBowlers; ++i) {
            if (team.bowl[i].average > highestBowl) {
                highestBowl = team.bowl[i].average;
                // Positions are recorded from 1, as in the side tables, so the expected 3 means
                // index 2 of the stored bowlers.
                highestBowlAt = {team.listentry, static_cast<int>(i) + 1};
            }
            lowestBowl = std::min(lowestBowl, team.bowl[i].average);
        }
    }
    EXPECT_EQ(highestBat, 17333);
    EXPECT_EQ(highestBatAt, std::make_pair(std::string_view("1994 West Indies (in Ind)"), 4));
    EXPECT_EQ(highestBowl, 19200);
    EXPECT_EQ(highestBowlAt, std::make_pair(std::string_view("1931 New Zealand (in Eng)"), 3));
    EXPECT_EQ(lowestBowl, 1088);
}

TEST(StoredTeams, FiveBatsmenHaveAWholeAverageOfNought)
{
    // Exactly 0, then 0.33 and three of 0.5: all round to 0 once shown and set.
    const std::set<std::pair<std::string_view, std::size_t>> expected{
        {"1971 Pakistan (in Eng)", 10},
        {"1979 England (Ind)", 11},
        {"1979 India (in Eng)", 11},
        {"1994 West Indies (in Ind)", 10},
        {"1994 West Indies (in Ind)", 11},
    };
    // Comparing complete sets catches a missing batsman as well as an unexpected one. Team entry
    // and position together form the key, which lets 1994 West Indies (in Ind) appear twice.
    std::set<std::pair<std::string_view, std::size_t>> found;
    for (const StoredTeam& team : storedTeams()) {
        SideTables sides;
        commitside(*loadteam(team.listentry, 2, sides), 2, sides);
        // Starts at 1 because the unused row 0 also holds 0 and would be reported as a batsman for
        // every team.
        for (std::size_t p = 1; p <= kBatsmen; ++p)
            if (sides.sidebatavg[2][p] == 0)
                found.insert({team.listentry, p});
    }
    EXPECT_EQ(found, expected);
}

} // namespace
} // namespace tavelorn
