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

// The single-line border of a field one line high. A framed QLabel indents its text by half an
// "x" from every edge it is aligned to, which would push the line out of the bottom of the
// field; centred between top and bottom, the text keeps a small indent at the side only.
// Call after the label's alignment is set.
void setFieldBorder(QLabel* label);

// A clickable label as the layouts give it: name, place in twips, caption.
ClickLabel* designClickLabel(QWidget* parent, const QString& name, QRect rect, const QString& caption = {});

} // namespace tavelorn
