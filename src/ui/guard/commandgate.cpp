/*
 * Decides whether a command may start, using a counter shared by all callers and Qt's active modal
 * widget. The counter has no lock, so calls belong on the GUI thread.
 */
#include "ui/guard/commandgate.h"

#include <QAction>
#include <QApplication>
#include <QWidget>

namespace tavelorn {

namespace {

int running = 0; // commands under way: one, or none

} // namespace

bool CommandGate::isOpen()
{
    return running == 0 && QApplication::activeModalWidget() == nullptr;
}

bool CommandGate::run(const std::function<void()>& command)
{
    if (!isOpen())
        return false;
    ++running;
    command();
    --running;
    return true;
}

bool CommandGate::offers(const QObject* control)
{
    // Visibility is judged relative to the window, so a control hidden by its parent fails but a
    // minimised window does not matter.
    if (const auto* widget = qobject_cast<const QWidget*>(control))
        return widget->isVisibleTo(widget->window()) && widget->isEnabled();
    if (const auto* action = qobject_cast<const QAction*>(control))
        return action->isVisible() && action->isEnabled();
    return true;
}

bool CommandGate::offers(const QObject* control, const MatchState& match, CommandKind kind)
{
    return offers(control) && mayGive(match, kind);
}

} // namespace tavelorn
