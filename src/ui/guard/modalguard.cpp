#include "ui/guard/modalguard.h"

#include <QApplication>
#include <QEvent>
#include <QPointer>
#include <QTimer>
#include <QWidget>

namespace tavelorn {

bool ModalGuard::eventFilter(QObject* watched, QEvent* event)
{
    auto* window = qobject_cast<QWidget*>(watched);
    if (event->type() == QEvent::WindowStateChange && window != nullptr && window->isWindow()
        && window->isMinimized() && QApplication::activeModalWidget() != nullptr) {
        // Restored once the window system has finished minimising it, if the dialog is still up
        // by then: a window the player minimises after it has closed stays minimised.
        QTimer::singleShot(0, window, [window] {
            if (QApplication::activeModalWidget() != nullptr)
                window->setWindowState(window->windowState() & ~Qt::WindowMinimized);
        });
    }
    return QObject::eventFilter(watched, event);
}

} // namespace tavelorn
