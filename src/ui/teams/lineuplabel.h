#pragma once

#include <QLabel>

class QMimeData;

namespace tavelorn {

// A name on the line-up area that can be dragged onto another name of its own column. The drag
// carries the column's tag ("batter" or "bowler") and the row it left.
class LineupLabel : public QLabel {
    Q_OBJECT
public:
    LineupLabel(QWidget* parent, const QString& tag, int row);

    // The drag's payload: the tag and the row, as one text in the line-up mime type.
    static QMimeData* dragData(const QString& tag, int row);

signals:
    // A name of the same column was let go on this one: swap rows `dragged` and `row`.
    void swapRequested(int dragged, int row);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    int draggedRow(const QMimeData* mime) const;

    QString m_tag;
    int m_row;
};

} // namespace tavelorn
