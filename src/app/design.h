#pragma once

#include <QColor>
#include <QFont>
#include <QIcon>
#include <QRect>
#include <QString>

class QLabel;
class QWidget;

namespace tavelorn {

// Layouts are drawn in twips, 1/1440 inch: fifteen to a logical pixel.
constexpr int twips(int t)
{
    return t / 15;
}

QRect twipsRect(int left, int top, int width, int height);

// Maps the windows' font names ("MS Sans Serif", "MS Serif", "Arial", "Britannic Bold",
// "Bookman Old Style") onto families that are installed; call once before any window is built.
void installDesignFonts();

// A font by its design name and point size; "Britannic Bold" comes out bold.
QFont designFont(const QString& family, qreal points);

// The red ball of the program's windows.
QIcon programIcon();

// Fills a widget's background with `colour` (a window, a frame, an opaque label).
void setBackground(QWidget* widget, const QColor& colour);
void setTextColour(QWidget* widget, const QColor& colour);

// A label as the layouts give it: name, place in twips, caption; transparent until given a
// background.
QLabel* designLabel(QWidget* parent, const QString& name, QRect rect, const QString& caption = {});

// Gives a label the single-line border of the card fields.
void setSingleBorder(QLabel* label);

// Puts a top-level window at its place on the screen with its outer size, frame included,
// growing the inside where needed so that every control is shown whole.
void placeWindow(QWidget* window, int left, int top, int width, int height, int reservedTop = 0);

} // namespace tavelorn
