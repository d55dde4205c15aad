#include "app/commandline.h"
#include "app/design.h"
#include "app/gamestate.h"
#include "app/modalguard.h"
#include "app/program.h"
#include "app/programid.h"
#include "match/randomsource.h"

#include <QApplication>

#include <cstdint>
#include <random>

int main(int argc, char* argv[])
{
    QApplication::setApplicationName("tavelorn");
    QApplication::setApplicationVersion(tavelorn::kVersion);
    const QString file = tavelorn::readCommandLine(argc, argv);
    QApplication app(argc, argv);
    // The desktop entry's name, by which a Wayland shell finds the program's icon and name.
    QApplication::setDesktopFileName(tavelorn::kApplicationId);
    // Team selection and the match screen replace each other, so for a moment neither may be
    // open; the program ends only on Exit or when a main window is closed.
    QApplication::setQuitOnLastWindowClosed(false);
    tavelorn::installDesignFonts();
    tavelorn::ModalGuard modalGuard;
    app.installEventFilter(&modalGuard);

    tavelorn::GameState state;
    std::random_device device;
    tavelorn::SeededRandom random((std::uint64_t{device()} << 32) | device());

    tavelorn::Program program(state, random);
    // exit() rather than quit(): quit() would first close every window, and the match screen
    // would ask its Exit question a second time.
    QObject::connect(&program, &tavelorn::Program::finished, &app, [] { QCoreApplication::exit(0); });
    // A saved Test given as the argument opens at once, as from a file manager.
    program.start(file);
    return app.exec();
}
