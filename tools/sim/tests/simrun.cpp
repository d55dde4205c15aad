/*
 * Runs the simulator within the test's own process, catching its two streams as strings, and
 * builds fixture paths.
 */
#include "simrun.h"

#include "running/simulator.h"

#include <sstream>

namespace tavelorn::sim::testing {

SimRun simulate(const std::vector<std::string>& args)
{
    std::ostringstream out;
    std::ostringstream err;
    SimRun run;
    run.status = runSimulator(args, out, err);
    run.out = out.str();
    run.err = err.str();
    return run;
}

std::string fixture(const std::string& name)
{
    // Only joins text: a misspelt name goes unnoticed until something opens the path.
    return std::string(TAVELORN_SIM_FIXTURES) + "/" + name;
}

} // namespace tavelorn::sim::testing
