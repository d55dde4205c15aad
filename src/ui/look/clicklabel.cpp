/*
 * Adds clicking and a focus mark to a QLabel. A mouse release and the painting go through QLabel
 * first, while a key that clicks is used up here and goes no further.
 */
#include "ui/look/clicklabel.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

namespace tavelorn {

ClickLabel::ClickLabel(const QString& caption, QWidget* parent) : QLabel(caption, parent)
{
    setCursor(Qt::PointingHandCursor);
}

void ClickLabel::mouseReleaseEvent(QMouseEvent* event)
{
    QLabel::mouseReleaseEvent(event);
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        emit clicked();
}

void ClickLabel::keyPressEvent(QKeyEvent* event)
{
    const int key = event->key();
    if (key == Qt::Key_Space || key == Qt::Key_Return || key == Qt::Key_Enter) {
        emit clicked();
        return;
    }
    QLabel::keyPressEvent(event);
}

void ClickLabel::paintEvent(QPaintEvent* event)
{
    QLabel::paintEvent(event);
    if (!hasFocus())
        return;
    QPainter painter(this);
    painter.setPen(QPen(palette().color(QPalette::WindowText), 1, Qt::DotLine));
    // An outline drawn one pixel wide reaches one pixel past the rectangle's size, so -3 at the
    // right and bottom leaves the same two-pixel gap as 2 at the left and top.
    painter.drawRect(rect().adjusted(2, 2, -3, -3));
}

} // namespace tavelorn
