#include "options/simoptions.h"

#include <gtest/gtest.h>

namespace tavelorn::sim::testing {
namespace {

// The list of options is laid out from the options themselves: each name with its value, its
// description in one column, the later lines of a long one under the first, and the list set
// between the usage and the exit statuses.
TEST(SimHelp, ListsTheOptionsInOneColumn)
{
    const std::string help = helpText();
    const char* excerpts[] = {
        "case (\"1948 aus\").\n\nOptions:\n"
        "  --list          the 26 stored teams, numbered, with their labels\n"
        "  --tests N       the number of Tests to play (default 1000, or 1 with --draws)\n",
        "  --league M      every team plays every other M times as side 1 and M times as side 2\n"
        "  --card          play one Test and print its scorecard as text, as the printer prints it;\n"
        "                  without --seed the seed chosen is told on stderr\n"
        "  --log L         play one Test and print its story as the game saves it: text (the commentary),\n"
        "                  csv (one row a delivery) or json (the Cricsheet layout); without --seed the\n"
        "                  seed chosen is told on stderr\n"
        "  --date DATE     with --log json: the day YYYY-MM-DD the Test starts and the file is dated,\n"
        "                  from 2000-01-01 on (default 2000-01-01); each later day of play is a day on\n"
        "  --draws FILE    take the draws from FILE",
        "  --team-file F   add the teams of the CSV file F",
        "  --version       the program's version; asked for alone\n"
        "  --help          this text; asked for alone (with anything else it is refused)\n"
        "\nExit status:\n",
    };
    for (const char* excerpt : excerpts)
        EXPECT_NE(help.find(excerpt), std::string::npos) << excerpt;
}

} // namespace
} // namespace tavelorn::sim::testing
