#pragma once

#include <QColor>
#include <QFont>
#include <QIcon>
#include <QRect>
#include <QString>

#include <QLabel>
#include <QPushButton>

class QWidget;

namespace tavelorn {

// Layouts are drawn in twips, 1/1440 inch: fifteen to a logical pixel.
constexpr int twips(int t)
{
    return t / 15;
}

QRect twipsRect(int left, int top, int width, int height);

// The window frame's share of an outer size: borders on every side and the caption on top.
inline constexpr int kFrameBorder = 4;
inline constexpr int kCaption = 20;

// Maps the windows' font names ("MS Sans Serif", "MS Serif", "Arial", "Britannic Bold",
// "Bookman Old Style") onto families that are installed; call once before any window is built.
void installDesignFonts();

// A font by its design name and point size; "Britannic Bold" comes out bold.
QFont designFont(const QString& family, qreal points);

// The red ball of the program's windows, drawn from the same SVG as the installed icons.
QIcon programIcon();

// Fills a widget's background with `colour` (a window, a frame, an opaque label).
void setBackground(QWidget* widget, const QColor& colour);
void setTextColour(QWidget* widget, const QColor& colour);

// A label as the layouts give it: name, place, caption, text at the top left; transparent until
// given a background. `Label` may be a QLabel subclass that takes (caption, parent).
template<class Label = QLabel>
Label* designLabel(QWidget* parent, const QString& name, QRect rect, const QString& caption = {})
{
    auto* label = new Label(caption, parent);
    label->setObjectName(name);
    label->setGeometry(rect);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    return label;
}

// A push button as the layouts give it: name, place, caption.
QPushButton* designButton(QWidget* parent, const QString& name, QRect rect, const QString& caption);

// A top-level window's name, caption, the program's icon and the layouts' 8.25-point type.
void setUpWindow(QWidget* window, const QString& name, const QString& caption);

// The single-line border of the fields. A framed QLabel indents its text by half an "x" from
// every edge it is aligned to, which would push a line of text out of the bottom of a field one
// line high; centred between top and bottom, the text keeps a small indent at the side only.
// Call after the label's alignment is set.
void setSingleBorder(QLabel* label);

// Puts a top-level window at its place on the screen with its outer size, frame included,
// growing the inside where needed so that every control is shown whole; a place that would
// leave part of the window off the screen gives way as far as it must.
void placeWindow(QWidget* window, int left, int top, int width, int height);

} // namespace tavelorn
