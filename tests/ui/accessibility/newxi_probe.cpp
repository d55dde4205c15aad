// Shows the New XI window on the display, its first player marked, prints "ready", and stays up
// until ended.

#include "ui/look/design.h"
#include "ui/teams/newxiwindow.h"

#include <QApplication>
#include <QTableWidget>

#include <iostream>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    tavelorn::installDesignFonts();
    const std::vector<tavelorn::AddedTeam> added;
    tavelorn::NewXiWindow window(added);
    window.show();
    window.findChild<QTableWidget*>("players")->setCurrentCell(0, 0);
    std::cout << "ready" << std::endl;
    return QApplication::exec();
}
