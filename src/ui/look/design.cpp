/*
 * Turns the layouts' figures into the geometry, fonts, colours and frames of Qt widgets. A window
 * is named by setUpWindow, filled with controls placed through twipsRect, and given to placeWindow
 * last, since that measures the children. The colour helpers change single roles in a copy of the
 * widget's palette and set it back, so background and text colour can be set in either order.
 */
#include "ui/look/design.h"

#include "ui/look/windowplacement.h"

#include <QFontDatabase>
#include <QGuiApplication>
#include <QLabel>
#include <QWidget>

namespace tavelorn {

QRect twipsRect(int left, int top, int width, int height)
{
    // Each figure is divided by itself and its remainder dropped: 1695 twips give 113 pixels, and
    // so do 1700.
    return QRect(twips(left), twips(top), twips(width), twips(height));
}

void installDesignFonts()
{
    QFont::insertSubstitutions("MS Sans Serif", {"Liberation Sans", "DejaVu Sans"});
    QFont::insertSubstitutions("Arial", {"Liberation Sans", "DejaVu Sans"});
    QFont::insertSubstitutions("MS Serif", {"Liberation Serif", "DejaVu Serif"});
    QFont::insertSubstitutions("Britannic Bold", {"Liberation Sans Narrow", "DejaVu Sans Condensed"});
    QFont::insertSubstitutions("Bookman Old Style", {"URW Bookman", "DejaVu Serif"});
}

QFont designFont(const QString& family, qreal points)
{
    QFont font(family);
    font.setPointSizeF(points);
    // The families standing in for this one come in ordinary weights, so the heavy look has to be
    // asked for.
    if (family == QLatin1String("Britannic Bold"))
        font.setBold(true);
    return font;
}

// The installed icons' own drawing, through Qt's SVG icon engine: sharp at every size and scale.
// One icon, held by the application, serves every window: each QIcon of the file would bring an
// engine of its own, and the window system's copies of each would pile up, Test after Test.
QIcon programIcon()
{
    if (QGuiApplication::windowIcon().isNull())
        QGuiApplication::setWindowIcon(QIcon(QStringLiteral(":/icons/tavelorn.svg")));
    return QGuiApplication::windowIcon();
}

void setBackground(QWidget* widget, const QColor& colour)
{
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Window, colour);
    widget->setPalette(palette);
    // Without this a child widget leaves its background unpainted, whatever its palette says.
    widget->setAutoFillBackground(true);
}

void setTextColour(QWidget* widget, const QColor& colour)
{
    QPalette palette = widget->palette();
    // Labels draw with WindowText, buttons with ButtonText and entry fields with Text; setting all
    // three suits each of them.
    palette.setColor(QPalette::WindowText, colour);
    palette.setColor(QPalette::ButtonText, colour);
    palette.setColor(QPalette::Text, colour);
    widget->setPalette(palette);
}

QPushButton* designButton(QWidget* parent, const QString& name, QRect rect, const QString& caption)
{
    auto* button = new QPushButton(caption, parent);
    button->setObjectName(name);
    button->setGeometry(rect);
    return button;
}

void setUpWindow(QWidget* window, const QString& name, const QString& caption)
{
    window->setObjectName(name);
    window->setWindowTitle(caption);
    window->setWindowIcon(programIcon());
    window->setFont(designFont("MS Sans Serif", 8.25));
}

void setSingleBorder(QLabel* label)
{
    label->setFrameStyle(QFrame::Box | QFrame::Plain);
    label->setLineWidth(1);
    label->setIndent(2);
    label->setAlignment((label->alignment() & Qt::AlignHorizontal_Mask) | Qt::AlignVCenter);
}

void placeWindow(QWidget* window, int left, int top, int width, int height)
{
    // Takes the frame off the outer size: 6630 twips of height are 442 pixels, less 8 for the
    // borders and 20 for the caption, 414 inside.
    QSize inside(twips(width) - 2 * kFrameBorder, twips(height) - 2 * kFrameBorder - kCaption);
    const QRect used = window->childrenRect();
    inside = inside.expandedTo(QSize(used.right() + 1 + kFrameBorder, used.bottom() + 1 + kFrameBorder));
    // The size is set first because placeOnScreen works out the frame from it.
    window->setFixedSize(inside);
    placeOnScreen(window, QPoint(twips(left), twips(top)));
}

} // namespace tavelorn
