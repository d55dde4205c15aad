#include "app/commandline.h"

#include <QCommandLineParser>
#include <QCoreApplication>

#include <cstdio>
#include <cstdlib>
#include <utility>
#include <vector>

namespace tavelorn {

namespace {

// The options the QApplication takes from the arguments, with the name of the value each takes
// (none for a switch). The parser knows them only so as not to refuse them; --help does not show
// them.
constexpr std::pair<const char*, const char*> kQtOptions[] = {
    {"platform", "platformName[:options]"},
    {"platformpluginpath", "path"},
    {"platformtheme", "theme"},
    {"plugin", "plugin"},
    {"qwindowgeometry", "geometry"},
    {"qwindowicon", "icon"},
    {"qwindowtitle", "title"},
    {"session", "session"},
    {"display", "display"},
    {"geometry", "geometry"},
    {"style", "style"},
    {"stylesheet", "stylesheet"},
    {"reverse", ""},
    {"widgetcount", ""},
};

} // namespace

QString readCommandLine(int argc, char* argv[])
{
    // A core application opens no display; it is gone before the QApplication is made. It is
    // given a copy of the arguments, as it takes out the few options of its own.
    std::vector<char*> arguments(argv, argv + argc + 1);
    int count = argc;
    const QCoreApplication core(count, arguments.data());

    QCommandLineParser parser;
    // Qt's options are written with one dash: -platform offscreen.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    parser.setApplicationDescription(
        "A Test cricket match, ball by ball, between two of twenty-six stored national XIs of the past.");
    parser.addHelpOption();
    parser.addVersionOption();
    parser.addPositionalArgument("file", "A saved Test (.tavelorn) to open.", "[file]");
    for (const auto& [name, value] : kQtOptions) {
        QCommandLineOption option(name, QString(), value);
        option.setFlags(QCommandLineOption::HiddenFromHelp);
        parser.addOption(option);
    }
    parser.process(core);
    const QStringList rest = parser.positionalArguments();
    if (rest.size() > 1) {
        std::fprintf(stderr, "tavelorn: unexpected argument '%s' (see --help)\n", qPrintable(rest[1]));
        std::exit(EXIT_FAILURE);
    }
    return rest.isEmpty() ? QString() : rest.first();
}

} // namespace tavelorn
