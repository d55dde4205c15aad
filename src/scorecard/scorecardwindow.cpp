/*
 * Builds a bare widget that carries only an object name; the state is not read.
 */
#include "scorecard/scorecardwindow.h"

namespace tavelorn {

ScorecardWindow::ScorecardWindow(const GameState&, QWidget* parent) : QWidget(parent)
{
    setObjectName("SCORECARD");
}

} // namespace tavelorn
