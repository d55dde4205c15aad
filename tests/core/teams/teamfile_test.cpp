/*
 * Checks the team file reader both ways. The fixture with two teams must come back in file order,
 * with the first team matched player by player against its stored original. Each case of
 * teamFileFaults is then written to disk and must be refused with its own message.
 */
#include "core/teams/teamfile.h"

#include "core/teams/teamfilefaults.h"

#include <gtest/gtest.h>

#include <cstdio>

namespace tavelorn::testing {
namespace {

TEST(TeamFile, ReadsTheTeamsInTheOrderTheyCome)
{
    const std::vector<CustomTeam> teams = readTeamFile(twoTeamsFile(), TeamList());
    ASSERT_EQ(teams.size(), 2u);
    const StoredTeam& stored = *findStoredTeam("1948 Australia (in Eng)");
    EXPECT_EQ(teams[0].listentry, "1948 Australia (copy)");
    EXPECT_EQ(teams[0].label, stored.label);
    for (std::size_t p = 0; p < kBatsmen; ++p) {
        EXPECT_EQ(teams[0].names[p], stored.bat[p].name);
        EXPECT_EQ(teams[0].batting[p], stored.bat[p].average);
    }
    for (std::size_t k = 0; k < kBowlers; ++k) {
        EXPECT_EQ(teams[0].bowl[k].batsman, stored.bowl[k].batsman);
        EXPECT_EQ(teams[0].bowl[k].average, stored.bowl[k].average);
    }
    EXPECT_EQ(teams[1].listentry, "1984 West Indies (copy)");
}

TEST(TeamFile, RefusesEveryFaultNamingItsLine)
{
    for (const TeamFileFault& fault : teamFileFaults()) {
        SCOPED_TRACE(fault.message);
        const std::string path = writtenTeamFile("bad.csv", faultyLines(fault));
        // A fault that is read without complaint fails through ADD_FAILURE, and the loop goes on
        // to the next case. The whole message is compared, path included.
        try {
            readTeamFile(path, TeamList());
            ADD_FAILURE() << "read";
        } catch (const TeamFileError& error) {
            EXPECT_EQ(std::string(error.what()), "team file '" + path + "' " + fault.message);
        }
        std::remove(path.c_str());
    }
}

} // namespace
} // namespace tavelorn::testing
