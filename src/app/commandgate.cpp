#include "app/commandgate.h"

#include <QApplication>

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
    // Raised for the whole command, so an event loop inside it finds the gate closed.
    ++running;
    command();
    --running;
    return true;
}

} // namespace tavelorn
