#include "app/commandline.h"
#include "app/program.h"
#include "core/draws/randomsource.h"
#include "core/game/gamestate.h"
#include "core/game/programid.h"
#include "ui/guard/modalguard.h"
#include "ui/look/design.h"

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
