/*
 * Lets QCommandLineParser read the arguments and returns the one file name among them, if there is
 * one.
 */
#include "app/commandline.h"

#include <QCommandLineParser>
#include <QCoreApplication>

#include <cstdio>
#include <cstdlib>

namespace tavelorn {

QString readCommandLine(const QCoreApplication& app)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(
        "A Test cricket match, ball by ball, between two of twenty-six stored national XIs of the past.");
    parser.addHelpOption();
    parser.addVersionOption();
    parser.addPositionalArgument("file", "A saved Test (.tavelorn) to open.", "[file]");
    // Handles help, version and unknown options by ending the program, so the lines below see only
    // accepted input.
    parser.process(app);
    const QStringList rest = parser.positionalArguments();
    if (rest.size() > 1) {
        // Names the second argument: for "a b" the message complains of b.
        std::fprintf(stderr, "tavelorn: unexpected argument '%s' (see --help)\n", qPrintable(rest[1]));
        std::exit(EXIT_FAILURE);
    }
    return rest.isEmpty() ? QString() : rest.first();
}

} // namespace tavelorn
