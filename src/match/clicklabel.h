#pragma once

#include <QLabel>

namespace tavelorn {

// A label that reacts to a click, like the names on the cards and the notices of the match
// screen: clicked() comes when the left button is released over the label.
class ClickLabel : public QLabel {
    Q_OBJECT
public:
    using QLabel::QLabel;

signals:
    void clicked();

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
};

} // namespace tavelorn
