/*
 * Builds a bare widget with its object name, leaving the state untouched.
 */
#include "teams/teamselectionwindow.h"

namespace tavelorn {

TeamSelectionWindow::TeamSelectionWindow(GameState&, QWidget* parent) : QWidget(parent)
{
    setObjectName("crick11");
}

} // namespace tavelorn
