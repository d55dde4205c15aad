#include "app/commandline.h"

#include <QCommandLineParser>
#include <QCoreApplication>

#include <cstdio>
#include <cstdlib>

namespace tavelorn {

void readCommandLine(const QCoreApplication& app)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(
        "A Test cricket match, ball by ball, between two of twenty-six stored national XIs of the past.");
    parser.addHelpOption();
    parser.addVersionOption();
    parser.process(app);
    const QStringList rest = parser.positionalArguments();
    if (!rest.isEmpty()) {
        std::fprintf(stderr, "tavelorn: unexpected argument '%s' (see --help)\n", qPrintable(rest.first()));
        std::exit(EXIT_FAILURE);
    }
}

} // namespace tavelorn
