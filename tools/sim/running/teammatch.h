#pragma once

#include "core/teams/customteam.h"

#include <cstddef>
#include <string>
#include <string_view>

namespace tavelorn::sim {

// The list position (from 0) of the team of `teams` that `text` names: its number in the list
// (from 1), its exact list entry, or text found in exactly one list entry, case ignored (so
// "1948" is a year, not a number, unless a team file makes the list that long). Throws
// ArgumentError for no team or several, the candidates listed.
std::size_t matchTeam(const TeamList& teams, std::string_view text);

// The teams as numbered lines: number, list entry, label.
std::string teamListText(const TeamList& teams);

} // namespace tavelorn::sim
