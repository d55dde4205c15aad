#pragma once

#include <QObject>
#include <QString>
#include <QtGlobal>

namespace tavelorn::testing {

// The control `name` among the children of `parent`. A missing control stops the run at once:
// every check after it would only fail in its place.
template<typename T = QWidget> T* control(const QObject* parent, const QString& name)
{
    T* widget = parent->findChild<T*>(name);
    if (!widget)
        qFatal("no control %s", qPrintable(name));
    return widget;
}

} // namespace tavelorn::testing
