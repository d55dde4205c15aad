/*
 * Turns teams that own their strings into the view-based records the stored XIs use, so that both
 * kinds sit in one numbered list. The list shares ownership of the custom teams, which keeps the
 * views valid when it is copied. Its printable form is a second list built over escaped texts.
 */
#include "core/teams/customteam.h"

#include "core/teams/quotedtext.h"

#include <algorithm>

namespace tavelorn {

std::size_t characters(std::string_view text)
{
    // Continuation bytes have 10 as their top bits, so a two-byte letter such as 0xc3 0xa9 counts
    // once.
    return static_cast<std::size_t>(std::count_if(
        text.begin(), text.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xc0) != 0x80; }));
}

StoredTeam storedView(const CustomTeam& team)
{
    StoredTeam view{};
    view.listentry = team.listentry;
    view.label = team.label;
    for (std::size_t p = 0; p < team.names.size(); ++p)
        view.bat[p] = {team.names[p], team.batting[p]};
    view.bowl = team.bowl;
    return view;
}

TeamList::TeamList() : TeamList(std::vector<CustomTeam>{})
{
}

TeamList::TeamList(std::vector<CustomTeam> custom)
    : m_custom(std::make_shared<const std::vector<CustomTeam>>(std::move(custom)))
{
    const auto stored = storedTeams();
    m_teams.assign(stored.begin(), stored.end());
    // The views must come from m_custom, since the parameter's teams have been moved away.
    for (const CustomTeam& team : *m_custom)
        m_teams.push_back(storedView(team));
}

TeamList TeamList::printable() const
{
    std::vector<CustomTeam> shown = *m_custom;
    for (CustomTeam& team : shown) {
        team.listentry = tavelorn::printable(team.listentry);
        team.label = tavelorn::printable(team.label);
        for (std::string& name : team.names)
            name = tavelorn::printable(name);
    }
    return TeamList(std::move(shown));
}

} // namespace tavelorn
