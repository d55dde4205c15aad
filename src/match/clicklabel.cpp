/*
 * Gives a label a click signal and holds helpers that place and style such labels.
 */
#include "match/clicklabel.h"

#include "app/design.h"

#include <QMouseEvent>

namespace tavelorn {

void ClickLabel::mouseReleaseEvent(QMouseEvent* event)
{
    QLabel::mouseReleaseEvent(event);
    // Qt sends the release to the label that was pressed even when the pointer has left it, so the
    // position is checked too.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        emit clicked();
}

void setFieldBorder(QLabel* label)
{
    setSingleBorder(label);
    label->setIndent(2);
    // Keeps the horizontal alignment and replaces only the vertical one.
    label->setAlignment((label->alignment() & Qt::AlignHorizontal_Mask) | Qt::AlignVCenter);
}

ClickLabel* designClickLabel(QWidget* parent, const QString& name, QRect rect, const QString& caption)
{
    auto* label = new ClickLabel(caption, parent);
    label->setObjectName(name);
    label->setGeometry(rect);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    return label;
}

} // namespace tavelorn
