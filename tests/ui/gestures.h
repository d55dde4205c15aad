#pragma once

#include <QApplication>
#include <QListWidget>
#include <QRadioButton>
#include <QTest>
#include <QWidget>
#include <QWindow>

namespace tavelorn::testing {

// The mouse and keys as the player works them: through the window system, so a click lands on
// whatever is shown at that place, and a window that a dialog blocks does not hear it.

// Where on a control the player aims: its middle, or the round box of an option button, which
// takes clicks only on the box and its caption.
inline QPoint aimAt(const QWidget* control)
{
    if (qobject_cast<const QRadioButton*>(control) != nullptr)
        return {control->height() / 2, control->height() / 2};
    return control->rect().center();
}

// `at` in the coordinates of `control`'s own window, as the window system counts them.
inline QPoint inWindow(const QWidget* control, QPoint at)
{
    const QWindow* handle = control->window()->windowHandle();
    return handle->mapFromGlobal(control->mapToGlobal(at));
}

// The window system puts a window that the player clicks in front, where it takes the keys.
inline void bringToFront(QWidget* window)
{
    if (window->isActiveWindow() || window->windowType() == Qt::Popup)
        return;
    window->activateWindow();
    if (!QTest::qWaitForWindowActive(window))
        qWarning("%s did not come to the front", qPrintable(window->objectName()));
}

inline void clickAt(QWidget* control, QPoint at, Qt::KeyboardModifiers keys = {})
{
    QWidget* modal = QApplication::activeModalWidget();
    if (modal == nullptr || modal == control->window())
        bringToFront(control->window());
    QTest::mouseClick(control->window()->windowHandle(), Qt::LeftButton, keys, inWindow(control, at));
}

inline void click(QWidget* control, Qt::KeyboardModifiers keys = {})
{
    clickAt(control, aimAt(control), keys);
}

// A press and release, and a second press and release at once, at the same place.
inline void doubleClickAt(QWidget* control, QPoint at, Qt::KeyboardModifiers keys = {})
{
    bringToFront(control->window());
    QTest::mouseDClick(control->window()->windowHandle(), Qt::LeftButton, keys, inWindow(control, at));
}

// A double-click on a row of a list as the mouse makes it: press and release, then the second
// press and release. A bare double-click event alone would never reach the list's items.
inline void doubleClickRow(QListWidget* list, int row)
{
    QListWidgetItem* item = list->item(row);
    list->scrollToItem(item);
    const QPoint at = list->visualItemRect(item).center();
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, at);
    QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, at);
    QTest::mouseRelease(list->viewport(), Qt::LeftButton, {}, at);
}

// A key goes to the control that has the focus in `window`, and on to the window if unused.
inline void pressKey(QWidget* window, Qt::Key key)
{
    QWidget* focus = window->focusWidget();
    QTest::keyClick(focus != nullptr ? focus : window, key);
}

} // namespace tavelorn::testing
