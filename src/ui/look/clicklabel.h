#pragma once

#include <QLabel>

namespace tavelorn {

// A label that reacts to a click, like the names on the cards and the notices of the match
// screen: clicked() comes when the left button is released over the label, which shows the
// pointing hand. Given the focus, it is marked with a dotted frame, and Space or Enter clicks it.
class ClickLabel : public QLabel {
    Q_OBJECT
public:
    ClickLabel(const QString& caption, QWidget* parent);

signals:
    void clicked();

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
};

} // namespace tavelorn
