#pragma once

#include "core/teams/sidetables.h"
#include "core/teams/storedteams.h"

#include <array>
#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace tavelorn {

// The highest average a team from outside the program may hold, in hundredths: 300.00.
inline constexpr int kMaxCustomAverage = 30000;

// The characters of a text as the scorecard counts them against kMaxBatsmanName and the rest:
// every byte but a UTF-8 continuation.
std::size_t characters(std::string_view text);

// A team from outside the program (a team file, or a partial run's record of one), holding its
// own texts. Averages are in hundredths, as the stored XIs hold them.
struct CustomTeam {
    std::string listentry;
    std::string label;
    std::array<std::string, kBatsmen> names{};
    std::array<int, kBatsmen> batting{};
    std::array<StoredBowler, kBowlers> bowl{};

    bool operator==(const CustomTeam&) const = default;
};

// The custom team held as a stored XI is, its texts viewing the team's own.
StoredTeam storedView(const CustomTeam& team);

// The teams a run may play, numbered from 0: the stored XIs in list order, then the custom
// teams in the order given. Copies share the custom teams' texts, which the entries view.
class TeamList {
public:
    TeamList(); // the stored XIs alone
    explicit TeamList(std::vector<CustomTeam> custom);

    std::size_t size() const { return m_teams.size(); }
    const StoredTeam& operator[](std::size_t team) const { return m_teams[team]; }
    const std::vector<CustomTeam>& custom() const { return *m_custom; }
    // The same teams with their texts as a text report prints them (printable()).
    TeamList printable() const;

private:
    std::shared_ptr<const std::vector<CustomTeam>> m_custom;
    std::vector<StoredTeam> m_teams;
};

} // namespace tavelorn
