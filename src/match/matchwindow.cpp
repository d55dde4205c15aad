/*
 * Builds the match widget, which a non-null parent owns and deletes.
 */
#include "match/matchwindow.h"

namespace tavelorn {

MatchWindow::MatchWindow(GameState&, RandomSource&, QWidget* parent) : QWidget(parent)
{
    setObjectName("crick10");
}

} // namespace tavelorn
