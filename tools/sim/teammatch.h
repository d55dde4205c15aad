#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace tavelorn::sim {

// The list position (from 0) of the stored team that `text` names: its number in the list (1 to
// 26), its exact list entry, or text found in exactly one list entry, case ignored (so "1948"
// is a year, not a number). Throws ArgumentError for no team or several, the candidates listed.
std::size_t matchTeam(std::string_view text);

// The 26 stored teams as numbered lines: number, list entry, label.
std::string teamListText();

} // namespace tavelorn::sim
