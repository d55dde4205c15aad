/*
 * Checks that an XI picked from the pool of stored players is built into a custom team, survives a
 * round trip through a team file, and is refused with a stated reason when it breaks a rule. One
 * helper makes an acceptable choice, which the first test builds as it is and the second spoils in
 * one way per case. In a choice, players and bowling ticks are parallel vectors, so an edit that
 * adds or removes an entry must change both.
 */
#include "core/teams/newxi.h"

#include "core/teams/storedteams.h"
#include "core/teams/teamfile.h"
#include "core/teams/teamfilefaults.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <functional>

namespace tavelorn::testing {
namespace {

// Eleven of three stored sides: the top of each side's order, then five of their bowlers, ticked.
XiChoice threeSides(const std::vector<PoolPlayer>& pool)
{
    XiChoice choice{"Best of Three (mine)", {}, {}};
    const auto at = [&](std::size_t team, int position) {
        // The pool runs team by team, eleven to a team in batting order, so team 3, position 3 is
        // index 3 * 11 + 2 = 35. Teams count from 0, positions from 1.
        return pool[team * kBatsmen + static_cast<std::size_t>(position - 1)];
    };
    // Pairs of team index and index into that team's bowlers, both from 0. The bowler's own record
    // then gives the batting position needed to find him in the pool.
    const std::vector<std::pair<std::size_t, int>> bowlers{{3, 0}, {3, 1}, {15, 0}, {15, 1}, {12, 0}};
    std::vector<PoolPlayer> ticked;
    for (const auto& [team, k] : bowlers)
        ticked.push_back(at(team, storedTeams()[team].bowl[static_cast<std::size_t>(k)].batsman));
    for (std::size_t team : {3, 15, 12}) {
        int taken = 0;
        for (int p = 1; p <= kBatsmen && taken < 2; ++p) {
            // Skipping the ticked bowlers keeps anyone from being picked twice. Two from each of
            // three sides make six, and the five bowlers bring the XI to eleven.
            if (std::find(ticked.begin(), ticked.end(), at(team, p)) == ticked.end()) {
                choice.players.push_back(at(team, p));
                ++taken;
            }
        }
    }
    choice.bowls.assign(choice.players.size(), false);
    for (const PoolPlayer& bowler : ticked) {
        choice.players.push_back(bowler);
        choice.bowls.push_back(true);
    }
    return choice;
}

// A built XI keeps the order and averages it was picked with, and the team file written of it
// reads back as the same team.
TEST(NewXi, ABuiltXiReadsBackFromItsTeamFile)
{
    const std::vector<PoolPlayer> pool = playerPool({});
    ASSERT_EQ(pool.size(), kStoredTeamCount * kBatsmen);
    EXPECT_EQ(pool[3 * 11 + 2].name, storedTeams()[3].bat[2].name);
    EXPECT_EQ(pool[3 * 11 + 2].side, "1948 Australia (in Eng)");

    const XiChoice choice = threeSides(pool);
    const BuiltXi built = buildXi(choice, {});
    ASSERT_TRUE(built.team) << built.fault;
    // The label is the name without its note in parentheses.
    EXPECT_EQ(built.team->label, "Best of Three");
    EXPECT_EQ(built.team->names[2], choice.players[2].name);
    EXPECT_EQ(built.team->batting[2], choice.players[2].batting);

    CustomTeam quoted = *built.team;
    // A comma and quotation marks inside the name test that the file's writer and reader agree on
    // quoting. There is no note in parentheses, so the label equals the whole name.
    quoted.listentry = "Mine, \"quoted\"";
    quoted.label = quoted.listentry;
    const std::string path = writtenTeamFile("built.csv", {teamFileText({*built.team, quoted})}, "");
    const std::vector<CustomTeam> read = readTeamFile(path, TeamList());
    ASSERT_EQ(read.size(), 2u);
    EXPECT_EQ(read[0], *built.team);
    EXPECT_EQ(read[1], quoted);
    std::remove(path.c_str());
}

TEST(NewXi, AnXiTheListCannotTakeIsRefusedSayingWhy)
{
    const std::vector<PoolPlayer> pool = playerPool({});
    std::vector<AddedTeam> added;
    openTeamFile(added, twoTeamsFile());
    // Each edit is paired with text expected in the fault. The two length rules are tested apart:
    // "Eighteen letters x (mine)" has 25 characters and passes the limit of 26, but leaves 18
    // without its note, one over 17.
    const std::vector<std::pair<std::function<void(XiChoice&)>, std::string>> cases{
        {[](XiChoice& c) { c.players.erase(c.players.begin()), c.bowls.erase(c.bowls.begin()); },
            "the XI has 10 batsmen and 5 bowlers, not 11 and 5"},
        {[](XiChoice& c) { c.bowls.assign(kBatsmen, false); },
            "the XI has 11 batsmen and 0 bowlers, not 11 and 5"},
        {[](XiChoice& c) { c.listentry.clear(); }, "the name must be 1 to 26 characters"},
        {[](XiChoice& c) { c.listentry = "Best of the Best of Three (mine)"; },
            "the name must be 1 to 26 characters"},
        {[](XiChoice& c) { c.listentry = "Eighteen letters x (mine)"; },
            "the name without its note in parentheses must be 1 to 17 characters"},
        {[](XiChoice& c) { c.listentry = "1948 Australia (in Eng)"; },
            "the name '1948 Australia (in Eng)' is already that of a team in the list"},
        {[](XiChoice& c) { c.listentry = "1948 Australia (copy)"; },
            "the name '1948 Australia (copy)' is already that of a team in the list"},
        {[](XiChoice& c) { c.players[1] = c.players[0]; }, "two batsmen are named"},
        {[](XiChoice& c) {
             // Moves the five ticks onto the first five players, who were picked as batsmen. The
             // counts stay at 11 and 5, so the refusal has to come from the missing bowling
             // average and not from the count check.
             const auto batsman = std::find(c.bowls.begin(), c.bowls.end(), false) - c.bowls.begin();
             c.bowls.assign(kBatsmen, false);
             c.bowls[static_cast<std::size_t>(batsman)] = true;
             std::fill_n(c.bowls.begin() + batsman + 1, 4, true);
         },
            "has no bowling average"},
    };
    for (const auto& [edit, fault] : cases) {
        SCOPED_TRACE(fault);
        XiChoice choice = threeSides(pool);
        // The edit works on a choice rebuilt for this case, so faults do not pile up.
        edit(choice);
        const BuiltXi built = buildXi(choice, added);
        EXPECT_FALSE(built.team);
        // Looks for a fragment, because a message may carry more text around it.
        EXPECT_NE(built.fault.find(fault), std::string::npos) << built.fault;
    }
}

} // namespace
} // namespace tavelorn::testing
