#include "ui/teams/lineuplabel.h"

#include <QDrag>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QMimeData>
#include <QMouseEvent>

namespace tavelorn {

namespace {

const QString kMimeType = QStringLiteral("application/x-tavelorn-lineup-row");

} // namespace

LineupLabel::LineupLabel(QWidget* parent, const QString& tag, int row)
    : QLabel(parent), m_tag(tag), m_row(row)
{
    setAcceptDrops(true);
}

QMimeData* LineupLabel::dragData(const QString& tag, int row)
{
    auto* mime = new QMimeData;
    mime->setData(kMimeType, QStringLiteral("%1 %2").arg(tag).arg(row).toUtf8());
    return mime;
}

// The drag starts on the press itself: the name goes with the mouse at once.
void LineupLabel::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton) {
        QLabel::mousePressEvent(event);
        return;
    }
    auto* drag = new QDrag(this);
    drag->setMimeData(dragData(m_tag, m_row));
    drag->setPixmap(grab());
    drag->setHotSpot(event->position().toPoint());
    drag->exec(Qt::MoveAction);
}

// Only a name from this label's own column may land here; anything else shows "no drop".
void LineupLabel::dragEnterEvent(QDragEnterEvent* event)
{
    if (draggedRow(event->mimeData()) != 0)
        event->acceptProposedAction();
    else
        event->ignore();
}

void LineupLabel::dropEvent(QDropEvent* event)
{
    const int dragged = draggedRow(event->mimeData());
    if (dragged == 0) {
        event->ignore();
        return;
    }
    event->acceptProposedAction();
    emit swapRequested(dragged, m_row);
}

// The row of a name dragged from this column, or 0 for anything else.
int LineupLabel::draggedRow(const QMimeData* mime) const
{
    if (mime == nullptr || !mime->hasFormat(kMimeType))
        return 0;
    const QStringList parts = QString::fromUtf8(mime->data(kMimeType)).split(' ');
    if (parts.size() != 2 || parts[0] != m_tag)
        return 0;
    bool ok = false;
    const int row = parts[1].toInt(&ok);
    return ok ? row : 0;
}

} // namespace tavelorn
