#pragma once

#include <string>
#include <vector>

namespace tavelorn::sim::testing {

// What one run of the simulator printed and returned.
struct SimRun {
    int status = -1;
    std::string out;
    std::string err;
};

SimRun simulate(const std::vector<std::string>& args);

// The path of a file among the test fixtures.
std::string fixture(const std::string& name);

} // namespace tavelorn::sim::testing
