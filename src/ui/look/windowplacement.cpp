#include "ui/look/windowplacement.h"

#include "ui/look/design.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <QWindow>

#include <algorithm>

namespace tavelorn {

namespace {

// The frame the window system will draw round the window. Until the window has been shown once
// the window system has not told it, and the layouts' own frame stands in for it.
QMargins frameOf(const QWidget* window)
{
    if (window->windowFlags().testFlag(Qt::FramelessWindowHint))
        return {};
    if (const QWindow* handle = window->windowHandle(); handle != nullptr && !handle->frameMargins().isNull())
        return handle->frameMargins();
    return {kFrameBorder, kFrameBorder + kCaption, kFrameBorder, kFrameBorder};
}

int placedAlong(int start, int length, int screenStart, int screenLength)
{
    if (length >= screenLength)
        return screenStart;
    return std::clamp(start, screenStart, screenStart + screenLength - length);
}

} // namespace

QRect placedOnScreen(const QRect& frame, const QRect& screen)
{
    return QRect(QPoint(placedAlong(frame.left(), frame.width(), screen.left(), screen.width()),
                     placedAlong(frame.top(), frame.height(), screen.top(), screen.height())),
        frame.size());
}

void placeOnScreen(QWidget* window, QPoint topLeft)
{
    const QRect frame(topLeft, window->size().grownBy(frameOf(window)));
    const QScreen* screen = QGuiApplication::screenAt(frame.center());
    if (screen == nullptr)
        screen = QGuiApplication::screenAt(topLeft);
    if (screen == nullptr)
        screen = QGuiApplication::primaryScreen();
    window->move(screen != nullptr ? placedOnScreen(frame, screen->availableGeometry()).topLeft() : topLeft);
}

} // namespace tavelorn
