#pragma once

#include <QObject>

namespace tavelorn {

// While a modal dialog is up, a window of the program that the window system minimises is shown
// again at once: a window manager may minimise a dialog together with the window it belongs to,
// and without a taskbar nothing would bring them back while the dialog waits for its answer.
// Installed on the application as an event filter.
class ModalGuard : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

    bool eventFilter(QObject* watched, QEvent* event) override;
};

} // namespace tavelorn
