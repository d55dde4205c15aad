/*
 * Clears only the minimised bit before showing the window, so a maximised one comes back
 * maximised.
 */
#include "ui/look/bringup.h"

#include <QWidget>

namespace tavelorn {

void bringUp(QWidget* window)
{
    window->setWindowState(window->windowState() & ~Qt::WindowMinimized);
    window->show();
    window->raise();
    window->activateWindow();
}

} // namespace tavelorn
