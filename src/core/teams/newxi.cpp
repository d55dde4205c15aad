/*
 * Gathers the players of the listed teams into a pool, checks eleven picks and makes them a custom
 * team, and writes such teams as team file text. Pool players own copies of their names, so they
 * outlast the records they came from. Building works on a local team and returns either that or
 * the first fault met, leaving the added teams alone. Bowlers are held as batting positions, and
 * their names are looked up again when the text is written.
 */
#include "core/teams/newxi.h"

#include "core/teams/lineup.h"
#include "core/teams/quotedtext.h"
#include "core/teams/storedteams.h"
#include "core/teams/teamfile.h"

#include <algorithm>

namespace tavelorn {

namespace {

void addTeam(std::vector<PoolPlayer>& pool, const StoredTeam& team)
{
    for (std::size_t p = 0; p < kBatsmen; ++p) {
        PoolPlayer& player = pool.emplace_back();
        player.name = team.bat[p].name;
        player.side = team.listentry;
        player.batting = team.bat[p].average;
        for (const StoredBowler& bowler : team.bowl) {
            // Batting positions count from 1 and `p` from 0. A player no bowling row points to
            // keeps an empty average, which buildXi() refuses in a bowler.
            if (bowler.batsman == static_cast<int>(p) + 1)
                player.bowling = bowler.average;
        }
    }
}

// A field as the team file reader reads it back: quoted when it holds a comma or a quote.
std::string csvField(const std::string& text)
{
    if (text.find_first_of(",\"") == std::string::npos)
        return text;
    std::string quoted = "\"";
    // Each inner quote is doubled: A "B" becomes "A ""B""".
    for (const char c : text)
        quoted += c == '"' ? std::string("\"\"") : std::string(1, c);
    return quoted + "\"";
}

} // namespace

std::vector<PoolPlayer> playerPool(const std::vector<AddedTeam>& added)
{
    std::vector<PoolPlayer> pool;
    for (const StoredTeam& team : storedTeams())
        addTeam(pool, team);
    for (const AddedTeam& team : added)
        addTeam(pool, storedView(team.team));
    return pool;
}

BuiltXi buildXi(const XiChoice& choice, const std::vector<AddedTeam>& added)
{
    const auto fault = [](std::string why) { return BuiltXi{std::nullopt, std::move(why)}; };
    const std::size_t bowlers
        = static_cast<std::size_t>(std::count(choice.bowls.begin(), choice.bowls.end(), true));
    // Exactly eleven players keep players[p] in range below, and five set flags keep `k` inside
    // team.bowl.
    if (choice.players.size() != kBatsmen || bowlers != kBowlers)
        return fault("the XI has " + std::to_string(choice.players.size()) + " batsmen and "
            + std::to_string(bowlers) + " bowlers, not 11 and 5");
    const std::string& entry = choice.listentry;
    if (entry.empty() || characters(entry) > kMaxListEntry)
        return fault("the name must be 1 to " + std::to_string(kMaxListEntry) + " characters");
    const std::string label = labelOf(entry);
    if (label.empty() || characters(label) > kMaxLabel)
        return fault("the name without its note in parentheses must be 1 to " + std::to_string(kMaxLabel)
            + " characters");
    if (findStoredTeam(entry) != nullptr || findAddedTeam(added, entry) != nullptr)
        return fault("the name " + quote(entry) + " is already that of a team in the list");

    CustomTeam team;
    team.listentry = entry;
    team.label = label;
    std::size_t k = 0;
    for (std::size_t p = 0; p < kBatsmen; ++p) {
        const PoolPlayer& player = choice.players[p];
        // The player counts himself, so a repeat shows as two or more. Names must differ because a
        // bowling row in the team file tells its bowler by name, not by batting position.
        if (std::count_if(choice.players.begin(), choice.players.end(),
                [&](const PoolPlayer& other) { return other.name == player.name; })
            > 1)
            return fault("two batsmen are named " + quote(player.name));
        team.names[p] = player.name;
        team.batting[p] = player.batting;
        if (!choice.bowls[p])
            continue;
        if (!player.bowling)
            return fault(quote(player.name) + " has no bowling average");
        if (characters(player.name) > kMaxBowlerName)
            return fault("name " + quote(player.name) + " is longer than " + std::to_string(kMaxBowlerName)
                + " characters, too long for a bowler");
        // `k` advances only for bowlers: flags on positions 2, 5, 7, 10 and 11 fill bowling rows 0
        // to 4 in that order.
        team.bowl[k++] = {static_cast<int>(p) + 1, *player.bowling};
    }
    return {std::move(team), {}};
}

std::string teamFileText(const std::vector<CustomTeam>& teams)
{
    std::string text = std::string(kTeamFileHeader) + "\n";
    for (std::size_t t = 0; t < teams.size(); ++t) {
        const CustomTeam& team = teams[t];
        const std::string start = std::to_string(t + 1) + "," + csvField(team.listentry) + ",";
        // Averages are written exactly, 8225 as 82.25, so no hundredths are lost in the file.
        for (std::size_t p = 0; p < kBatsmen; ++p)
            text += start + "bat," + std::to_string(p + 1) + "," + formatAverage(team.batting[p]) + ","
                + csvField(team.names[p]) + "\n";
        // The row number is the bowling order. `batsman` counts from 1, hence the subtraction; 0
        // would index outside the names.
        for (std::size_t k = 0; k < kBowlers; ++k)
            text += start + "bowl," + std::to_string(k + 1) + "," + formatAverage(team.bowl[k].average) + ","
                + csvField(team.names[static_cast<std::size_t>(team.bowl[k].batsman - 1)]) + "\n";
    }
    return text;
}

} // namespace tavelorn
