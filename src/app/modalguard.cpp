/*
 * Brings a top-level window back when it is minimised while a modal dialog is open, and lets every
 * event through.
 */
#include "app/modalguard.h"

#include <QApplication>
#include <QEvent>
#include <QPointer>
#include <QTimer>
#include <QWidget>

namespace tavelorn {

bool ModalGuard::eventFilter(QObject* watched, QEvent* event)
{
    auto* window = qobject_cast<QWidget*>(watched);
    // The window is also the timer's context, so the restoring is dropped if it is destroyed
    // first.
    if (event->type() == QEvent::WindowStateChange && window != nullptr && window->isWindow()
        && window->isMinimized() && QApplication::activeModalWidget() != nullptr) {
        // Restored once the window system has finished minimising it.
        QTimer::singleShot(
            0, window, [window] { window->setWindowState(window->windowState() & ~Qt::WindowMinimized); });
    }
    return QObject::eventFilter(watched, event);
}

} // namespace tavelorn
