#pragma once

#include <QPoint>
#include <QRect>

class QWidget;

namespace tavelorn {

// Where a window's frame goes so that it lies wholly on `screen`: at `frame` when it fits, or moved
// only as far as it must; a frame wider or taller than the screen goes to the screen's left or top.
QRect placedOnScreen(const QRect& frame, const QRect& screen);

// Puts a top-level window's frame at `topLeft`, or as near to it as the window lies wholly on the
// free part of the screen found there.
void placeOnScreen(QWidget* window, QPoint topLeft);

} // namespace tavelorn
