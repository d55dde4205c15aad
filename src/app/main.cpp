#include "app/design.h"
#include "app/gamestate.h"
#include "app/program.h"
#include "match/randomsource.h"

#include <QApplication>

#include <cstdint>
#include <random>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    // Team selection and the match screen replace each other, so for a moment neither may be
    // open; the program ends only on Exit or when a main window is closed.
    QApplication::setQuitOnLastWindowClosed(false);
    tavelorn::installDesignFonts();
    QApplication::setWindowIcon(tavelorn::programIcon());

    tavelorn::GameState state;
    std::random_device device;
    tavelorn::SeededRandom random((std::uint64_t{device()} << 32) | device());

    tavelorn::Program program(state, random);
    QObject::connect(&program, &tavelorn::Program::finished, &app, &QCoreApplication::quit);
    program.start();
    return app.exec();
}
