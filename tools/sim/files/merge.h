#pragma once

#include <string>
#include <vector>

namespace tavelorn::sim {

// `tavelorn-sim merge [--json] [--csv FILE] FILE...` (the arguments after "merge"): adds up the
// partial files of one run, in any order, and returns what the whole run on one machine prints
// (writing its player tables to the CSV file, as that run would). Throws ArgumentError when
// they are not every shard of one run, once each.
std::string mergedReport(const std::vector<std::string>& args);

} // namespace tavelorn::sim
